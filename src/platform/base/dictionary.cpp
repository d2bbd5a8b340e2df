/*
 * Throws the Dictionary template's errors from ordinary functions, so its header needs no error
 * types.
 */
#include "platform/base/dictionary.h"

#include "platform/base/errors.h"

namespace Kolvane {

void ThrowKeyNotFound() { throw KeyNotFoundError("The given key was not present in the dictionary."); }

void ThrowDuplicateKey() { throw ArgumentError("An item with the same key has already been added."); }

}  // namespace Kolvane
