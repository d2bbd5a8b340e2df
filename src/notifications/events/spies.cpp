// The two stories that intatergence research brings.

#include "ai/api/intatergence_data.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// ---- The assassins of Ghul

struct GhulAppearsEvent : FollowUpEvent {
  GhulAppearsEvent() : FollowUpEvent("Ghul's Appearance", 20, PulseTag::Sec) {}
  // The spy is lost whatever the answer. Answer 0 then scales the player's potatoes by 0.5 and
  // answer 1 by 0.8, so a stock of 1000 becomes 500 or 800; another number costs nothing beyond
  // the spy.
  void NotificationResult(int decision) override {
    ResetPulse();
    AddSpies(-1);
    if (decision == 0) ScalePlayerPotatoes(0.5);
    if (decision == 1) ScalePlayerPotatoes(0.8);
  }
};

struct GhulPleasedEvent : FollowUpEvent {
  GhulPleasedEvent() : FollowUpEvent("Ghul is Pleased", 40, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddRevoltProgressToAll(20);
  }
};

struct GhulRevolutionEvent : FollowUpEvent {
  GhulRevolutionEvent() : FollowUpEvent("Assassin's Revolution", 40, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddModifierToAll("Mash Al' Ghul", ModifierImages::Rebellion, {{RebellionSizePercent, 0.7}});
  }
};

struct MashAlGhulPositiveEvent : FollowUpEvent {
  MashAlGhulPositiveEvent() : FollowUpEvent("Mash Al' Ghul", 20, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision == 0) AddSpies(2);
    // Writes to the stored value itself, so the bonus adds up if this answer is given again: 15
    // becomes 25, then 35.
    if (decision == 1) GetData<IntatergenceData>().assassinationChance += 10;
  }
};

// ---- The spy in love

// Every other province of a small realm. In a larger one a quarter, drawn at random, so that one may be hit twice.
ProvinceList PickSabotageTargets() {
  // The realm size at which the way of choosing changes. Nine provinces give indexes 0, 2, 4, 6
  // and 8, so five targets; ten give 10 / 4, so two draws. An empty realm takes the first way and
  // yields an empty list, which keeps Random::Pick from drawing out of nothing.
  constexpr int kLargeRealm = 10;
  const ProvinceList land = LandOf(Factions::Russet);
  ProvinceList targets;
  if (Count(land) < kLargeRealm) {
    for (int index = 0; index < Count(land); index += 2) targets.push_back(land[index]);
  } else {
    while (Count(targets) < Count(land) / 4) targets.push_back(Random::Pick(land));
  }
  return targets;
}

struct SpyTatoesInLoveEvent : DecisionClassBasisMethods {
  SpyTatoesInLoveEvent() : DecisionClassBasisMethods("Spytatoes in Love", {.pulse = PulseTag::Sec}) {}
  // Tests no day, stage or chance of its own: the event is due whenever it is asked.
  bool IsDue() override { return true; }
  void NotificationResult(int decision) override {
    ResetPulse();
    // The spy goes with either answer; only the happiness depends on the choice.
    GetData<IntatergenceData>().RemoveSpyTato();
    if (decision == 1) AddHappiness(4);
  }
};

struct TotReturnsEvent : FollowUpEvent {
  TotReturnsEvent() : FollowUpEvent("The Tot Returns", 120, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The list can name a province twice, and such a province gets the modifier call twice.
    for (const Ref<Hex_Info>& province : PickSabotageTargets()) {
      AddProvinceModifier(*province, "Sabotaged", ModifierImages::SpyGun, {{HexModifierEffects::DefendHP, -0.15}}, 20);
    }
  }
};

struct DetailsLeakedEvent : FollowUpEvent {
  DetailsLeakedEvent() : FollowUpEvent("Details Leaked", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // Raises each level relative to where it stands, so a faction at 3 goes to 8 and the gaps
    // between these factions stay as they were.
    FactionTable().ForEachNonRussetOriginalFaction(
        [](Factions, FactionData& data) { data.SetResearchLevel(data.ResearchLevel() + 5); });
  }
};

struct AngryTotEvent : FollowUpEvent {
  AngryTotEvent() : FollowUpEvent("Angry Tot", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    AddSpies(1);
  }
};

const EventFamily<GhulAppearsEvent, GhulPleasedEvent, GhulRevolutionEvent, MashAlGhulPositiveEvent,
                  SpyTatoesInLoveEvent, TotReturnsEvent, DetailsLeakedEvent, AngryTotEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
