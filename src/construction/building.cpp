/*
 * Carries a building through its life on a province. StartConstruction lays the site and starts
 * the countdown, FinishTimer gives the builder back and applies the new type, and removal or
 * transfer settles the counts and the player's development. The province keeps the completed
 * building and the construction flag, while this component keeps the type in hand, so the two can
 * differ while work runs. Subclasses extend these steps and call the base, and many read the
 * province before or after that call on purpose.
 */
#include "construction/api/building.h"

#include "construction/api/building_data.h"
#include "construction/construction_data.h"
#include "construction/scenery.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/modifier_descriptions.h"
#include "core/api/timer_handler_base.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "notifications/api/notify.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int kDeforestationPercent = 7;
constexpr float kDeforestationCapGain = 2;

}  // namespace

const std::string& Building::buildingName() const { return ConstructionPrefabs().BuildingName(type); }

bool Building::IsPlayers() const { return target->IsPlayers(); }

// Read from the province, which ApplyBuilding updates at the end. During an upgrade from 2 to 3
// this still gives 2.
int Building::CompletedLevel() const { return LevelOfBuilding(target->building()); }

void Building::StartConstruction() {
  localConstruction = PlaceOn(*target, constructionAnimation);
  target->SetConstruction(true);

  // The building is the timer, so it takes the pop-up's widgets over.
  const auto popUp = localConstruction->GetComponentInChildren<LargeTimeDinglerComponent>();
  timeSlider = popUp->timeSlider;
  icon = popUp->icon;
  description = popUp->description;
  timeText = popUp->timeText;
  // Only the component goes. The widgets stay, and this building now drives them.
  popUp->DestroyComponent();
  DinglerInitialize({TimeLeft()->TotalSeconds(), buildingName(), ModifierIcon(ModifierImages::Builder)});

  localConstruction->SetActive(IsPlayers());
  RollDeforestation();
}

void Building::RollDeforestation() {
  // A roll of 0 to 6 out of 100 succeeds.
  if (!IsPlayers() || target->Biome() != Biomes::Forest) return;
  // A construction that is restored from a save has had its roll.
  if (Random::Range(0, 100) >= kDeforestationPercent || GetSystem<IDayPassSystem>().SecondsSinceStart() < 2) return;
  Notify("We are replacing the trees with the sprouts of our eyes! <color=green>+2 Development Cap</color>",
         "Deforestation", NotificationImages::Agriculture);
  EventFired = true;
  GetData<BuildingData>().devCap += kDeforestationCapGain;
}

void Building::TickDownTime() {
  LargeDinglerTimerContainer::TickDownTime();
  // Checked again on every tick, so the site appears or vanishes when the province changes hands
  // midway.
  localConstruction->SetActive(IsPlayers());
}

void Building::FinishTimer() {
  // This has to precede ApplyBuilding, as ReturnBuilder does nothing for a building that is no
  // longer being built.
  ReturnBuilder(target->occupation());
  ApplyBuilding();
}

// At most once for each construction.
void Building::ReturnBuilder(Factions payer) {
  // The exchange marks the builder as returned and tells whether that had happened already, so a
  // later finish, abort or transfer cannot credit it twice.
  if (!IsBeingBuilt() || std::exchange(TimeLeft()->NoReturnBuilder, true)) return;
  if (payer == Factions::Russet) {
    auto& data = GetData<BuildingData>();
    data.SetBuilders(data.builders + 1);
  } else {
    ++FactionOf(payer).Builders;
  }
}

void Building::AbandonConstruction() {
  ReturnBuilder(target->occupation());
  target->SetConstruction(false);
  Destroy(localConstruction);
}

// Stops the work without touching counts, development or the completed building; RemoveBuilding
// settles those.
void Building::Abort() {
  if (target && IsBeingBuilt()) AbandonConstruction();
  DestroyComponent();
}

void Building::ApplyBuilding() {
  // A building that is merely restored raises no dust.
  if (IsBeingBuilt()) PlayEffectOn(*target, dust);
  ShowBuilding(*target, type);
  target->SetBuilding(type);
  target->SetConstruction(false);
  Destroy(localConstruction);
}

void Building::UpgradeCheck() { Log::Info("User upgraded to{0}.", buildingName()); }

void Building::RemoveBuilding() {
  if (IsBeingBuilt()) {
    GetSystem<ITimerHandler<Building, BuildingTimerClass>>().RemoveTimer(this);
    AbandonConstruction();
  }
  // Takes off level, not CompletedLevel, so a level still under construction leaves the count too.
  ChangeBuildingCount(target->occupation(), -level);
  // The player's total needs the province's development, so this comes before it is set to zero.
  if (IsPlayers()) GetData<BuildingData>().development -= target->development();
  target->SetDevelopment(0);
  target->SetBuilding(kNoBuilding);
  LayPlainCover(*target);
  object().SetActive(false);
  DestroyComponent();
}

void Building::TransferBuilding(Factions newFaction, Factions oldFaction) {
  TransferSite(newFaction, oldFaction);
  if (newFaction == Factions::Russet && oldFaction != Factions::Russet) {
    // Taking a province with development 10 adds 10 to the player's development in TransferSite
    // and 5 to the cap here.
    GetData<BuildingData>().devCap += target->development() / 2;
  }
}

void Building::TransferSite(Factions newFaction, Factions oldFaction) {
  if (newFaction == oldFaction) return;
  // The builder goes to the faction that loses the province. The new owner gets none when the work
  // finishes.
  ReturnBuilder(oldFaction);
  if (oldFaction == Factions::Russet) GetData<BuildingData>().development -= target->development();
  if (newFaction == Factions::Russet) GetData<BuildingData>().development += target->development();
  ChangeBuildingCount(newFaction, level);
  ChangeBuildingCount(oldFaction, -level);
}

std::string Building::ClassLogableInfo() const {
  return Format("Building Log: \nLevel: {0} \nBuildingType : {1} \n", level, type) +
         LargeDinglerTimerContainer::ClassLogableInfo();
}

void ApplyBuildingOnLoad::NonConstructionSave() {
  if (target->construction()) return;
  // A building that was restored has no record of its construction.
  const int seconds = TimeLeft() ? TimeLeft()->TotalSeconds() : 0;
  GetData<BuildingData>().InProgressConstruction.push_back(MakeShared<BuildingTimerClass>(seconds, *target, type));
}

// Subclasses read isLoadingIn inside ApplyBuilding to skip what belongs to a fresh completion,
// such as the research tower's portal roll.
void ApplyBuildingOnLoad::LoadBuilding() {
  isLoadingIn = true;
  ApplyBuilding();
  isLoadingIn = false;
}

}  // namespace Kolvane
