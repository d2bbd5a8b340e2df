// The portal that a great research tower may open, and what comes of it.
#include "construction/api/building_types.h"
#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "core/api/offhand_routine_script.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"
#include "map/api/map_list.h"
#include "map/api/monument_data.h"
#include "map/api/touch_camera.h"
#include "military/api/military_data.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_system.h"
#include "platform/base/random.h"
#include "platform/scene/routine.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

constexpr const char* INTERDIMENSIONAL_PORTAL_NAME = "Interdimensional Portal";
constexpr std::string_view kEndingTree = "Interdimensional Portal Event End";
constexpr int kPortalLandmark = 0;  // among the wasteland's
constexpr int kMostDraws = 5000;

// Relies on building numbers being ordered by family and then by level. Whatever is numbered
// between the first military tower and the highest Intatergence tower counts as a research tower,
// so a family inserted there would count too.
bool IsResearchTower(int building) {
  return building >= BuildingType(BuildingFamily::MilitaryResearchTower, 1) &&
         building <= BuildingType(BuildingFamily::IntatergenceResearchTower, kBuildingLevels);
}

// Draws at random and rejects what is not quiet, rather than filtering the land first. The limit
// ends the search when no province qualifies; the result is then null, as it is for an empty list.
Ref<Hex_Info> DrawQuietProvince(const ProvinceList& land) {
  for (int draw = 0; draw < kMostDraws && !land.empty(); ++draw) {
    const Ref<Hex_Info>& province = Random::Pick(land);
    if (!province->construction() && !province->beingAttacked() && !province->capital() && !province->city())
      return province;
  }
  return nullptr;
}

// The tallest towers first, then any tower, then open country. Empty when the player has none of them.
Ref<Hex_Info> ChoosePortalSite() {
  const ProvinceList land = LandOf(Factions::Russet);
  ProvinceList towers, tallest;
  for (const Ref<Hex_Info>& province : land) {
    if (!IsResearchTower(province->building()) || (province->construction() && province->beingAttacked())) continue;
    towers.push_back(province);
    // A fully upgraded tower stands in both lists, so `towers` is only drawn from when no tower is
    // at its full height.
    if (IsFullyUpgraded(province->building())) tallest.push_back(province);
  }
  if (!tallest.empty()) return Random::Pick(tallest);
  if (!towers.empty()) return Random::Pick(towers);
  return DrawQuietProvince(land);
}

// Shared by the portal's site and its neighbours: both lose their building and get the build time
// modifier.
void Destabilize(Hex_Info& province) {
  AddProvinceModifier(province, "Unstable Matter", ModifierImages::Hourglass, {{BuildTime, 120}});
  province.TryRemoveBuilding();
}

void LayWaste(Hex_Info& site) {
  site.SetProvinceName(INTERDIMENSIONAL_PORTAL_NAME);
  site.SetChopped(false);
  site.SetBiome(Biomes::Wasteland);
  AddProvinceModifier(site, "Legendary", ModifierImages::Legendary, {{NoBuild, 0}});
  Destabilize(site);
  AddProvinceModifier(site, "Irradiated", ModifierImages::Radiation,
                      {{FarmGain, -20}, {DefendHP, -0.2}, {AttackHP, -0.2}});
  // The neighbours keep their name, biome and yields. No owner is checked here, so land of other
  // factions is struck as well.
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(site)) Destabilize(*neighbour);
}

// Done before the waits, so that a campaign saved during them has both the portal and the rest of its story.
void RecordPortal(const Hex_Info& site) {
  // The biome and landmark number must match those given to BuildMonument in RevealPortal, so that
  // the record and the sight agree on the monument.
  GetData<MapData>().MonumentList.push_back(
      MakeShared<MonumentData>(Biomes::Wasteland, kPortalLandmark, site, INTERDIMENSIONAL_PORTAL_NAME));
  GetSystem<INotificationSystem>().NotifyTreeManager().ReferenceNewDecisionTree(DecisionTrees::Get(kEndingTree));
}

// The site is taken by value because the routine outlives OpenPortal: a reference to the caller's
// variable would dangle after the first wait.
Routine RevealPortal(Ref<Hex_Info> site) {
  co_await Seconds(3);
  site->ChangeGround(Biomes::Wasteland);
  Hex_Gen::Instance().BuildMonument(*site, Biomes::Wasteland, kPortalLandmark);
  co_await Seconds(3);
  // Comes about six seconds after the routine starts: three until the ground changes and the
  // portal rises, and three more to look at it. The tree was already referenced by RecordPortal.
  StartTree(kEndingTree);
}

void OpenPortal() {
  // Set before a site is sought, so a false alarm counts as the portal having fired too.
  GetData<WorldData>().InterdimensionalPortalFired = true;
  const Ref<Hex_Info> site = ChoosePortalSite();
  if (!site) {
    Notify("Nevermind! There's nothing wrong with antimatter at all...", "False Alarm", NotificationImages::Welp);
    return;
  }
  LayWaste(*site);
  // The camera sets off before the routine's first wait, which gives it three seconds to arrive
  // before the portal appears.
  TouchCamera::Main().GlideTo(site->object());
  RecordPortal(*site);
  OffhandRoutineScript::Instance->StartRoutine(RevealPortal(site));
}

struct InterdimensionalPortalEvent : DecisionClassBasisMethods {
  InterdimensionalPortalEvent() : DecisionClassBasisMethods("Interdimensional Studies") {}
  // The event sets no condition of its own.
  bool IsDue() override { return true; }
  void NotificationResult(int) override { OpenPortal(); }
};

struct InterdimensionalResearchers : FollowUpEvent {
  InterdimensionalResearchers() : FollowUpEvent("Interdimensional Researchers", 15) {}
  void NotificationResult(int decision) override {
    // Any other answer costs nothing.
    if (decision == 0) AddAllResearchPoints(-20);
  }
};

struct NewTraditionEvent : FollowUpEvent {
  NewTraditionEvent() : FollowUpEvent("A New Tradition", 60) {}
  void NotificationResult(int) override {
    AddExtraSacrifice(50);
    AddHappinessLimit(5);
  }
};

struct NewAntimatterWeaponEvent : DecisionClassBasisMethods {
  NewAntimatterWeaponEvent() : DecisionClassBasisMethods("A New Weapon") {}
  // Missiles of antimatter build on advanced weaponry, so without that flag the event is never
  // due, however much time has passed.
  bool IsDue() override { return CheckForSecondsPassed(60) && GetData<MilitaryData>().advancedWeaponry; }
  void NotificationResult(int) override { GetData<MilitaryData>().antimatterMissiles = true; }
};

const EventFamily<InterdimensionalPortalEvent, InterdimensionalResearchers, NewTraditionEvent, NewAntimatterWeaponEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
