// Those who come to the realm with an idea: inventors, ascetics, speculators and freed serfs.

#include "core/api/extension_methods.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "military/api/player_targets.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

// ---- The innovators

constexpr char kBreakthrough[] = "Innovator Breakthrough";

struct BandOfInnovatorsEvent : DecisionClassBasisMethods {
  BandOfInnovatorsEvent() : DecisionClassBasisMethods("Band of Innovators", {StageTag::None, PulseTag::Sec, 0.07}) {}
  bool IsDue() override {
    // The pulse is asked first, so it is consulted at every check, even when the alignment or the
    // day rules the event out. Moving it behind the other tests would call it less often. Day 13
    // is the first that qualifies.
    return ProbabilityPulseTimeAllowed() &&
           (PlayerAlignment() == Factions::Purple || PlayerAlignment() == Factions::Yellow) && Day() > 12;
  }
};

struct InnovativeWaterImprovementsEvent : FollowUpEvent {
  InnovativeWaterImprovementsEvent() : FollowUpEvent("Innovative Water Improvements", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    // The follow-ups here reset the pulse before they look at the answer, so no early return can
    // skip it.
    ResetPulse();
    AddDevelopmentCap(5);
  }
};

struct UtilityCompaniesComplainEvent : FollowUpEvent {
  UtilityCompaniesComplainEvent() : FollowUpEvent("Utility Companies Complain", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Takes a factor and not a change: 0.8 leaves 800 of 1000 potatoes. Any other answer costs
    // nothing.
    if (decision == 0) ScalePlayerPotatoes(0.8);
  }
};

struct InnovatorExplosionEvent : FollowUpEvent {
  InnovatorExplosionEvent() : FollowUpEvent("Innovator's Explosion", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddHappiness(-2);
  }
};

struct InnovatorBreakthroughEvent : FollowUpEvent {
  InnovatorBreakthroughEvent() : FollowUpEvent("Innovator's Breakthrough", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // The happiness is lost with either answer; only decision 1 gets the artillery bonus in
    // return.
    AddHappiness(-2);
    if (decision != 1) return;
    AddPlayerModifier(kBreakthrough, ModifierImages::ArtilleryUp, {{FactionModifierEffects::ArtilleryAP, 0.4}});
  }
};

struct FactoryComplainEvent : FollowUpEvent {
  FactoryComplainEvent() : FollowUpEvent("Factories Complain", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Uses the same name under which InnovatorBreakthroughEvent added the bonus; the two must stay
    // alike, or the removal would miss it.
    if (decision == 0) RemoveFactionModifier(Factions::Russet, kBreakthrough);
    // Here the bonus is kept, and the price is a training cost raised by 1 in the shared military
    // data, with no modifier that could later be removed.
    if (decision == 1) ++GetData<MilitaryData>().ArtTrainCost;
  }
};

struct InnovatorsDepartEvent : FollowUpEvent {
  InnovatorsDepartEvent() : FollowUpEvent("Innovators Depart", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddAlignment(10);
  }
};

// ---- Single events

Ref<Hex_Info> UnclaimedBorderland() {
  // Walks the targets in the order they are given and stops at the first unclaimed one. Cells
  // without a province are passed over, and an empty Ref means that none was found, so callers
  // must test the result.
  for (const Hex_Coordinate& cell : GetSystem<IPlayerTargets>().AvailableTargets()) {
    const Ref<Hex_Info> province = GetSystem<IMapList>().ReturnCoordObject(cell);
    if (province && province->IsUnclaimed()) return province;
  }
  return {};
}

struct AsceticsEvent : DecisionClassBasisMethods {
  AsceticsEvent() : DecisionClassBasisMethods("The Ascetics", {StageTag::Early, PulseTag::Sec, 0.001}) {}
  // Day 13 is the last on which the ascetics can come.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && Day() < 14; }
  void NotificationResult(int) override {
    ResetPulse();
    const Ref<Hex_Info> retreat = UnclaimedBorderland();
    // The pulse is already reset by now, so with no unclaimed land in reach the event is spent
    // without effect.
    if (!retreat) return;
    // Two modifiers under two names, so that the bar on colonizing and the defence bonus each
    // stand on their own.
    AddProvinceModifier(*retreat, "Sovereign", ModifierImages::Expansion, {{HexModifierEffects::NoColonize, 1}});
    AddProvinceModifier(*retreat, "The Ascetics", ModifierImages::GrandBetrayal, {{HexModifierEffects::DefendHP, 1}});
    // Only the named counts are given; the others take their defaults.
    Reinforce(*retreat, {.infantry = 100, .ranged = 100});
  }
};

struct CapitalGainsEvent : DecisionClassBasisMethods {
  // Has no IsDue of its own, so the base class alone decides when it comes, from the stage, pulse
  // and chance passed here.
  CapitalGainsEvent() : DecisionClassBasisMethods("Capital Gains", {StageTag::Mid, PulseTag::Sec, 0.75}) {}
  void NotificationResult(int) override {
    ResetPulse();
    // Each suburb is used without a test, so the list must hold no empty Ref. With no land around
    // the capital, the loop does nothing.
    for (const Ref<Hex_Info>& suburb : Extension_Methods::FindSurroundingLand(CapitalProvince())) {
      AddProvinceModifier(*suburb, "Capital Gains", ModifierImages::Development,
                          {{HexModifierEffects::DevelopmentEfficiency, 0.1}});
    }
  }
};

struct FreedomRingsEvent : DecisionClassBasisMethods {
  FreedomRingsEvent() : DecisionClassBasisMethods("Freedom Rings", {StageTag::Early, PulseTag::Sec, 0.05}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // The answers exclude one another: 150 infantry, 3 on the development cap or 350 potatoes.
    if (decision == 0) ReinforceCapital({.infantry = 150});
    if (decision == 1) AddDevelopmentCap(3);
    if (decision == 2) AddPlayerPotatoes(350);
  }
};

const EventFamily<BandOfInnovatorsEvent, InnovativeWaterImprovementsEvent, UtilityCompaniesComplainEvent,
                  InnovatorExplosionEvent, InnovatorBreakthroughEvent, FactoryComplainEvent, InnovatorsDepartEvent,
                  AsceticsEvent, CapitalGainsEvent, FreedomRingsEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
