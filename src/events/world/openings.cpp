// The neighbours who settle on the player's border on the second day. A campaign arms one of the five.
#include "construction/api/building_types.h"
#include "construction/api/construction.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"
#include "map/api/map_list.h"
#include "military/api/player_targets.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

// The timing and the choice of land are fixed here and closed to the events below, which supply
// only a title and Settle. The list reaches Settle by way of NotificationResult.
class BarbarianClassBasisMethods : public DecisionClassBasisMethods {
 public:
  // The clock is tested first, so the walk over the targets and its log line happen only in second
  // 15 of day 1. Days count from 0, which makes that the second day.
  bool IsDue() final { return Day() == 1 && DataReference::Sec() == 15 && !GetEligibleList().empty(); }
  void NotificationResult(int) final {
    // The land is searched anew when the answer comes, since a province that was free when the
    // event fell due may have been claimed, built on or attacked by then. If none is left nobody
    // settles, but the pulse is still reset.
    if (const ProvinceList eligible = GetEligibleList(); !eligible.empty()) Settle(eligible);
    ResetPulse();
  }

 protected:
  explicit BarbarianClassBasisMethods(std::string title) : DecisionClassBasisMethods(std::move(title)) {}

  // The list is never empty.
  virtual void Settle(const ProvinceList& eligible) = 0;

  static void AddNoColonizeModifier(Hex_Info& location) {
    AddProvinceModifier(location, "Sovereign", ModifierImages::Expansion, {{NoColonize, 1}});
  }

 private:
  static ProvinceList GetEligibleList() {
    ProvinceList eligible;
    for (const Hex_Coordinate& cell : GetSystem<IPlayerTargets>().AvailableTargets()) {
      const Ref<Hex_Info> province = GetSystem<IMapList>().ReturnCoordObject(cell);
      // A target cell may have no province behind it, so the null test must stay first. The rest
      // keeps settlers off owned land and out of the way of running work and battles.
      if (province && province->IsUnclaimed() && !province->construction() && !province->beingAttacked())
        eligible.push_back(province);
    }
    Log::Info("eligible list: {0}", Count(eligible));
    return eligible;
  }
};

struct BarbarianFarmersEvent : BarbarianClassBasisMethods {
  BarbarianFarmersEvent() : BarbarianClassBasisMethods("Barbarian Farmers") {}
  void Settle(const ProvinceList& eligible) override {
    // Dereferencing the pick relies on the promise that the list is not empty, which
    // NotificationResult keeps. The same holds for the other events that pick one province.
    Hex_Info& province = *Random::Pick(eligible);
    GiveBuilding(province, BuildingType(BuildingFamily::Farm, 1));
    AddNoColonizeModifier(province);
  }
};

struct BarbarianSpiesEvent : BarbarianClassBasisMethods {
  BarbarianSpiesEvent() : BarbarianClassBasisMethods("Barbarian Spies") {}
  void Settle(const ProvinceList& eligible) override {
    Hex_Info& province = *Random::Pick(eligible);
    GiveBuilding(province, BuildingType(BuildingFamily::IntatergenceResearchTower, 1));
    // A garrison of 100 in all; the farmers above get none.
    Reinforce(province, {.infantry = 50, .ranged = 50});
    AddNoColonizeModifier(province);
  }
};

struct BarbarianManufactoryEvent : BarbarianClassBasisMethods {
  BarbarianManufactoryEvent() : BarbarianClassBasisMethods("Barbarian Workshop") {}
  void Settle(const ProvinceList& eligible) override {
    Hex_Info& province = *Random::Pick(eligible);
    GiveBuilding(province, BuildingType(BuildingFamily::Manufactory, 1));
    // 150 troops, the strongest garrison of the five events, with twice as many infantry as
    // ranged.
    Reinforce(province, {.infantry = 100, .ranged = 50});
    AddNoColonizeModifier(province);
    // A second modifier beside "Sovereign", and a lasting mark on the province rather than on its
    // owner.
    AddProvinceModifier(province, "Bad Blueprints", ModifierImages::Builder, {{DevelopmentEfficiency, -0.5}});
  }
};

struct SpudditesNearbyEvent : BarbarianClassBasisMethods {
  SpudditesNearbyEvent() : BarbarianClassBasisMethods("Spuddites Nearby") {}
  void Settle(const ProvinceList& eligible) override {
    // No draw here: it marks at most five provinces, taken from the front of the list and so in
    // the order of the player's targets. With three eligible, all three are marked. It places
    // neither buildings nor troops.
    for (const Ref<Hex_Info>& province : FirstProvinces(eligible, 5)) AddNoColonizeModifier(*province);
    AddHappiness(12);
  }
};

struct SpudditesFertileLandEvent : BarbarianClassBasisMethods {
  SpudditesFertileLandEvent() : BarbarianClassBasisMethods("Spuddite Fertile Land") {}
  void Settle(const ProvinceList& eligible) override {
    Hex_Info& province = *Random::Pick(eligible);
    Reinforce(province, {.infantry = 50, .ranged = 50});
    AddHappiness(12);
    AddNoColonizeModifier(province);
    // The farm gain belongs to the province, which starts with a garrison but no building from
    // this event.
    AddProvinceModifier(province, "Fertile Ground", ModifierImages::Grasslands, {{FarmGain, 35}});
  }
};

const EventFamily<BarbarianFarmersEvent, BarbarianSpiesEvent, BarbarianManufactoryEvent, SpudditesNearbyEvent,
                  SpudditesFertileLandEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
