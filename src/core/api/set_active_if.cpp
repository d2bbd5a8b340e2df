/*
 * Shows or hides an object according to a condition that is asked at start and not watched
 * afterwards. OnStart combines the subclass's Condition with Enable, and the two date conditions
 * read their text through ReadDate.
 */
#include "core/api/set_active_if.h"

#include "menu/api/profile.h"
#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/net/reachability.h"
#include "platform/scene/game_object.h"
#include "platform/services/game_services.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

DateTime ReadDate(const std::string& text) {
  // The layouts are tried in order and the first that parses wins. Text that fits none of them,
  // empty text included, ends in the FormatError below.
  for (std::string_view layout : {kDateTimeLayout, {"MM/dd/yyyy"}, {"yyyy-MM-dd HH:mm:ss"}, {"yyyy-MM-dd"}}) {
    if (const std::optional<DateTime> date = TryParseDateTime(text, layout)) return *date;
  }
  throw FormatError("\"" + text + "\" is not a date.");
}

}  // namespace

void SetActiveIf::OnStart() {
  if (Condition()) {
    object().SetActive(Enable);
  } else if (!Condition()) {
    object().SetActive(!Enable);
  }
}

bool SetActiveIfBeforeDate::Condition() const { return ReadDate(timeUntilDate) > DateTime::UtcNow(); }

bool SetActiveIfCloudSaveNeeded::Condition() const {
  if (Preferences::GetString("lastCloudSave").empty()) {
    Preferences::SetString("lastCloudSave", ToText(DateTime::UtcNow()));
    Log::Info("Last string");
  }
  // Exactly one day is not enough. Right after the stamp above is written the difference is near
  // zero, which gives false.
  return DateTime::UtcNow() - ReadDate(Preferences::GetString("lastCloudSave")) > TimeSpan::FromDays(1);
}

bool SetActiveIfCustomizationOwned::Condition() const { return Profile().ContainsCustomizationItem(itemType, itemId); }

bool SetActiveIfSignedIn::Condition() const { return GameServices::initialized(); }

bool SetActiveIfInternetReachable::Condition() const { return InternetIsReachable(); }

}  // namespace Kolvane
