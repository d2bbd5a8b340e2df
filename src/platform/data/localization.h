#pragma once

#include <string>
#include <string_view>

// Texts by key, from every TOML file under assets/text/. The name of a table is part of its keys: `Farms` under
// `[Guide]` is "Guide/Farms".
namespace Kolvane::Localization {

bool Has(std::string_view key);
// A key without a text logs a warning and stands for itself.
std::string Get(std::string_view key);

}  // namespace Kolvane::Localization
