#pragma once

#include <string>

#include "platform/base/dictionary.h"
#include "platform/data/data_value.h"

// Writes JSON without whitespace, members in their given order. ParseJson, in data_value.h, reads it.

namespace Kolvane {

std::string ToJson(const DataValue& value);
std::string JsonObjectOf(const Dictionary<std::string, std::string>& members);

}  // namespace Kolvane
