// A Green warlord looks for a new master. Only a player who is aligned with the Greens can be it.

#include "core/api/extension_methods.h"
#include "core/api/periodic_rng.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr Factions kGreens = Factions::Green;

// Cities under attack don't count. Both the start of the story and the choice of the warlord's
// city use this list, but each builds it anew, so cities that were free at the start may be gone
// from it later.
ProvinceList GreenCitiesAtPeace() {
  return ProvincesWhere(LandOf(kGreens), [](const Hex_Info& land) { return land.city() && !land.beingAttacked(); });
}

// The warlord's city and the Green countryside around it. False when there is no such city.
bool WarlordJoins(Factions master) {
  const ProvinceList cities = GreenCitiesAtPeace();
  // Must come before front(), which needs a list that isn't empty. Nothing has changed yet at this
  // point, so false also tells the caller that the map is as it was.
  if (cities.empty()) return false;
  cities.front()->FactionChange(master);
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(*cities.front())) {
    // Other Green cities stay Green even when they lie next to this one, and land held by anyone
    // else is untouched. With three Green fields, one Green city and two Red fields around it, the
    // master gains the three fields along with the warlord's city.
    if (land->occupation() == kGreens && !land->city()) land->FactionChange(master);
  }
  return true;
}

// The desire is left to the caller because the price differs: 75 against a computer faction, but
// 30 against the player.
void GreensSwearRevenge(Factions master, int desire) {
  AddAttackDesire(kGreens, master, desire);
  AddFactionModifier(kGreens, "Green Civil War", ModifierImages::Rebellion,
                     {{FactionModifierEffects::IgnoreLastAttacked, 1}}, 5);
}

// Reply 2 leads here from both GreensReachOutDecision and RussetsGainGreenOfferDecision. It brings
// only this speech; no land, potatoes or points move.
void BetrayWarlord() {
  Speak(kGreens,
        {.message = "Thank you for letting me know. This information will be used strategically.", .mood = "HAPPY"});
}

// ---- The envoy

void StartEnding(std::string_view tree, const char* errorIfMissing) {
  // The tree is looked up by name first, so a name that doesn't match leaves an error in the log
  // and starts no ending.
  DecisionTrees::Find(tree) ? StartTree(tree) : Log::Error(errorIfMissing);
}

void StartInvolvedEnding() {
  StartEnding("Green Civil War End Event Tree", "The Green Civil War End Event could not be found!");
}

// Serves both the player who chose decision 0 and the one who sent an envoy without being aligned
// with the Greens.
void StartBystanderEnding() {
  StartEnding("Green Civil War No Russet Event End", "The Green Civil War No Russet Event End could not be found!");
}

void AnswerAlly(int reply) {
  // Only reply 0 costs potatoes and earns alignment. Replies 1 and 2 differ in nothing but the
  // leader's retort.
  if (reply == 0) {
    TransferPotatoes(Factions::Russet, kGreens, 1000);
    AddAlignment(10);
    AnswerWith("Thank you. I need them. <color=red>-1000 Potatoes, </color><color=green>+10 Alignment Points</color>");
  } else {
    AnswerWith(reply == 1 ? "You think I'm dense? You're going to conspire with my enemies. Leave!"
                          : "Let me guess, I'm the problem? You're just like the rest of them.");
  }
  // Sent after each of the three replies: once an aligned player has made contact, a rude answer
  // doesn't shut them out.
  Notify(
      "Whether the leader of the Greens like it or not, we're now part of the Greens' internal affairs. We will "
      "influence the course of their nation.",
      "Contending Russets", NotificationImages::Welp);
}

// Honesty pays with a rival: the second reply earns 10 rivalry points, while the offer of aid
// earns nothing.
void AnswerRival(int reply) {
  if (reply == 0) return AnswerWith("Liars. Leave.");
  AnswerWith("Bold, but honest. But you come with no army. You are weak. <color=green>+10 Rivalry Points</color>");
  AddRivalry(10);
}

// The reverse of AnswerRival: here the offer of aid is the reply that is rewarded, with 10 less
// salt. No potatoes are moved, because the Greens turn the offer down.
void AnswerStranger(int reply) {
  if (reply == 0) {
    AnswerWith(
        "A kind gesture, but unecessary. Potatoes will not fix the problem. Leave. <color=green>-10 Salt</color>");
    AddSalt(kGreens, -10);
  } else {
    AnswerWith(
        "Bold, but honest. You're wasting your time. No green will willingly follow you, regardless of their loyalty "
        "to me.");
  }
}

// The order of the replies is the order that AnswerAlly tests, with 0 as the gift of potatoes.
// Reordering the texts alone would attach the cost to the wrong answer.
void ChallengeAlly() {
  Speak(kGreens,
        {.message = "Hold, Russet. I see the tater that you sent to my border. What do you want?",
         .mood = "QUESTIONING",
         .replies = {"We heard you needed help internally. We were sending over <color=red>1000</color> potatoes to "
                     "aid you.",
                     "We're trying to figure out how to help out your nation, that's all.",
                     "Your nation has issues, and we're going to fix them."},
         .onReply = AnswerAlly,
         .mustReply = true});
}

void ChallengeOutsider() {
  // Which answerer to use is settled when the question is put, and not when the reply comes. The
  // notice that follows is the same for rivals and strangers and doesn't depend on the reply.
  const auto onReply = [answer = PlayerRival() == kGreens ? AnswerRival : AnswerStranger](int reply) {
    answer(reply);
    Notify(
        "Apparently the Russets are too unaligned with the Greens to profit off of their issues. We can only watch "
        "now.",
        "Unaligned Russets", NotificationImages::Welp);
  };
  Speak(kGreens, {.message = "Hold, Russet. Any tater that you send to my border is up to no good. What do you want?",
                  .mood = "QUESTIONING",
                  .replies = {"We heard you needed help internally. We were sending over 1000 potatoes to aid you.",
                              "To be honest, we want one of your cities. Your warlords are restless."},
                  .onReply = onReply});
}

struct GreenPoliticalInstabilityDecision : DecisionClassBasisMethods {
  GreenPoliticalInstabilityDecision() : DecisionClassBasisMethods("Green Political Instability") {}
  bool IsDue() override {
    // Open from day 20 up to and including day 49. The tests run from left to right and stop at
    // the first that fails, so the provinces are searched only inside that window and while no
    // special event is active.
    return Day() >= 20 && Day() < 50 && !GetData<NotificationSaveData>().SpecialEventIsActive() &&
           greensHaveTwoCity() && PeriodicRNGContainer::R10kFrame < 20;
  }
  void NotificationResult(int decision) override {
    // Comes before the alignment test, so even a player aligned with the Greens gets the
    // bystander's ending with this choice.
    if (decision == 0) {
      AddHappiness(3);
      StartBystanderEnding();
    } else if (PlayerAlignment() == kGreens) {
      ChallengeAlly();
      // The ending follows from the player's alignment alone. The reply to ChallengeAlly goes to
      // its own callback and has no say in which tree starts.
      StartInvolvedEnding();
    } else {
      ChallengeOutsider();
      StartBystanderEnding();
    }
  }

  // A Green faction with three cities, two of them under attack, counts as having one and doesn't
  // qualify. Two free cities mean that losing one to the warlord would still leave the Greens
  // another.
  static bool greensHaveTwoCity() { return Count(GreenCitiesAtPeace()) >= 2; }
};

// ---- Without the player

struct NotRussetGreenCivilWar : FollowUpEvent {
  NotRussetGreenCivilWar() : FollowUpEvent("Green Civil War!", 30) {}
  void NotificationResult(int) override {
    // Drawn once and kept, since the land, the revenge and the payment must all fall to the same
    // faction.
    const Factions master = DrawMaster();
    WarlordJoins(master);
    GreensSwearRevenge(master, 75);
    // Taken straight from the balance with no floor at zero: 1500 potatoes become -500, a debt.
    FactionOf(master).Potatoes -= 2000;
  }

  // The Greens' own ally, if they have one, has two chances.
  static Factions DrawMaster() {
    // A copy, because the Greens are removed from it and an ally may be entered twice.
    std::vector<Factions> bidders(kOriginalComputerFactions.begin(), kOriginalComputerFactions.end());
    RemoveFirst(bidders, kGreens);
    // An ally that isn't among the bidders gets no entry at all, which keeps the draw to computer
    // factions. If five bidders remain and one is the ally, the list grows to six with the ally in
    // it twice, so an even draw gives it 2 chances in 6 instead of 1 in 5.
    if (const Factions ally = FactionOf(kGreens).Alignment; Contains(bidders, ally)) bidders.push_back(ally);
    return Random::Pick(bidders);
  }
};

// ---- With the player

struct GreensReachOutDecision : FollowUpEvent {
  GreensReachOutDecision() : FollowUpEvent("Greens Reach Out", 30) {}
  void NotificationResult(int decision) override {
    // Decisions 0 and 2 have effects here; any other passes without one.
    if (decision == 0) AddSafePlayerPotatoes(-2000);
    if (decision == 2) BetrayWarlord();
  }
};

struct GreenCrisisAvertedEvent : FollowUpEvent {
  GreenCrisisAvertedEvent() : FollowUpEvent("Green Crisis Averted", 30) {}
  void NotificationResult(int) override {
    AddSalt(kGreens, -50);
    AddAlignment(25);
  }
};

struct RussetsGainGreenOfferDecision : FollowUpEvent {
  RussetsGainGreenOfferDecision() : FollowUpEvent("Greens Desire to Join", 30) {}
  void NotificationResult(int decision) override {
    // The condition does the work as well as the test: the land has already changed hands when
    // FaceTheGreens runs. The cities are looked up at this moment, so an offer accepted while no
    // Green city is free of attack comes to nothing.
    if (decision == 0) WarlordJoins(Factions::Russet) ? FaceTheGreens() : TellItIsTooLate();
    if (decision == 2) BetrayWarlord();
  }

  // The two texts state the same 40 salt and 30 attack desire that the calls apply, so figures and
  // texts must change together.
  static void FaceTheGreens() {
    GreensSwearRevenge(Factions::Russet, 30);
    HaveWords(kGreens, {.message = "So... it's treason then. <color=red>+40 Salt</color>",
                        .mood = "ANGRY",
                        .reply = "Uh- the senate will decide your fate, or something...",
                        .lastWord = "What are you talking about?"});
    AddSalt(kGreens, 40);
    Notify(
        "The Green warlord we were in contact with has joined us! We now have one of the Greens' cities! "
        "<color=green>Gain Green territory, </color><color=red>+30 Green Attack Desire</color>",
        "Green Land Gained!", NotificationImages::GreenCivilWar);
  }

  // Nothing has to be undone here, since WarlordJoins gives up before it changes any land.
  static void TellItIsTooLate() {
    Notify(
        "While the Greens were on a brink of a civil war, they have now gotten into another major conflict that "
        "brought them closer together. All of their cities are being sieged! Unfortunately, we have waited too long "
        "and the warlord that was willing to join our side has gone back to the leader of the greens.",
        "Green Opportunity Closed!", NotificationImages::Welp);
  }
};

// The list is how these types get out of the unnamed namespace, so each event struct above has to
// appear in it.
const EventFamily<GreenPoliticalInstabilityDecision, NotRussetGreenCivilWar, GreensReachOutDecision,
                  GreenCrisisAvertedEvent, RussetsGainGreenOfferDecision>
    kEvents;

}  // namespace
}  // namespace Kolvane
