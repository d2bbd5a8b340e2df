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
// True for an http or https address, the scheme in any case, of printable ASCII without blanks. It decides both
// whether a link is offered and whether it is opened.
bool IsWebAddress(std::string_view address);

}  // namespace Kolvane
