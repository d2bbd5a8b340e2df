// Single strokes of luck.
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

struct PollenFestivalEvent : DecisionClassBasisMethods {
  PollenFestivalEvent() : DecisionClassBasisMethods("Pollen Festivals", {StageTag::Mid, PulseTag::Sec10, 1}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Given before the answer is looked at, so every choice earns the 8 percent: 1000 potatoes
    // become 1080. Decision 0 adds happiness on top.
    AddShareOfPlayerPotatoes(0.08);
    if (decision == 0) AddHappiness(5);
  }
};

struct SurfaceMetalsEvent : DecisionClassBasisMethods {
  SurfaceMetalsEvent() : DecisionClassBasisMethods("Surface Metals", {StageTag::Early, PulseTag::Sec, 0.5}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // The else takes in every answer but 0, so the player always gets one of the two gains.
    if (decision == 0) {
      ReinforceCapital({.infantry = 75});
    } else {
      AddDevelopmentCap(2);
    }
  }
};

struct SurplusChurchTaxesEvent : DecisionClassBasisMethods {
  SurplusChurchTaxesEvent() : DecisionClassBasisMethods("Surplus Church Taxes", {StageTag::Mid, PulseTag::None, 1}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      // Grows with the hoard: 3 percent is 30 of 1000 potatoes but 3000 of 100000. The other
      // answer is worth the same to rich and poor.
      AddShareOfPlayerPotatoes(0.03);
    } else {
      AddDevelopmentCap(1);
    }
  }
};

struct TradeBoomingEvent : DecisionClassBasisMethods {
  TradeBoomingEvent() : DecisionClassBasisMethods("Trade is Booming!", {StageTag::None, PulseTag::Sec10, 1}) {}
  // Trade can boom only once the blight flag is set in the world data.
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && GetData<WorldData>().blightFired; }
  void NotificationResult(int) override {
    ResetPulse();
    FactionTable().ForEachOriginalFaction([](Factions faction, FactionData& data) {
      // The walk includes Russet, which is why the faction is compared here: Russet gets 1500 and
      // each other one 1000. The raised blight gain falls on all of them alike.
      data.Potatoes += faction == Factions::Russet ? 1500 : 1000;
      data.blightGainModifier += 1;
    });
  }
};

const EventFamily<PollenFestivalEvent, SurfaceMetalsEvent, SurplusChurchTaxesEvent, TradeBoomingEvent> kEvents;

}  // namespace
}  // namespace Kolvane
