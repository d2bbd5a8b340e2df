/*
 * Lets the player plunder a foreign province after a countdown, one seizure at a time.
 * StartSeizeSupplies makes a record, and InitiateTimer turns it, or a loaded one, into a marker on
 * the province and raises the attacked flag. When time runs out the loot is paid, the owner grows
 * saltier and the province gets a modifier that bars another seizure. If the province becomes the
 * player's first, the seizure ends without loot.
 */
#include "military/raids/seize_handler.h"
#include <algorithm>
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "military/battles/battle_outcome.h"
#include "notifications/api/notify.h"
#include "platform/base/format.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Serves as the title of the notice and as the modifier's name, by which CanSeize knows a
// plundered province.
constexpr const char* kSeized = "Supplies Seized";

// The infantry fall first, and the artillery stayed at home.
int SufferCasualties(ArmyClass& army) {
  const int raiders = army.Infantry() + army.Ranged();
  // For 80 raiders the bounds passed are 8 and 41. With fewer than ten the lower bound is 0, so a
  // loss of none is possible.
  const int casualties = Random::Range(raiders / 10, raiders / 2 + 1);
  // What exceeds the infantry falls on the ranged troops: with 30 infantry and 40 casualties they
  // lose 40 - 30 = 10.
  army.Remove({casualties, std::max(casualties - army.Infantry(), 0), 0});
  return casualties;
}

void ReportSeizure(const Hex_Info& province, int loot) {
  const std::string success =
      Format("We have successfully seized {0} potatoes from the {1}", loot, province.provinceName());
  // Only a roll of 3 costs troops; any other result ends here.
  if (Random::Range(0, 10) != 3)
    return Notify(success + ". No casualties to report.", kSeized, NotificationImages::Supplies);
  const int casualties = SufferCasualties(*CapitalProvince().army());
  Notify(success + Format(". Unfortunately, we suffered from <color=red>{0} casualties</color>.", casualties), kSeized,
         NotificationImages::Welp);
}

}  // namespace

void SeizeSupplies_Component::Initialize() {
  DinglerInitialize(
      {TimeLeft()->TotalSeconds(), "Seizing Supplies", "icons/seize", float{ISeizeSuppliesSystem::kSeizeSeconds}});
}

void SeizeSupplies_Component::TickDownTime() {
  if (!target->IsPlayers()) return LargeDinglerTimerContainer::TickDownTime();
  // Abort does not touch the handler's list, so the timer is taken off it first, as CallOff does
  // too.
  GetSystem<SeizeHandler>().RemoveTimer(this);
  Abort();
}

void SeizeSupplies_Component::FinishTimer() {
  if (target->IsPlayers()) return Abort();
  // Saltiness and loot both go by who holds the province now, not by who held it when the seizure
  // began.
  FactionOf(target->occupation()).AddSaltiness(Extension_Methods::SaltinessGainFromRussetAggression());
  const int loot = PlunderPotatoes(target->occupation(), GetData<MilitaryData>().looting);
  target->SetBeingAttacked(false);
  target->AddModifier(Modifier_Class(kSeized, ModifierImages::Rebellion, {HexModifierEffects::BuildTime}, {90}, 5));
  ReportSeizure(*target, loot);
  object().Destroy();
}

void SeizeSupplies_Component::Abort() {
  if (target) target->SetBeingAttacked(false);
  object().Destroy();
}

void SeizeHandler::InitializeService() {
  if (IsContinuedCampaign()) LoadTimers(GetData<MilitaryData>().SeizeStorage);
  SynchonizeWithDayTimer();
}

void SeizeHandler::InitiateTimer(Shared<HexTimeLeftClass> record) {
  Hex_Info& province = ProvinceAt(*record->Location);
  const auto seizure = Instantiate(LargeTimerTemplate<SeizeSupplies_Component>, province.object())
                           .GetComponent<SeizeSupplies_Component>();
  province.AttachDingler(*seizure);
  // While this is raised CanSeize refuses the province, and each way a seizure ends must lower it
  // again.
  province.SetBeingAttacked(true);
  seizure->target = province;
  seizure->SetTimeLeft(record);
  seizure->Initialize();
  timerList.push_back(seizure);
}

bool SeizeHandler::CanSeize(const Hex_Info& target) const {
  // A running seizure anywhere blocks a new one, as does an attack on this province or the
  // modifier left by an earlier seizure.
  return LiveTimers().empty() && Extension_Methods::OriginalNonPlayerFactions(target.occupation()) &&
         !target.beingAttacked() && !target.HasModifier(kSeized);
}

void SeizeHandler::StartSeizeSupplies(Hex_Info& seizeTarget) {
  InitiateTimer(MakeShared<HexTimeLeftClass>(kSeizeSeconds, Extension_Methods::ReturnHexCoordinateForm(seizeTarget)));
}

void SeizeHandler::CallOff(const Hex_Info& province) {
  for (const Ref<SeizeSupplies_Component>& seizure : LiveTimers()) {
    // Does nothing for a province without a seizure, so callers need not check first.
    if (!Extension_Methods::SimilarTo(*seizure->TimeLeft()->Location, province)) continue;
    RemoveTimer(seizure);
    seizure->Abort();
  }
}

void SeizeHandler::Save(AllSaveClasses& SaveData) { SaveData.Military_Data->SeizeStorage = TimerRecords(); }

}  // namespace Kolvane
