#include "platform/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

std::string GeneralText(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  return fmt::format("{:.{}G}", value, significantDigits);
}

// A number as its printed digits, so that rounding sees 2.675 and not the 2.67499... that a double holds.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

Digits ReadDigits(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::vector<std::string> parts = Split(text.substr(negative ? 1 : 0), 'E');
  const int exponent = parts.size() > 1 ? ParseInt(parts[1]) : 0;
  const int point = static_cast<int>(std::min(parts[0].find('.'), parts[0].size())) + exponent;
  std::string all = std::string(std::max(0, -point), '0') + Replace(parts[0], ".", "");
  const size_t wholeSize = std::max(0, point);
  if (all.size() < wholeSize) all.resize(wholeSize, '0');
  return {negative, all.substr(0, wholeSize), all.substr(wholeSize)};
}

void Round(Digits& number, size_t decimals) {
  bool carry = number.fraction.size() > decimals && number.fraction[decimals] >= '5';
  number.fraction.resize(decimals, '0');
  for (std::string* part : {&number.fraction, &number.whole}) {
    for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : *digit + 1;
    }
  }
  if (carry) number.whole.insert(0, 1, '1');
}

std::string LayOut(const std::string& text, std::string_view layout) {
  if (layout.find_first_not_of("0#.,") != std::string_view::npos) {
    throw FormatError(Format("\"{0}\" is not a number layout.", layout));
  }
  if (!TryParseDouble(text)) return text;
  const size_t point = std::min(layout.find('.'), layout.size());
  const std::string_view wholeLayout = layout.substr(0, point);
  const std::string_view fractionLayout = layout.substr(std::min(point + 1, layout.size()));
  const size_t leastWhole = std::count(wholeLayout.begin(), wholeLayout.end(), '0');
  const size_t leastFraction = std::count(fractionLayout.begin(), fractionLayout.end(), '0');

  Digits number = ReadDigits(text);
  Round(number, fractionLayout.size());
  const bool isZero = (number.whole + number.fraction).find_first_not_of('0') == std::string::npos;
  while (number.fraction.size() > leastFraction && number.fraction.back() == '0') number.fraction.pop_back();
  number.whole.erase(0, number.whole.find_first_not_of('0'));
  if (number.whole.size() < leastWhole) number.whole.insert(0, leastWhole - number.whole.size(), '0');
  if (ContainsText(wholeLayout, ",")) {
    for (int at = static_cast<int>(number.whole.size()) - 3; at > 0; at -= 3) number.whole.insert(at, 1, ',');
  }
  return fmt::format("{}{}{}{}", number.negative && !isZero ? "-" : "", number.whole,
                     number.fraction.empty() ? "" : ".", number.fraction);
}

// What stands for the text between two braces, or nothing when that is not a place.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = place.find(':');
  const std::optional<int> index = TryParseInt(place.substr(0, colon));
  if (!index || *index < 0) return std::nullopt;
  if (static_cast<size_t>(*index) >= arguments.size()) {
    throw FormatError(Format("A text has no value for its place {0}.", *index));
  }
  const FormatArgument& argument = arguments.begin()[*index];
  if (colon == std::string_view::npos || !argument.isNumber) return argument.text;
  return LayOut(argument.text, place.substr(colon + 1));
}

}  // namespace

std::string ToText(double value) { return GeneralText(value, 15); }
std::string ToText(float value) { return GeneralText(value, 7); }

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (arguments.size() > 0) {
    const size_t close = pattern.find('}');
    if (close == std::string_view::npos) break;
    const size_t open = pattern.rfind('{', close);
    const std::optional<std::string> filled =
        open == std::string_view::npos ? std::nullopt : Fill(pattern.substr(open + 1, close - open - 1), arguments);
    result.append(pattern.substr(0, filled ? open : close + 1)).append(filled.value_or(""));
    pattern.remove_prefix(close + 1);
  }
  return result.append(pattern);
}

}  // namespace Kolvane
