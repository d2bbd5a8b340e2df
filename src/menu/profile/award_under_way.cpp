#include "menu/profile/award_under_way.h"

#include <algorithm>
#include <optional>
#include <string>

#include "menu/api/profile.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// The note holds the campaign's name and a line break, far below this: anything else was not written by the game.
constexpr std::size_t kMostBytes = 256;

bool IsName(const std::string& text) {
  return std::ranges::none_of(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

// Nothing when the note cannot be read, or is damaged: either is logged.
std::optional<std::string> NotedCampaign() {
  std::string text;
  try {
    text = Files::Read(kAwardUnderWayFileName, kMostBytes);
  } catch (const FileError& error) {
    if (!Files::KeepIfUnread(kAwardUnderWayFileName, error)) {
      Log::Warning("{0} is damaged, so no campaign is continued until the profile can be read: {1}",
                   kAwardUnderWayFileName, error);
    }
    return std::nullopt;
  }
  if (!text.ends_with('\n') || !IsName(text.substr(0, text.size() - 1))) {
    Log::Warning("{0} is damaged, so no campaign is continued until the profile can be read.", kAwardUnderWayFileName);
    return std::nullopt;
  }
  text.pop_back();
  return text;
}

}  // namespace

bool NoteAwardUnderWay(const std::string& campaign) {
  return Guard("Noting the award under way", [&] { Files::Write(kAwardUnderWayFileName, campaign + "\n"); });
}

void EndAwardUnderWay() {
  if (!Files::Exists(kAwardUnderWayFileName)) return;
  Guard("Ending the award under way", [] { Files::Delete(kAwardUnderWayFileName); });
}

bool WaitsForTheProfile(const std::string& campaign) {
  if (!GetController<IHandleEncryptedData>().StandsIn() || !Files::Exists(kAwardUnderWayFileName)) return false;
  const std::optional<std::string> noted = NotedCampaign();
  if (noted && !noted->empty() && noted != campaign) return false;
  Log::Warning(
      "The profile cannot be read, and the campaign {0} may have been paid into it, so it is not continued "
      "until the profile can be read.",
      campaign);
  return true;
}

}  // namespace Kolvane
