// What the Yellows make of the player's hoard, and what the Reds make of the Yellows.
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

// Shared by two events, so both become due at the same hoard; exactly 600000 counts.
constexpr int kThreateningHoard = 600000;

// Adds one amount for each original faction but Russet; a negative amount calms them. The amount
// is captured by reference, which is sound because it is used only while the walk runs, before
// this function returns.
void AddAttackDesireToAll(int amount) {
  FactionTable().ForEachNonRussetOriginalFaction(
      [&](Factions, FactionData& faction) { faction.attackRussetBonusProbability += amount; });
}

// The wording depends on whether Yellow is the player's rival, the effect doesn't. Both texts
// spell out the 100 that YellowsAskforFinancialSupportEvent subtracts, so a change to that number
// must be made here too.
std::string YellowThanks() {
  if (PlayerRival() == Factions::Yellow) {
    return "To be truthful, we had an intern send you this message. No one actually thought you would respond. Either "
           "way, thank you. We will neverforget this. <color=green>-100 Attack Desire</color>";
  }
  return "This is truely a wonderful surprise! You are such a helpful, helpful potato! We will never forget this. "
         "<color=green>-100 Attack Desire</color>";
}

struct YellowsAskforFinancialSupportEvent : DecisionClassBasisMethods {
  YellowsAskforFinancialSupportEvent() : DecisionClassBasisMethods("Yellows Request Financial Support") {}
  bool IsDue() override {
    // Yellow must own less than a tenth of the player's hoard: against 400000 potatoes, 39999
    // qualifies and 40000 doesn't. Multiplying avoids the rounding of a division, and 10LL makes
    // the product at least 64 bits wide, since ten times a large count could overflow a 32-bit
    // int.
    return PlayerPotatoCount() >= 400000 && FactionOf(Factions::Yellow).Potatoes * 10LL < PlayerPotatoCount();
  }
  void NotificationResult(int decision) override {
    if (decision != 0) return;
    // Half of the smallest hoard at which the request can come, so at 400000 the player keeps
    // 200000.
    AddPlayerPotatoes(-200000);
    AddSalt(Factions::Yellow, -1000);
    Speak(Factions::Yellow, {.message = YellowThanks(), .mood = "happy"});
    // Touches Yellow alone, unlike AddAttackDesireToAll, which the threats use.
    FactionOf(Factions::Yellow).attackRussetBonusProbability -= 100;
  }
};

struct AggressiveEconomicThreatEvent : DecisionClassBasisMethods {
  AggressiveEconomicThreatEvent() : DecisionClassBasisMethods("Aggressive Economic Threat") {}
  bool IsDue() override { return PlayerPotatoCount() >= kThreateningHoard; }
  void NotificationResult(int) override { AddAttackDesireToAll(60); }
};

struct MajorEconomicThreatEvent : DecisionClassBasisMethods {
  MajorEconomicThreatEvent() : DecisionClassBasisMethods("Major Economic Threat") {}
  bool IsDue() override { return PlayerPotatoCount() >= kThreateningHoard; }
  // Has the same condition as AggressiveEconomicThreatEvent but no cost of its own; the rise in
  // attack desire comes from that event.
  void NotificationResult(int) override {}
};

struct YellowsSmoothItOverEvent : FollowUpEvent {
  YellowsSmoothItOverEvent() : FollowUpEvent("Yellows Smooth it Over", 20) {}
  // Even the smoothed-over outcome raises the desire to attack, by 25 against the 60 of the open
  // threat.
  void NotificationResult(int) override { AddAttackDesireToAll(25); }
};

struct YellowEconomicProposal : FollowUpEvent {
  YellowEconomicProposal() : FollowUpEvent("Yellow Economic Proposal", 20) {}
  void NotificationResult(int decision) override {
    // Refusing leaves the sacrifice, the attack desire and the modifiers as they were.
    if (decision != 0) return;
    AddSacrificePercentage(100);  // a hundred times the base, as the option warns
    AddAttackDesireToAll(-15);
    // Lowers SaltinessGain by 1 through a named modifier, while the 15 above is subtracted once
    // and directly.
    AddModifierToAll("Economic Benefits", ModifierImages::YellowIcon, {{FactionModifierEffects::SaltinessGain, -1}});
  }
};

struct UnlimitedResources : DecisionClassBasisMethods {
  UnlimitedResources() : DecisionClassBasisMethods("Unlimited Resources") {}
  // Adds a further 25 at a higher mark than the two threats, which at this hoard already meet
  // their own test.
  bool IsDue() override { return PlayerPotatoCount() >= 850000; }
  void NotificationResult(int) override { AddAttackDesireToAll(25); }
};

struct RawVeggiesDecision : DecisionClassBasisMethods {
  RawVeggiesDecision() : DecisionClassBasisMethods("Raw Veggies", {StageTag::None, PulseTag::Sec, 0.02}) {}
  // The player must lean towards Red, and day 50 is the first that counts.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayerAlignment() == Factions::Red && Day() >= 50; }
  void NotificationResult(int decision) override {
    if (decision == 0) {
      AddAlignment(-10);
    } else {
      // The else covers decision 1 and all higher ones: 1 gives 5 alignment and 10 salt with
      // Yellow, anything above gives 20 of each.
      AddAlignment(decision == 1 ? 5 : 20);
      AddSalt(Factions::Yellow, decision == 1 ? 10 : 20);
    }
  }
};

struct YellowsDeliciousDecision : FollowUpEvent {
  YellowsDeliciousDecision() : FollowUpEvent("Yellows Delicious", 30) {}
  void NotificationResult(int decision) override {
    // Either 3 happiness lost or 5 alignment gained; another answer does nothing.
    if (decision == 0) AddHappiness(-3);
    if (decision == 1) AddAlignment(5);
  }
};

struct RawYellowAddictionDecision : FollowUpEvent {
  RawYellowAddictionDecision() : FollowUpEvent("Raw Yellow Addiction", 60) {}
  // Comes with any answer, since the decision isn't read.
  void NotificationResult(int) override { AddExtraSacrifice(15); }
};

const EventFamily<YellowsAskforFinancialSupportEvent, AggressiveEconomicThreatEvent, MajorEconomicThreatEvent,
                  YellowsSmoothItOverEvent, YellowEconomicProposal, UnlimitedResources, RawVeggiesDecision,
                  YellowsDeliciousDecision, RawYellowAddictionDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
