// What military research stirs up at home: broken families and the old gods.
#include "ai/api/intatergence_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// Keeps one name and one picture for all three gifts, so that they differ only in effect and
// amount. The amount is passed on as it stands and must suit the scale of the chosen effect.
void AnswerTheCalling(FactionModifierEffects gift, double amount) {
  AddPlayerModifier("Ancient Calling", ModifierImages::Legendary, {{gift, amount}});
}

struct BrokenFamiliesDecision : DecisionClassBasisMethods {
  BrokenFamiliesDecision() : DecisionClassBasisMethods("Broken Families") {}
  // Sets no condition of its own, neither day nor chance nor pulse: it is due whenever it is
  // asked, so the timing rests wholly with whoever asks.
  bool IsDue() override { return true; }
  void NotificationResult(int) override { AddHappiness(-8); }
};

struct PotatoPetitionDecision : FollowUpEvent {
  PotatoPetitionDecision() : FollowUpEvent("Potato Petitions", 100) {}
  void NotificationResult(int decision) override {
    // Refusal has no free way out among these two: 25 happiness at once, or 0.15 less AllAP
    // through a modifier.
    if (decision == 0) AddHappiness(-25);
    if (decision == 1) AddPlayerModifier("Potato Petitions", ModifierImages::Astray, {{AllAP, -0.15}});
  }
};

struct ImperialismDecision : DecisionClassBasisMethods {
  ImperialismDecision() : DecisionClassBasisMethods("Imperialism") {}
  // Depends on one flag in the military data, with no chance involved.
  bool IsDue() override { return GetData<MilitaryData>().ImperialismActive; }
  void NotificationResult(int decision) override {
    if (decision == 0) AddPlayerModifier("Imperialism", ModifierImages::Expansion, {{AllAP, 0.2}});
  }
};

struct AntiWarPropagandaDecision : FollowUpEvent {
  AntiWarPropagandaDecision() : FollowUpEvent("Anti-War Propaganda", 120) {}
  // The empty body replaces the base class's handling, so an answer does nothing at all. Deleting
  // the override would bring that handling back.
  void NotificationResult(int) override {}
};

struct SpyKilledDecision : FollowUpEvent {
  SpyKilledDecision() : FollowUpEvent("Spy Killed", 60) {}
  void NotificationResult(int) override {
    // Held by reference, so that both changes reach the shared data and not a copy.
    IntatergenceData& spies = GetData<IntatergenceData>();
    spies.SetSpyTatoCount(spies.SpyTatoCount() - 1);
    // The ceiling falls with the count: 3 spies out of 5 become 2 out of 4. Lowering the count
    // alone would leave the lost spy's place open.
    --spies.spyTatoMax;
  }
};

struct GunPlowderPlotDecision : FollowUpEvent {
  GunPlowderPlotDecision() : FollowUpEvent("Gunplowder Plot!", 60) {}
  // Wipes out the artillery however large it was and leaves the other troops alone. The army is
  // used without a test, so the capital must have one.
  void NotificationResult(int) override { CapitalProvince().army()->SetArtillery(0); }
};

struct PlotUnearthedDecision : FollowUpEvent {
  PlotUnearthedDecision() : FollowUpEvent("Plot Unearthed!", 45) {}
  void NotificationResult(int) override {}
};

struct OldGodsDecision : DecisionClassBasisMethods {
  OldGodsDecision() : DecisionClassBasisMethods("Old Gods") {}
  bool IsDue() override { return true; }
  void NotificationResult(int decision) override {
    // Only decision 1 brings happiness; the others pass without effect here.
    if (decision == 1) AddHappiness(15);
  }
};

struct AncientCallingDecision : FollowUpEvent {
  AncientCallingDecision() : FollowUpEvent("Ancient Calling", 60) {}
  void NotificationResult(int decision) override {
    // At most one gift is given, since the decision matches one of the numbers or none.
    if (decision == 0) AnswerTheCalling(AllHP, 0.12);
    if (decision == 1) AnswerTheCalling(DevelopmentEfficiency, 0.2);
    if (decision == 2) AnswerTheCalling(HappinessGain, 2);
  }
};

const EventFamily<BrokenFamiliesDecision, PotatoPetitionDecision, ImperialismDecision, AntiWarPropagandaDecision,
                  SpyKilledDecision, GunPlowderPlotDecision, PlotUnearthedDecision, OldGodsDecision,
                  AncientCallingDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
