#pragma once

#include "platform/base/color.h"
#include "platform/data/data_value.h"

namespace Kolvane {

// From a text of six or eight hexadecimal digits.
inline Color ColorFrom(const DataValue& value) {
  if (const std::optional<Color> color = TryParseHexColor(value.Text())) return *color;
  value.Fail("expected a colour such as \"b5651d\"");
}

}  // namespace Kolvane
