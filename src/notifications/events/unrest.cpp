// Trouble at home: runaways, a rotten fort, agitators and the farmers.

#include <algorithm>

#include "construction/api/building_types.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "platform/base/random.h"
#include "research/api/research_data.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// ---- The breakout

struct BreakoutDecisionClass : DecisionClassBasisMethods {
  BreakoutDecisionClass() : DecisionClassBasisMethods("BREAKOUT!", {.pulse = PulseTag::Sec40, .probability = 0.6}) {}
  // Both tests must hold, and the day test is strict: day 8 is too early, day 9 is the first
  // possible one.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && Day() > 8; }
  void NotificationResult(int) override {
    ResetPulse();
    // Takes a quarter of the stock, whatever its size: 400 potatoes become 300.
    ScalePlayerPotatoes(0.75);
  }
};

struct TRAAAAPDecisionEnd : FollowUpEvent {
  TRAAAAPDecisionEnd() : FollowUpEvent("TRAAAP!", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // A negative reinforcement: it takes 50 infantry away from the capital through the same call
    // that would add them.
    ReinforceCapital({.infantry = -50});
  }
};

struct EscapistsFoundDecision : FollowUpEvent {
  EscapistsFoundDecision() : FollowUpEvent("Escapists Found", 10, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddPlayerPotatoes(300);
  }
};

struct EscapistPanicDecisionEnd : FollowUpEvent {
  EscapistPanicDecisionEnd() : FollowUpEvent("Escapist Panic", 5, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddPlayerPotatoes(100);
  }
};

struct EscapistTalkDecisionEnd : FollowUpEvent {
  EscapistTalkDecisionEnd() : FollowUpEvent("Escapists Talk", 5) {}
  // The second test is the exact opposite of the first, so one of the two rewards is always paid:
  // a spy for 0, 300 potatoes for any other answer.
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddSpies(1);
    if (decision != 0) AddPlayerPotatoes(300);
  }
};

// ---- The collapsing fort

struct Collapsing_Fort_Event : DecisionClassBasisMethods {
  Collapsing_Fort_Event() : DecisionClassBasisMethods("Collapsing Fort", {StageTag::Mid, PulseTag::Sec10, 7}) {}
  // More than one fort is required, so a realm with a single fort does not get this event; two are
  // enough.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && FactionOf(Factions::Russet).BuildingCount.Forts > 1; }
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddDevelopmentCap(-5);
  }
};

struct FortDestroyedEventEnd : FollowUpEvent {
  FortDestroyedEventEnd() : FollowUpEvent("Fort Destroyed", 10, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) {
      // Removes the first fortress in the order of the land list and leaves the method at once, so
      // one event costs one fort at most and the loop does not go on after the province has
      // changed. Without a fortress nothing happens.
      if (IsBuildingOf(BuildingFamily::Fortress, province->building())) return province->TryRemoveBuilding();
    }
  }
};

// ---- The socialists

struct DarnedSocialistsDecision : DecisionClassBasisMethods {
  DarnedSocialistsDecision()
      : DecisionClassBasisMethods("Socialists!", {.pulse = PulseTag::Sec, .probability = 0.16}) {}
  // The count must exceed 15, so the sixteenth technology opens the way for this event.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && GetData<ResearchData>().sTechs > 15; }
  void NotificationResult(int) override {
    ResetPulse();
    AddRevoltProgressToAll(10);
  }
};

struct CapturedSocialistsDecision : FollowUpEvent {
  CapturedSocialistsDecision() : FollowUpEvent("Captured Socialists", 45, PulseTag::Sec) {}
  // Three answers, three separate rewards: potatoes scaled by 1.1 (500 become 550), 5 on the
  // development cap, or 50 on the force limit.
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) ScalePlayerPotatoes(1.1);
    if (decision == 1) AddDevelopmentCap(5);
    if (decision == 2) AddForceLimit(50);
  }
};

// ---- The farmers' union

bool TooManyFarmsFire() {
  const BuildingCountClass& levels = FactionOf(Factions::Russet).BuildingCount;
  return levels.Farms != 0 && levels.Forts + levels.RegimentCamps + levels.ResearchTowers < levels.Farms &&
         GetData<ResearchData>().sTechs > 9;
}

// Callers pass the loss as a positive number and the sign is turned here: 40 becomes a FarmGain of
// -40. A negative argument would therefore raise the gain. The three demands in this story share
// the modifier name and differ only in the amount.
void UnionizeFarmers(int potatoesPerHarvest) {
  AddPlayerModifier("Farmers Unionized", ModifierImages::Harvest, {{FarmGain, -1.0 * potatoesPerHarvest}});
}

// The people of any one province rise, even should they be Russets, but only in a realm that holds foreigners.
void StartUprising() {
  constexpr int kUprisingProgress = 150;
  const ProvinceList land = LandOf(Factions::Russet);
  const auto isForeign = [](const Ref<Hex_Info>& province) { return province->loyalty() != Factions::Russet; };
  // Also covers a realm without land: none_of is true for an empty list, so the method leaves
  // before Random::Pick needs a province.
  if (std::ranges::none_of(land, isForeign)) return;
  // The draw is over provinces, not factions, so a people with more provinces is more likely to
  // rise. If 6 of 8 provinces are loyal to Russet, the pick is Russet three times in four, and
  // this line and the next then set the same faction. Both assign the progress, so an earlier
  // value is replaced rather than added to.
  FactionOf(Random::Pick(land)->loyalty()).RevoltProgress = kUprisingProgress;
  FactionOf(Factions::Russet).RevoltProgress = kUprisingProgress;
}

struct Farmer_Surplus_Event : DecisionClassBasisMethods {
  Farmer_Surplus_Event() : DecisionClassBasisMethods("Farmer Surplus", {StageTag::Mid, PulseTag::Min}) {}
  // Joins the building test with the stage test of the pulse, not with the probability test that
  // the other starting events in this story file use.
  bool IsDue() override { return TooManyFarmsFire() && PulseStageAllowed(); }
};

struct FarmerDemandsDecision : FollowUpEvent {
  FarmerDemandsDecision() : FollowUpEvent("Farmer Demands", 60, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) UnionizeFarmers(40);
  }
};

struct FarmersMobilizeDecision : FollowUpEvent {
  FarmersMobilizeDecision() : FollowUpEvent("Farmers Mobilize", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) {
      // Compares by position in the Factions enumeration: only loyalties listed before Russet
      // qualify, so reordering that enumeration changes who gets salt. The salt is given per
      // province, so a faction with three loyal provinces here gets 2 three times, 6 in all.
      if (province->loyalty() < Factions::Russet) AddSalt(province->loyalty(), 2);
    }
  }
};

struct DemandsRenewedDecision : FollowUpEvent {
  DemandsRenewedDecision() : FollowUpEvent("Demands Renewed", 120, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) UnionizeFarmers(60);
  }
};

struct FarmersUltimatumDecision : FollowUpEvent {
  FarmersUltimatumDecision() : FollowUpEvent("Farmers Ultimatum", 120, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) UnionizeFarmers(70);
    // Any refusal leads here, not just answer 1. The uprising may still come to nothing, since
    // StartUprising does nothing in a realm without foreigners.
    if (decision != 0) StartUprising();
  }
};

const EventFamily<BreakoutDecisionClass, TRAAAAPDecisionEnd, EscapistsFoundDecision, EscapistPanicDecisionEnd,
                  EscapistTalkDecisionEnd, Collapsing_Fort_Event, FortDestroyedEventEnd, DarnedSocialistsDecision,
                  CapturedSocialistsDecision, Farmer_Surplus_Event, FarmerDemandsDecision, FarmersMobilizeDecision,
                  DemandsRenewedDecision, FarmersUltimatumDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
