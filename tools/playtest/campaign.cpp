/*
 * Starts, saves and reloads campaigns by setting the preferences that the game scene is launched
 * with, and compares the records around a reload. UpdateRecords() brings the records up to date
 * with the running services, and the comparison relies on it on both sides. The digest does not
 * call it, and takes the records as they stand.
 */
#include "playtest/campaign.h"

#include "construction/api/building_data.h"
#include "construction/api/job_records.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/map_data.h"
#include "core/api/service_handler.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_coordinate.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/monument_data.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/player.h"
#include "playtest/record_values.h"

namespace Kolvane {
namespace {

constexpr std::string_view kChangedByLoading[] = {
    // A faction that has grown into known land counts as met.
    ".discovered: 0 -> 1",
    // Dejima notes her first tier only then.
    "DeityInfo.previousLevel: 0 -> 1",
};

void EnterGameScene(Driver& game) {
  if (auto* state = FindController<IGameStateController>()) state->SetCurrentGameState(GameStates::Gameplay);
  game.Launch(kGameScene);
}

RecordValues CurrentRecords() {
  // Jobs that run in the services reach the records through this call; without it the values could
  // be older than the game.
  UpdateRecords();
  // The order of these countdowns means nothing, and a load goes by the map's.
  std::ranges::sort(GetData<BuildingData>().InProgressResourceCollection, {},
                    [](const auto& wait) { return std::pair(wait->Location->c, wait->Location->n); });
  return ValuesOf(GetSystem<IGameSaver>().SavedClasses());
}

bool IsChangedByLoading(const std::string& difference) {
  // The text may stand anywhere in the difference, so the entry that starts with a dot covers that
  // field in whichever record it occurs.
  return std::ranges::any_of(kChangedByLoading, [&](std::string_view text) { return ContainsText(difference, text); });
}

// A load finishes an eruption that was saved halfway, so the map then differs by all that the volcano changes.
bool EruptionUnderWay() {
  const bool volcanoStands = std::ranges::any_of(
      GetData<MapData>().MonumentList, [](const auto& monument) { return monument->MonumentType == Biomes::Volcano; });
  // The volcano has fired but is not among the monuments: that is the state between the two ends
  // of an eruption.
  return GetData<WorldData>().VolcanoFired && !volcanoStands;
}

}  // namespace

void StartCampaign(Driver& game, GameModes mode, Difficulty difficulty) {
  Preferences::SetInt("load", 0);
  Preferences::SetInt("GameMode", ToInt(mode));
  Preferences::SetInt("difficultyCode", ToInt(difficulty));
  // A new campaign destroys the save, so whatever still needs the old one must run before
  // StartCampaign().
  Files::Delete(SAVE_FILE_NAME);
  EnterGameScene(game);
}

void ContinueCampaign(Driver& game) {
  Preferences::SetInt("load", 1);
  EnterGameScene(game);
}

void SaveAndReload(Driver& game) {
  GetSystem<IGameSaver>().Save(false);
  ContinueCampaign(game);
}

void UpdateRecords() {
  AllSaveClasses& records = GetSystem<IGameSaver>().SavedClasses();
  for (const Shared<IServiceObject>& service : ServiceHandler::Services(ServiceLookup::Group::Systems)) {
    // Services that have nothing to save fail the cast and are passed over.
    if (const Shared<ISaveable> saveable = service.As<ISaveable>()) saveable->Save(records);
  }
}

std::vector<std::string> LostByReloading(Driver& game) {
  // This must be asked before the reload, which finishes the eruption and so would hide that it
  // was under way.
  const bool erupting = EruptionUnderWay();
  const RecordValues before = CurrentRecords();
  SaveAndReload(game);
  // The reload has still taken place, so the caller gets a freshly loaded game whichever way this
  // returns.
  if (erupting) return {};
  std::vector<std::string> lost = Differences(before, CurrentRecords());
  std::erase_if(lost, IsChangedByLoading);
  return lost;
}

// FNV-1a, which a build without libraries can work out too.
std::string CampaignDigest() {
  // The records are copied into a shared object because the serializer is given one here, while
  // the saver hands out a reference.
  return std::to_string(Fnv1a(Serialize(MakeShared<AllSaveClasses>(GetSystem<IGameSaver>().SavedClasses()))));
}

void InCampaign(Driver& game) { StartCampaign(game); }

void InLivedInCampaign(Driver& game) {
  StartCampaign(game);
  Player(game, PlayerKind::steady).PlayUntilDay(6);
}

void ShelterPlayer() {
  DataReference::SetPlayerPotatoCount(100'000);
  // Adds just what is missing to 100: at a happiness of 70 it adds 30.
  DataReference::AddHappiness(100 - DataReference::Happiness());
  GetData<WorldData>().assassinationProbModifier = 0;
  // These values are set once and not held, so a long game needs the call again; the bench makes
  // it before each day.
  FactionTable().ForEachActiveFaction([](Factions, FactionData& faction) {
    faction.RevoltProgress = 0;
    faction.attackRussetBonusProbability = -10'000;
  });
  CapitalProvince().ChangeArmy({150, 150, 150}, true);
}

}  // namespace Kolvane
