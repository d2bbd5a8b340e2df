// The road to the contest over the Magna Kartoffel.

#include "core/api/mode_information.h"
#include "notifications/api/event_effects.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

// Both limits are inclusive: research level 50 passes and 49 does not, and a stock exactly at the
// requirement is enough.
bool CanAffordIdeas(Factions faction) {
  return FactionOf(faction).researchLevel >= 50 &&
         FactionOf(faction).Potatoes >= MAGNA_KARTOFFEL_START_POTATO_REQUIREMENT;
}

struct WhispersOfFreedomDecision : DecisionClassBasisMethods {
  WhispersOfFreedomDecision() : DecisionClassBasisMethods("Whispers of Freedoms") {}
  // Possible from day 35 on, outside tournaments. One of the two factions meeting both limits is
  // enough; they cannot share them between them.
  bool IsDue() override {
    return Day() > 34 && CampaignMode() != GameModes::Tournament &&
           (CanAffordIdeas(Factions::Yellow) || CanAffordIdeas(Factions::Fingerling));
  }
};

struct MagnaKartoffelDecision : FollowUpEvent {
  MagnaKartoffelDecision() : FollowUpEvent("The Magna Kartoffel", 60) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // The vote starts whatever the answer. The flag is true for the first answer and false for any
    // other.
    StartMagnaKartoffelVote(decision == 0);
  }
};

const EventFamily<WhispersOfFreedomDecision, MagnaKartoffelDecision> kEvents;

}  // namespace
}  // namespace Kolvane
