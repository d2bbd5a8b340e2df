#pragma once

#include <string>
#include <string_view>

#include "platform/serialization/saved_type.h"

// Turns a graph of records into one [MS-NRBF] message and back. Every failure is a SerializationError.

namespace Kolvane {

std::string SerializeValue(SavedValue root);
void DeserializeValue(std::string_view bytes, SavedValue root);

template <class T>
std::string Serialize(Shared<T> root) {
  return SerializeValue(root);
}

// Never absent. Bytes after the end of the message are ignored.
template <class T>
Shared<T> Deserialize(std::string_view bytes) {
  Shared<T> root;
  DeserializeValue(bytes, root);
  return root;
}

}  // namespace Kolvane
