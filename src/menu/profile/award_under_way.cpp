#include "menu/profile/award_under_way.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "menu/api/profile.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// The note holds the campaigns' names, each ended by a line break, far below this: anything else was not written by
// the game.
constexpr std::size_t kMostBytes = 4096;

bool IsNote(const std::string& text) {
  return text.ends_with('\n') &&
         std::ranges::none_of(text, [](char c) { return c != '\n' && static_cast<unsigned char>(c) < ' '; });
}

// Nothing when the note cannot be read, or is damaged: either is logged.
std::optional<std::vector<std::string>> NotedCampaigns() {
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
  if (!IsNote(text)) {
    Log::Warning("{0} is damaged, so no campaign is continued until the profile can be read.", kAwardUnderWayFileName);
    return std::nullopt;
  }
  text.pop_back();
  return Split(text, '\n');
}

}  // namespace

// The campaigns of earlier awards stay noted: their saves may be left too. A note that cannot be read holds back every
// campaign already, and is kept as it is.
bool NoteAwardUnderWay(const std::string& campaign) {
  std::vector<std::string> noted;
  if (Files::Exists(kAwardUnderWayFileName)) {
    const std::optional<std::vector<std::string>> earlier = NotedCampaigns();
    if (!earlier) return true;
    noted = *earlier;
  }
  if (!Contains(noted, campaign)) noted.push_back(campaign);
  return Guard("Noting the award under way", [&] { Files::Write(kAwardUnderWayFileName, Join(noted, "\n") + "\n"); });
}

void EndAwardUnderWay() {
  if (!Files::Exists(kAwardUnderWayFileName)) return;
  Guard("Ending the award under way", [] { Files::Delete(kAwardUnderWayFileName); });
}

bool WaitsForTheProfile(const std::string& campaign) {
  if (!GetController<IHandleEncryptedData>().StandsIn() || !Files::Exists(kAwardUnderWayFileName)) return false;
  const std::optional<std::vector<std::string>> noted = NotedCampaigns();
  if (noted && !Contains(*noted, campaign) && !Contains(*noted, "")) return false;
  Log::Warning(
      "The profile cannot be read, and the campaign {0} may have been paid into it, so it is not continued "
      "until the profile can be read.",
      campaign);
  return true;
}

}  // namespace Kolvane
