/*
 * Settles provinces over a countdown. StartColonization makes the record, and InitiateTimer takes
 * a colonist, marks the province as under construction and places the worker. FinishTimer hands
 * the province to its new owner and then, like Abort, goes through GoHome. Colonists come from one
 * of two pools, the player's builders or another faction's own count, and both TakeColonist and
 * GoHome change them through AddColonists.
 */
#include "construction/colonization.h"

#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "construction/scenery.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/modifier_descriptions.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/log.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

constexpr int kColonizationSeconds = 90;
// The template gives the frame this name and Initialize looks it up again by it, so both must use
// the same one.
constexpr const char* kTimerFrameName = "Timer Dingler Frame";

// The player sends builders, and the others colonists.
int FreeColonists(Factions faction) {
  return faction == Factions::Russet ? GetData<BuildingData>().builders : FactionOf(faction).Colonists;
}

void AddColonists(Factions faction, int amount) {
  if (faction == Factions::Russet) {
    GetData<BuildingData>().SetBuilders(FreeColonists(faction) + amount);
  } else {
    FactionOf(faction).Colonists += amount;
  }
}

// An empty pool is refused with a warning and stays as it is. With one colonist free, the first
// call leaves 0 and returns true, and the next returns false.
bool TakeColonist(Factions faction) {
  if (FreeColonists(faction) <= 0) {
    Log::Warning("{0} shouldn't be able to colonize with 0 or less builders.",
                 faction == Factions::Russet ? "You" : EnumName(faction));
    return false;
  }
  AddColonists(faction, -1);
  return true;
}

}  // namespace

void ColonizerTemplate(GameObject& object) {
  object.SetName("Colonizer");
  AddWorker(object, "colonist", {0, -0.6f});
  BuildLargeTimerWidgets(object.AddComponent<ColonizationTimer>(), object).SetName(kTimerFrameName);
}

void ColonizationTimer::Initialize() {
  const Factions colonizer = TimeLeft()->Colonizer;
  DinglerInitialize({TimeLeft()->TotalSeconds(), "Colonizing...", ModifierIcon(ModifierImages::Builder)});
  object().GetComponentInChildren<Potato_Rig_Controller>()->SwitchBody(colonizer);
  object().FindChild(kTimerFrameName)->SetActive(colonizer == Factions::Russet);
}

void ColonizationTimer::FinishTimer() {
  const Factions colonizer = TimeLeft()->Colonizer;
  if (colonizer == Factions::Russet) {
    AddProvinceToPlayer(*ColonizeProvince);
  } else {
    ColonizeProvince->FactionChange(colonizer);
    ColonizeProvince->setMilitaryGen(FactionOf(colonizer).ArmyGeneration());
  }
  GoHome();
}

void ColonizationTimer::AddProvinceToPlayer(Hex_Info& hI) {
  hI.FactionChange(Factions::Russet);
  hI.DiscoverMapRadius();
  // On top of what the change of owner gave.
  if (hI.Biome() != Biomes::Volcano) GetData<BuildingData>().devCap += DevelopmentCapOf(hI.Biome());
  // The player's generation is read from the army at the capital; FinishTimer asks another
  // faction's record for it instead.
  hI.setMilitaryGen(CapitalProvince().army()->Gen);
}

void ColonizationTimer::Abort() { GoHome(); }

// The colonist comes back after success as well as after an abort, so he is lent and not spent: 3
// free become 2 during the work and 3 again at its end. The checks let a worker go that has no
// record or province.
void ColonizationTimer::GoHome() {
  if (TimeLeft()) AddColonists(TimeLeft()->Colonizer, 1);
  if (ColonizeProvince) ColonizeProvince->SetConstruction(false);
  object().Destroy();
}

void Colonization_Manager::InitializeService() {
  if (IsContinuedCampaign()) LoadTimers(GetData<BuildingData>().InProgressColonization);
  SynchonizeWithDayTimer();
}

void Colonization_Manager::StartColonization(Hex_Info& ColonizeProvince, Factions FactionColonizing) {
  // Building, chopping and colonizing all set this mark, so one of them under way keeps a colonist
  // from being sent.
  if (ColonizeProvince.construction()) return;
  InitiateTimer(
      MakeShared<ColonizationData>(FactionColonizing, ColonizeProvince.c(), ColonizeProvince.n(), kColonizationSeconds),
      ColonizeProvince);
}

void Colonization_Manager::InitiateTimer(Shared<ColonizationData> TimerData) {
  InitiateTimer(TimerData, ProvinceAt(*TimerData->Location));
}

void Colonization_Manager::InitiateTimer(const Shared<ColonizationData>& TimerData, Hex_Info& ColonizeProvince) {
  // The flag is tested first, so a record with the flag off takes nobody. A refusal comes before
  // the province is marked or a worker placed, and leaves nothing to undo.
  if (TimerData->denyIfNotEnoughBuilders && !TakeColonist(TimerData->Colonizer)) return;
  // Cleared in the shared record that the timer keeps, so that the same record, coming through
  // here again, doesn't take a second colonist.
  TimerData->denyIfNotEnoughBuilders = false;
  ColonizeProvince.SetConstruction(true);

  const auto timer = PlaceOn(ColonizeProvince, ConstructionPrefabs().colonizer()).GetComponent<ColonizationTimer>();
  timer->ColonizeProvince = ColonizeProvince;
  timer->SetTimeLeft(TimerData);
  // Initialize reads the colonizer and the time from the record, so it has to follow SetTimeLeft.
  timer->Initialize();
  timerList.push_back(timer);
}

void Colonization_Manager::Save(AllSaveClasses& SaveClasses) {
  SaveClasses.Building_Data->InProgressColonization = TimerRecords();
}

}  // namespace Kolvane
