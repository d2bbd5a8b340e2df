/*
 * Gathers the texts of all files into one map and looks keys up there. The first call of Has or
 * Get builds the map, which then stays, so later changes to the files are not seen.
 */
#include "platform/data/localization.h"

#include <map>

#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "platform/storage/assets.h"

namespace Kolvane::Localization {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

void Collect(const DataValue& table, const std::string& prefix, Texts& texts) {
  for (const DataValue& entry : table.Items()) {
    if (entry.IsTable()) {
      Collect(entry, prefix + entry.key() + "/", texts);
    } else if (!texts.emplace(prefix + entry.key(), entry.Text()).second) {
      entry.Fail("this key already has a text");
    }
  }
}

const Texts& AllTexts() {
  static const Texts all = [] {
    Texts texts;
    for (const std::string& file : Assets::List("text", ".toml"))
      Collect(LoadToml("text/" + file + ".toml"), "", texts);
    return texts;
  }();
  return all;
}

}  // namespace

bool Has(std::string_view key) { return AllTexts().contains(key); }

std::string Get(std::string_view key) {
  auto found = AllTexts().find(key);
  if (found != AllTexts().end()) return found->second;
  Log::Warning("There is no text for the key {0}.", key);
  return std::string(key);
}

}  // namespace Kolvane::Localization
