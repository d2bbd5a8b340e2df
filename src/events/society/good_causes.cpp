// The peace corps, recycling, and the natives whom the colonists meet.
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

struct PeaceCorpsDecision : DecisionClassBasisMethods {
  PeaceCorpsDecision() : DecisionClassBasisMethods("New Peace Corps", {StageTag::End, PulseTag::Sec, 0.75}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // One benefit for each answer: less salt everywhere, 175 ranged troops at the capital, or
    // happiness.
    if (decision == 0) AddSaltToAll(-10);
    if (decision == 1) ReinforceCapital({.ranged = 175});
    if (decision == 2) AddHappiness(8);
  }
};

struct PeaceCorpScandalEvent : FollowUpEvent {
  PeaceCorpScandalEvent() : FollowUpEvent("Peace Corps Scandal", 90, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      // Sets the value where AddSaltToAll adds to it: Yellow ends at 10 whether it stood at 80 or
      // at 0.
      FactionOf(Factions::Yellow).SetSaltiness(10);
      // Written into the shared military data with no modifier behind it, so it stays until
      // something changes the field again.
      GetData<MilitaryData>().looting += 25;
    } else if (decision == 1) {
      AddHappiness(-5);
      AddSaltToAll(-5);
    }
  }
};

struct RecyclingInitiativeEvent : DecisionClassBasisMethods {
  RecyclingInitiativeEvent() : DecisionClassBasisMethods("Recycling Initiative", {StageTag::Mid, PulseTag::Sec, 0.2}) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) {
      // A lasting rise of the rate. Every answer but 0 falls to the other branch and trades 3 of
      // the development cap for 500 potatoes.
      GetData<BuildingData>().exploitDevelopmentRate += 150;
    } else {
      AddPlayerPotatoes(500);
      AddDevelopmentCap(-3);
    }
  }
};

struct NativesWaryDecision : DecisionClassBasisMethods {
  NativesWaryDecision() : DecisionClassBasisMethods("Natives Wary", {StageTag::Early, PulseTag::Sec, 1}) {}
  bool IsDue() override {
    // Open from day 6 to day 19, and only while there isn't a single builder; with one builder the
    // event waits, even if the pulse allows it.
    return ProbabilityPulseTimeAllowed() && GetData<BuildingData>().builders == 0 && Day() >= 6 && Day() < 20;
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Decisions 0 and 1 have no effect here beyond the reset pulse. Only decision 2 trades 5
    // happiness for 10 potatoes.
    if (decision != 2) return;
    AddHappiness(-5);
    AddPlayerPotatoes(10);
  }
};

struct NativesAcknowledgedDecision : FollowUpEvent {
  NativesAcknowledgedDecision() : FollowUpEvent("Natives Acknowledged", 15, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Acknowledging costs 20 of the force limit and raises the development cap by 3; decision 1
    // costs 8 happiness instead. A third answer would change nothing.
    if (decision == 0) {
      AddForceLimit(-20);
      AddDevelopmentCap(3);
    } else if (decision == 1) {
      AddHappiness(-8);
    }
  }
};

struct NativesRemovedDecision : FollowUpEvent {
  NativesRemovedDecision() : FollowUpEvent("Natives Removed", 15, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // Applied whatever the answer: 10 happiness lost for 20 potatoes, twice the stakes of decision
    // 2 in NativesWaryDecision.
    AddHappiness(-10);
    AddPlayerPotatoes(20);
  }
};

const EventFamily<PeaceCorpsDecision, PeaceCorpScandalEvent, RecyclingInitiativeEvent, NativesWaryDecision,
                  NativesAcknowledgedDecision, NativesRemovedDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
