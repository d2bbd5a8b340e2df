#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Kolvane {

// Truncates toward zero and saturates, the same on every processor. Not-a-number gives 0.
int ToInt(double value);
int64_t ToInt64(double value);

// Halves go away from zero.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Unlike std::clamp this accepts reversed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// `t` is held between 0 and 1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

constexpr float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }

// These allow a sign and surrounding blanks, and reject junk and overflow.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// These throw a `FormatError` instead.
int ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace Kolvane
