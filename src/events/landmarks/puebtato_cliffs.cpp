// The natives of the Puebtato cliffs, and the contest of generosity that helping them sets off.
#include "core/api/extension_methods.h"
#include "events/landmarks/landmark_event.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"
#include "notifications/api/dialogue.h"
#include "online/api/achievements.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

// The player and each backer pay this same sum for one kBacking of troops. If all three
// contribute, the cliffs receive it three times, 450, 300 and 240 in all.
constexpr int kBackingPrice = 1000;
constexpr TroopChange kBacking = {150, 100, 80};

Ref<Hex_Info> GetPuebtatoLand() { return LandmarkProvince("Puebtato Cliffs"); }

// Sets the cliffs up as an independent city. They leave the player's hands, can't be colonized,
// and get defensive modifiers and an army whose Gen is copied from the capital's.
void MakeSovereign(Hex_Info& cliffs) {
  cliffs.FactionChange(Factions::NoFaction);
  AddProvinceModifier(cliffs, "Soveriegn", ModifierImages::Expansion, {{NoColonize, 1}, {SpyDefense, 300}});
  AddProvinceModifier(cliffs, "Puebtato Civilization", ModifierImages::Cultured,
                      {{RangeAPDefend, 1}, {RangeHPAttack, 1}});
  cliffs.ChangeArmy(TroopCounts{150, 250, 0}, false);
  cliffs.setMilitaryGen(CapitalProvince().army()->Gen);
  cliffs.SetCity(true);
}

// Doesn't check that the backer can afford it, so callers must do so first: 2000 or 3500 for the
// Fingerlings, 2500 for the rival. An empty cliffs reference skips only the troops.
void MatchBacking(Factions backer, const Ref<Hex_Info>& cliffs) {
  FactionOf(backer).Potatoes -= kBackingPrice;
  if (cliffs) Reinforce(*cliffs, kBacking);
}

bool WouldSpiteTheReds(Factions faction) {
  // The Fingerlings have already paid by this point, so they mustn't be picked a second time. The
  // test for original factions comes before any lookup of the faction's data.
  if (faction == Factions::Fingerling || !Extension_Methods::OriginalNonPlayerFactions(faction)) return false;
  return FactionOf(faction).Rival == Factions::Red && FactionOf(faction).Potatoes >= 2500;
}

void RivalOfTheRedsJoinsIn(const Ref<Hex_Info>& cliffs) {
  const std::vector<Factions>& factions = FactionTable().Keys();
  // Takes the first match in the table's key order, so at most one rival joins even if several
  // qualify. With none, the contest ends quietly, without the achievement.
  const auto rival = std::ranges::find_if(factions, WouldSpiteTheReds);
  if (rival == factions.end()) return;
  AddSalt(*rival, -10);
  MatchBacking(*rival, cliffs);
  HaveWords(*rival,
            {.message = "That was hilarious! There's a reason why we rival the reds: to humor them! Tell you what, "
                        "we'll match your backing too! <color=green>-10 Salt</color>",
             .mood = "happy",
             .reply = "This is getting out of hand.",
             .lastWord = "We don't have hands!"});
  UnlockAchievement("Prime Pueblo");
}

// The middle of the chain: the Fingerlings pay, the Reds take offence with 10 salt, and that in
// turn draws in a rival of the Reds. It is reached only once the Fingerlings' potatoes have been
// checked.
void FingerlingsJoinIn(const Ref<Hex_Info>& cliffs) {
  MatchBacking(Factions::Fingerling, cliffs);
  Speak(Factions::Red, {.message = "Are you kidding me? Your little generosity party means nothing, and merely "
                                   "exemplifies your weakness of mind. <color=red>+10 Salt</color>",
                        .mood = "angry"});
  AddSalt(Factions::Red, 10);
  RivalOfTheRedsJoinsIn(cliffs);
}

void ChallengeFingerlings(const Ref<Hex_Info>& cliffs) {
  // A challenge needs a richer faction than flattery does. With 3000 potatoes the Fingerlings
  // refuse here, but would pay up in FlatterFingerlings, where 2000 is enough.
  if (FactionOf(Factions::Fingerling).Potatoes < 3500) {
    AnswerWith("We would, but we're lacking a few potatoes on our end. Perhaps another day.");
    return;
  }
  AnswerWith("Perhaps we should! We will match your contribution to the Puebtato Cliffs. <color=green>-5 Salt</color>");
  AddSalt(Factions::Fingerling, -5);
  FingerlingsJoinIn(cliffs);
}

void FlatterFingerlings(const Ref<Hex_Info>& cliffs) {
  // Given before the means are checked, so kind words earn the 20 alignment even when the
  // Fingerlings can't contribute.
  AddAlignment(20);
  if (FactionOf(Factions::Fingerling).Potatoes < 2000) {
    AnswerWith(
        "Such kind words! I wish we had the resources to contribute as generously as you did. <color=green>+20 "
        "Alignment</color>");
    return;
  }
  AnswerWith(
      "Ah ha! Very good! In fact, we will match your contribution to the Puebtato Cliffs! <color=green>+20 "
      "Alignment</color>");
  FingerlingsJoinIn(cliffs);
}

void FingerlingsCommend(const Ref<Hex_Info>& cliffs) {
  std::vector<std::string> replies = {"Maybe you should help them too."};
  // The second reply is offered only to a player aligned with the Fingerlings. That is why
  // FlatterFingerlings can add alignment without checking whose it is.
  if (PlayerAlignment() == Factions::Fingerling) replies.push_back("Just doing to do what the fingerlings would do.");
  AddSalt(Factions::Fingerling, -25);
  // The callback keeps its own copy of the reference to the cliffs, as the reply decides whether
  // more troops are sent there.
  Speak(Factions::Fingerling,
        {.message = "It was very noble of you to help the people of the Puebtato cliffs. We fingerlings commend you. "
                    "<color=green>-25 Salt</color>",
         .mood = "happy",
         .replies = replies,
         .onReply = [cliffs](int reply) { reply == 0 ? ChallengeFingerlings(cliffs) : FlatterFingerlings(cliffs); }});
}

struct PuebtatoCliffsEvent : LandmarkEvent {
  PuebtatoCliffsEvent() : LandmarkEvent("Puebtato Natives", 15) {}
};

struct PuebtatoRequestEvent : LandmarkEvent {
  PuebtatoRequestEvent() : LandmarkEvent("Puebtato Request", 15) {}
  void NotificationResult(int decision) override {
    // The third choice turns the natives away, the second only frees them, and the first frees
    // them and pays as well. The early returns rely on this order.
    if (decision == 2) return;
    const Ref<Hex_Info> cliffs = GetPuebtatoLand();
    if (cliffs) MakeSovereign(*cliffs);
    if (decision == 1) return;
    AddSafePlayerPotatoes(-kBackingPrice);
    // Comes after MakeSovereign, so the troops go to a province that is already independent.
    if (cliffs) Reinforce(*cliffs, kBacking);
    // Called even when the cliffs can't be found, so the contest still plays out, only without
    // troops.
    FingerlingsCommend(cliffs);
  }
};

struct PuebtatoDieEvent : LandmarkEvent {
  PuebtatoDieEvent() : LandmarkEvent("Puebtato Natives Dead", 15) {}
  // There is no choice to soften this: 8 happiness is lost and the capital gives up 100 infantry.
  void NotificationResult(int) override {
    AddHappiness(-8);
    ReinforceCapital({.infantry = -100});
  }
};

struct PuebtatoGiftEvent : LandmarkEvent {
  PuebtatoGiftEvent() : LandmarkEvent("Puebtato Gift", 30) {}
  void NotificationResult(int) override { AddHappiness(12); }
};

const EventFamily<PuebtatoCliffsEvent, PuebtatoRequestEvent, PuebtatoDieEvent, PuebtatoGiftEvent> kEvents;

}  // namespace
}  // namespace Kolvane
