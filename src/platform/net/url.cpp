#include "platform/net/url.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace Kolvane {

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (kPlain.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string WithQuery(std::string address, const Query& query) {
  char separator = '?';
  for (const auto& [key, value] : query) {
    address += std::exchange(separator, '&') + PercentEncode(key) + "=" + PercentEncode(value);
  }
  return address;
}

// An address is plain ASCII; anything else, such as a no-break space or a control character, could make one
// address look like another.
bool IsWebAddress(std::string_view address) {
  const std::string start = ToLower(address.substr(0, 8));
  const bool printable =
      std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
  return printable && (start.starts_with("http://") || start.starts_with("https://"));
}

}  // namespace Kolvane
