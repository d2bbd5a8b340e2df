#pragma once

#include <string>
#include <string_view>

namespace Kolvane {

// The digest as 32 lower-case hexadecimal characters. Provided by the host.
std::string Md5Hex(std::string_view bytes);

}  // namespace Kolvane
