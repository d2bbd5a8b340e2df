#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kolvane {

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
// As a sentence lists them: "a", "a and b", "a, b and c".
std::string JoinInWords(const std::vector<std::string>& parts);
std::string_view Trim(std::string_view text);
bool ContainsText(std::string_view text, std::string_view part);

// These change and compare the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Bytes as two lower-case hexadecimal digits each, and back; a text that is not such digits gives nothing.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

// FNV-1a: the same bytes give the same number on every machine.
std::uint64_t Fnv1a(std::string_view bytes);

// "BlightKing" and "Blight King" both give "blight_king": how a picture is named after an enumeration member.
std::string ToSnakeCase(std::string_view name);

}  // namespace Kolvane
