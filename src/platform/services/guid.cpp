/*
 * Fills the template of a version 4 GUID from the system's random source.
 */
#include "platform/services/guid.h"

#include <random>

namespace Kolvane {

std::string NewGuid() {
  std::random_device source;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
    // The variant allows only these four digits here.
    if (digit == 'y') digit = "89ab"[source() % 4];
  }
  return guid;
}

}  // namespace Kolvane
