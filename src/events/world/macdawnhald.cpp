// The visits of the deity MacDawnhald. Each is a tree of one node, whose answer arms the next.
#include "notifications/api/event_effects.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// A fraction, handed to AddSacrificePercentage by each of the three boons when the player accepts.
constexpr double kPriceOfABoon = 0.1;
// These are names of trees, not titles of events: each ends in "Event", which the titles below
// lack. Grace is not among them, so the draw never leads back to it.
constexpr std::array kVisits = {"MacDawnhald's Fortitude Event", "MacDawnhald's Strength Event",
                                "MacDawnhald's Vision Event"};

class MacDawnhaldDecisionClassBasis : public FollowUpEvent {
 protected:
  explicit MacDawnhaldDecisionClassBasis(std::string title) : FollowUpEvent(std::move(title), 20) {}
  // The draw keeps no memory of earlier visits, so the same one may come twice in a row.
  static void AddNextMacDawnhaldEvent() { ArmTree(Random::Pick(kVisits)); }
};

struct MacDawnhaldGraceEvent : MacDawnhaldDecisionClassBasis {
  MacDawnhaldGraceEvent() : MacDawnhaldDecisionClassBasis("MacDawnhald's Grace") {}
  void NotificationResult(int decision) override {
    if (decision == 0) AddExtraSacrifice(100);
    if (decision == 1) AddDevelopmentCap(-3);
    // Answer 2 is the one way to stop the visits: it costs nothing and arms nothing. Answers 0 and
    // 1 pay their price and go on.
    if (decision != 2) AddNextMacDawnhaldEvent();
  }
};

struct MacDawnhaldFortitudeEvent : MacDawnhaldDecisionClassBasis {
  MacDawnhaldFortitudeEvent() : MacDawnhaldDecisionClassBasis("MacDawnhald's Fortitude") {}
  void NotificationResult(int decision) override {
    if (decision == 0) {
      AddSacrificePercentage(kPriceOfABoon);
      // The bonus is a fraction, so accepting gives 8 % health to the player's troops.
      GetData<FactionOverarchingData>().addAllHealth(Factions::Russet, 0.08);
    }
    // Outside the test on purpose of the chain: a refusal saves the price but still arms another
    // visit.
    AddNextMacDawnhaldEvent();
  }
};

struct MacDawnhaldStrengthEvent : MacDawnhaldDecisionClassBasis {
  MacDawnhaldStrengthEvent() : MacDawnhaldDecisionClassBasis("MacDawnhald's Strength") {}
  void NotificationResult(int decision) override {
    if (decision == 0) {
      AddSacrificePercentage(kPriceOfABoon);
      GetData<FactionOverarchingData>().addAllAttack(Factions::Russet, 0.08);
    }
    AddNextMacDawnhaldEvent();
  }
};

struct MacDawnhaldVisionEvent : MacDawnhaldDecisionClassBasis {
  MacDawnhaldVisionEvent() : MacDawnhaldDecisionClassBasis("MacDawnhald's Vision") {}
  void NotificationResult(int decision) override {
    if (decision == 0) {
      AddSacrificePercentage(kPriceOfABoon);
      // Gives as much as answer 1 to Grace takes away, so one of each leaves the development cap
      // where it was.
      AddDevelopmentCap(3);
    }
    AddNextMacDawnhaldEvent();
  }
};

const EventFamily<MacDawnhaldGraceEvent, MacDawnhaldFortitudeEvent, MacDawnhaldStrengthEvent, MacDawnhaldVisionEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
