#pragma once

#include <string>
#include <string_view>

#include "platform/base/dictionary.h"

namespace Kolvane {

using Query = Dictionary<std::string, std::string>;

// As RFC 3986 has it: every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// "address?key=value&key=value"
std::string WithQuery(std::string address, const Query& query);
// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

}  // namespace Kolvane
