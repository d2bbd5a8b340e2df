#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api/game_saver.h"
#include "platform/base/errors.h"
#include "platform/serialization/message.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// What a save says of itself: which campaign it is of, and how far that campaign's clock had run.
struct SaveStamp {
  std::string campaign;  // empty in files written before campaigns were told apart
  // In 64 bits, so that no day that a damaged or hostile file holds wraps round to rank it before a later save.
  std::int64_t second = 0;
};

const Nrbf::Object* ObjectOf(const Nrbf::Message& message, const Nrbf::Value* value) {
  if (!value || value->objectId == 0) return nullptr;
  const auto found = message.objects.find(value->objectId);
  return found == message.objects.end() ? nullptr : &found->second;
}

int Int32Of(const Nrbf::Value* value, int otherwise) {
  return value && value->primitive == Primitive::Int32 ? static_cast<std::int32_t>(value->bits) : otherwise;
}

// Only the bytes are parsed, into no record, which costs a fraction of reading the campaign. A file that is there but
// out of reach is added to `unreadable`.
std::optional<SaveStamp> StampOf(const std::string& name, std::vector<std::pair<std::string, FileError>>& unreadable) {
  try {
    const std::string bytes = Files::Read(name);
    const Nrbf::Message message = Nrbf::Parse(bytes);
    const auto root = message.objects.find(message.rootId);
    if (root == message.objects.end()) return std::nullopt;
    const Nrbf::Object* world = ObjectOf(message, root->second.Member("World_Data"));
    if (!world) return std::nullopt;
    const Nrbf::Object* campaign = ObjectOf(message, world->Member("campaignId"));
    const std::int64_t day = Int32Of(world->Member("day"), 0), secondsLeft = Int32Of(world->Member("sec"), 60);
    return SaveStamp{campaign && campaign->kind == Nrbf::Object::Kind::String ? std::string(campaign->text) : "",
                     day * 60 + 60 - secondsLeft};
  } catch (const FileError& error) {
    if (error.unreadable()) unreadable.emplace_back(name, error);
    return std::nullopt;
  } catch (const Error&) {
    return std::nullopt;
  }
}

SaveOrder SavesOfContinue() {
  return SavesInOrderToTry({SAVE_FILE_NAME, AUTO_SAVE_BACKUP_FILE_NAME, kManualBackupFileName});
}

}  // namespace

// The files before the first that can be ranked keep their place, and fail when they are tried. That first one names
// the campaign: its files follow, the later clock first, and every other file after them in the order given. A file
// that names no campaign is of none, so that an old backup of another campaign never goes before the main file.
SaveOrder SavesInOrderToTry(const std::vector<std::string>& fallbackOrder) {
  SaveOrder saves{.names = fallbackOrder};
  std::vector<std::optional<SaveStamp>> stamps;
  for (const std::string& name : fallbackOrder) {
    stamps.push_back(Files::Exists(name) ? StampOf(name, saves.unreadable) : std::nullopt);
  }
  const auto leader = std::ranges::find_if(stamps, [](const auto& stamp) { return stamp.has_value(); });
  if (leader == stamps.end()) return saves;
  const std::size_t lead = static_cast<std::size_t>(leader - stamps.begin());
  const std::string& campaign = (*leader)->campaign;
  const auto ofLeader = [&](std::size_t index) {
    return index == lead || (stamps[index] && !campaign.empty() && stamps[index]->campaign == campaign);
  };
  std::vector<std::size_t> order(fallbackOrder.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  const auto first = order.begin() + static_cast<std::ptrdiff_t>(lead);
  const auto rest = std::stable_partition(first, order.end(), ofLeader);
  std::stable_sort(first, rest,
                   [&](std::size_t one, std::size_t other) { return stamps[one]->second > stamps[other]->second; });
  for (std::size_t place = 0; place < order.size(); ++place) saves.names[place] = fallbackOrder[order[place]];
  saves.newest = fallbackOrder[*first];
  saves.campaign = campaign;
  return saves;
}

std::vector<std::string> SavesKeptUnread() {
  const SaveOrder saves = SavesOfContinue();
  std::vector<std::string> kept;
  if (saves.newest.empty()) {
    for (const auto& [name, error] : saves.unreadable) kept.push_back(name);
  }
  return kept;
}

std::string ContinuedCampaign() { return SavesOfContinue().campaign; }

std::optional<std::string> CampaignOfSave(const std::string& name) {
  if (!Files::Exists(name)) return "";
  std::vector<std::pair<std::string, FileError>> unreadable;
  const std::optional<SaveStamp> stamp = StampOf(name, unreadable);
  if (!unreadable.empty()) return std::nullopt;
  return stamp ? stamp->campaign : "";
}

}  // namespace Kolvane
