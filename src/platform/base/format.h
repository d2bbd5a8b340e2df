#pragma once

#include <concepts>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/enums.h"

namespace Kolvane {

// Values as the game prints them: 15 significant digits for a double and 7 for a float, without trailing zeros and
// always with a point; True and False; enumerations by name. A type of your own prints once it has a `ToText`.
std::string ToText(double value);
std::string ToText(float value);
inline std::string ToText(std::string_view text) { return std::string(text); }
inline std::string ToText(const std::exception& error) { return error.what(); }

template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else {
    return std::to_string(value);
  }
}

template <NamedEnum E>
std::string ToText(E value) {
  return EnumName(value);
}

// One value given to `Format`.
struct FormatArgument {
  template <class T>
  explicit FormatArgument(const T& value) : text(ToText(value)), isNumber(std::is_arithmetic_v<T>) {}

  std::string text;
  bool isNumber;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the places {0}, {1}... Braces around anything else stay. A number may have a layout, in which 0 is a digit
// that always shows and # one that shows when needed: {0:0.0}, {0:00}, {0:0.##}, {0:#,0}. Halves go away from zero.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

// The number with its sign, also when it is positive or zero: "+5", "-0.5".
template <class Number>
std::string SignedText(Number value) {
  return Format(value < 0 ? "{0}" : "+{0}", value);
}

}  // namespace Kolvane
