/*
 * Starts the player's sieges, keeps their list and answers questions about them. CreateNewSiege
 * moves troops from the capital into a siege record, and InitiateTimer builds the marker for that
 * record or for one loaded from SiegeStorage. From then on each Siege_Script runs its own waves
 * and asks this handler to remove it at the end.
 */
#include "military/sieges/siege_handler.h"
#include <algorithm>
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/battles/figures.h"
#include "military/ui/map_markers.h"
#include "notifications/api/dialogue.h"

namespace Kolvane {
namespace {

constexpr int kSaltFromSiege = 20;

void PostBlightedKing(GameObject& siege, const Hex_Info& city) {
  const auto king = Instantiate(BlightedKingTemplate, siege).GetComponent<Blighted_King_Animation_Helper>();
  king->topTransform = city.object().FindChild("Top");
  king->Initialize();
}

}  // namespace

bool IsBlightedKeep(const Hex_Info& province) {
  // Holding the city is not enough; its loyalty must be Blighted as well.
  return province.city() && province.occupation() == Factions::Blighted && province.loyalty() == Factions::Blighted;
}

int SiegeTimerFunctionality::SiegeTotalLevels(Factions besieged) {
  // On day 65 with 2 camps the sum is 2 + 2 + 3 = 7 waves. Only the last digit of the camps
  // counts, so 10 camps add nothing. Day 100 with 4 camps gives 10, which is cut to 7.
  return std::clamp(DataReference::Day() / 30 + FactionOf(besieged).BuildingCount.RegimentCamps % 10 + 3, 3, 7);
}

void SiegeTimerFunctionality::InitializeService() {
  if (IsContinuedCampaign()) LoadTimers(GetData<MilitaryData>().SiegeStorage);
  SynchonizeWithDayTimer();
}

void SiegeTimerFunctionality::InitiateTimer(Shared<Siege_Class> record) {
  Hex_Info& city = ProvinceAt(*record->Location);
  Siege_Script& siege = PlaceSiegeMarker(city);
  // The king must be in place before Initialize, which looks for him among the siege's children
  // when the last wave is due.
  if (IsBlightedKeep(city) && record->SiegeIsNotFinished()) PostBlightedKing(siege.object(), city);
  siege.SiegeLocation = city;
  siege.SetTimeLeft(record);
  siege.Initialize();
  timerList.push_back(siege);
}

void SiegeTimerFunctionality::CreateNewSiege(Hex_Info& Location, const ArmyClass& RussetArmy) {
  const Factions besieged = Location.occupation();
  GetData<WorldData>().daysSinceRussetAttacked = 0;
  InitiateTimer(MakeShared<Siege_Class>(SiegeTotalLevels(besieged), RussetArmy, Siege_Script::kSecondsBetweenWaves,
                                        Extension_Methods::ReturnHexCoordinateForm(Location)));
  // From here on these troops exist only in the siege's record, until the siege takes the city or
  // is aborted and hands them back.
  CapitalProvince().army()->Remove(RussetArmy.Counts());
  FactionOf(besieged).AddSaltiness(kSaltFromSiege);
  if (Extension_Methods::OriginalNonPlayerFactions(besieged)) {
    Speak(besieged, {.message = "You think you can take one of my cities? You're denser than I thought!",
                     .mood = "angry",
                     .replies = {"Our generals are more than capable of mashing your armies.", "Do your worst."}});
  }
  Location.DiscoverMapRadius();
}

Ref<Siege_Script> SiegeTimerFunctionality::GetActiveSiege(const ICoordinate& Location) const {
  for (const Ref<Siege_Script>& siege : LiveTimers()) {
    if (Extension_Methods::SimilarTo(*siege->TimeLeft()->Location, Location)) return siege;
  }
  // An empty reference tells the caller that no siege is going on there.
  return {};
}

int SiegeTimerFunctionality::RussetTroopsInSiegeStandby() const {
  int troops = 0;
  for (const Shared<Siege_Class>& siege : TimerRecords()) {
    // Troops in a running wave are left out; only those waiting between waves count.
    if (!siege->BattleGoingOn) troops += siege->RussetArmy.TotalTroopCount();
  }
  return troops;
}

void SiegeTimerFunctionality::Save(AllSaveClasses& SaveData) { SaveData.Military_Data->SiegeStorage = TimerRecords(); }

}  // namespace Kolvane
