/*
 * Hashes bytes with the system's MD5Data, which writes the digest as hexadecimal text.
 */
#include "platform/services/md5.h"

#include <md5.h>

namespace Kolvane {

std::string Md5Hex(std::string_view bytes) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

}  // namespace Kolvane
