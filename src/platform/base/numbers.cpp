#include "platform/base/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

template <class Whole>
Whole Saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
int RoundToInt(double value) { return ToInt(std::round(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) {
  const std::optional<double> value = TryParse<double>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const std::optional<int> value = TryParseInt(text)) return *value;
  throw FormatError(Format("\"{0}\" is not a whole number.", text));
}

double ParseDouble(std::string_view text) {
  if (const std::optional<double> value = TryParseDouble(text)) return *value;
  throw FormatError(Format("\"{0}\" is not a number.", text));
}

}  // namespace Kolvane
