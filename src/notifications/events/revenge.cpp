// The incident that begins the Russets' revenge, and what comes of it.

#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

struct RussetRevengeEvent : DecisionClassBasisMethods {
  RussetRevengeEvent() : DecisionClassBasisMethods("Cries for Vengeance") {}
  // Stays true after day 120, so the incident can still come later than that day.
  bool IsDue() override { return Day() >= 120; }
  void NotificationResult(int decision) override {
    // Only the first answer begins the revenge; any other has no effect here.
    if (decision == 0) StartSpecialEvent(SpecialEventTypes::RussetRevenge);
  }
};

struct VengefulZealDecision : FollowUpEvent {
  VengefulZealDecision() : FollowUpEvent("Vengeful Zeal", 60) {}
  void NotificationResult(int) override {
    HappinessData& mood = GetData<HappinessData>();
    // The expansion penalty is wiped out, whereas the loss is added to: a value of 2 becomes 7.
    mood.aggressiveExpansion = 0;
    mood.aggressiveExpansionLoss += 5;
    AddPlayerModifier("Vengeful Zeal", ModifierImages::Hate, {{AllAP, 0.25}, {AllHP, 0.25}});
  }
};

// The modifier cuts both ways, as it raises saltiness gain and also attack, by 0.1.
struct ZealStrikesFearDecision : FollowUpEvent {
  ZealStrikesFearDecision() : FollowUpEvent("Russet Zeal Strikes Fear", 45) {}
  void NotificationResult(int) override {
    AddModifierToAll("Fear of Russets", ModifierImages::Hate, {{SaltinessGain, 1}, {AllAP, 0.1}});
  }
};

struct MassSacrificeDecision : FollowUpEvent {
  MassSacrificeDecision() : FollowUpEvent("Mass Sacrifice", 120) {}
  void NotificationResult(int decision) override {
    // Refusing returns before RevengeData is read. It has to exist by the time the player accepts.
    if (decision != 0) return AddHappiness(-5);
    RevengeRussetData& revenge = *GetData<NotificationSaveData>().RevengeData;
    revenge.extraSacrificeGained += 50;
    // Taken by reference, so that the stored values change: each entry rises by 8, from 40 to 48
    // for example.
    for (int& progress : revenge.subjugationProgress) progress += 8;
    AddSacrificePercentage(0.5);
  }
};

const EventFamily<RussetRevengeEvent, VengefulZealDecision, ZealStrikesFearDecision, MassSacrificeDecision> kEvents;

}  // namespace
}  // namespace Kolvane
