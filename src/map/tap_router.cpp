#include "map/tap_router.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/tutorial_helper.h"
#include "map/api/hex_info.h"
#include "map/api/province_info.h"
#include "map/api/ring_menus.h"
#include "map/api/touch_camera.h"
#include "map/ui/radial_menu.h"
#include "military/api/battles.h"
#include "military/api/defend_menu.h"
#include "military/api/missiles.h"
#include "military/api/player_targets.h"
#include "military/api/raids.h"
#include "military/api/sieges.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "special_events/api/wanderer.h"

namespace Kolvane {
namespace {

// A finger that has travelled this far was dragging the map.
constexpr float kDragThreshold = 4;

struct Offers {
  bool attack = false;
  bool build = false;
  bool spy = false;
};

bool TutorialRefuses(const Hex_Info& province) {
  if (province.city()) return RefusedByTutorial();
  if (province.capital()) return RefusedByTutorial(&ITutorialHelper::CapitalLandAccess);
  return RefusedByTutorial(province.IsPlayers() ? &ITutorialHelper::PlayerLandAccess
                                                : &ITutorialHelper::EnemyLandAccess);
}

// Opens the defence against a raid. A flag that neither a raid nor its battle accounts for is repaired.
void TapAttackedProvince(Hex_Info& province) {
  if (const auto raid = GetSystem<IRaidHandler>().GetActiveRaid(province)) {
    RingMenus::OfScene().defendMenu->EnableMenuWithRaidSetup(raid);
  } else if (!GetSystem<IHandleBattles>().ReturnBattle(province)) {
    province.SetBeingAttacked(false);
    Log::Error("There is an issue with raids. A raid could not be found at: \n{0}", province.ClassLogableInfo());
  }
}

bool HasFreeBuilder() { return GetData<BuildingData>().builders > 0; }

bool NeedsQuarantine(const Hex_Info& province) {
  return !province.ModifierCanBuild() && province.IsBlighted() && GetData<BuildingData>().clearBlightAllowed;
}

Ref<Siege_Script> SiegeOf(const Hex_Info& province) {
  if (!province.city() || !province.beingAttacked()) return nullptr;
  return GetSystem<ISiegeHandler>().GetActiveSiege(province);
}

bool IsBesieged(const Hex_Info& province) { return bool(SiegeOf(province)); }

bool InPlayersReach(const Hex_Info& province) {
  return GetSystem<IPlayerTargets>().IsAvailableTarget(province) ||
         (GetData<IntatergenceData>().Sonar && Extension_Methods::FindSurroundingLand(province).size() <= 5);
}

Offers OffersFor(const Hex_Info& province) {
  // Reinforcements wait while a wave is being fought.
  if (const auto siege = SiegeOf(province)) return {.attack = !siege->BattleGoingOn()};
  if (province.beingSpied() || (province.IsUnclaimed() && province.construction())) return {};
  if (province.IsPlayers()) {
    const bool canWork = province.ModifierCanBuild() || (NeedsQuarantine(province) && HasFreeBuilder());
    return {.build = canWork && !province.construction()};
  }
  const bool attack = InPlayersReach(province) && !province.beingAttacked() && !province.construction();
  const bool colonise =
      attack && province.IsUnclaimed() && HasFreeBuilder() && !province.HasEffect(HexModifierEffects::NoColonize);
  return {.attack = attack, .build = colonise, .spy = !province.beingAttacked()};
}

void CollectFinishedHarvest(const Hex_Info& province) {
  if (!province.IsPlayers() || province.construction() || province.building() == 0) return;
  const auto building = province.TryGetBuilding().As<ResourceCollectionBuilding>();
  if (building && building->CollectionTimeIsFinished()) building->CollectResource();
}

void LabelButtons(RadialInfoComponent& ring, const Hex_Info& province) {
  if (IsBesieged(province)) {
    ring.SetFace(*ring.attackButton, "Reinforce", "icons/reinforce");
  } else if (province.city()) {
    ring.SetFace(*ring.attackButton, "Siege", "icons/siege");
  } else {
    ring.SetFace(*ring.attackButton, "Attack", "icons/attack");
  }
  if (province.IsUnclaimed()) {
    ring.SetFace(*ring.buildButton, "Colonize", "icons/colonise");
  } else if (NeedsQuarantine(province)) {
    ring.SetFace(*ring.buildButton, "Quarantine", "icons/quarantine");
  } else {
    ring.SetFace(*ring.buildButton, "Build", province.building() != 0 ? "icons/upgrade" : "icons/build");
  }
}

}  // namespace

void TapFunctionality::TapTarget(GameObject& target) {
  Hex_Info& province = *target.GetComponent<Hex_Info>();
  if (auto& missiles = GetSystem<IManageMissiles>(); missiles.GetMissileTargetMode()) {
    lastTappedTarget = province;
    missiles.SelectTarget(province);
    return;
  }
  TouchCamera& camera = TouchCamera::Main();
  if (camera.distanceCounter >= kDragThreshold || !province.KnownOnMap() || TutorialRefuses(province)) return;

  lastTappedTarget = province;
  if (RadialHexInfoObject->IsOpenOn(province)) {
    Sounds().PlayAClick(1);
    RadialHexInfoObject->DisableRadialMenu();
    return;
  }
  camera.pan = false;
  RadialHexInfoObject->DinglerInitialize({province});
  if (province.IsPlayers() && province.beingAttacked()) {
    TapAttackedProvince(province);
  } else if (province.IsPlayers() && (province.capital() || province.city())) {
    GetSystem<ICapitalTap>().TapCapital(province.topRenderer->object());
  } else {
    OpenRing(province);
  }
}

void TapFunctionality::OpenRing(Hex_Info& province) {
  Sounds().PlayAClick(1);
  RadialInfoComponent& ring = *RadialHexInfoObject;
  const Offers offers = OffersFor(province);
  ring.attackable = offers.attack;
  ring.buildable = offers.build;
  ring.spyable = offers.spy;
  ring.interactable = province.wanderer && province.wanderer->Interactable();
  CollectFinishedHarvest(province);
  LabelButtons(ring, province);
  ring.object().SetActive(true);
}

void TapFunctionality::TurnOffInfoMenu() {
  RadialHexInfoObject->moreInfoMenu->object().SetActive(false);
  RadialHexInfoObject->DisableRadialMenu();
}

}  // namespace Kolvane
