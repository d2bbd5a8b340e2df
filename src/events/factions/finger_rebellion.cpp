// The Fingerlings rise against everyone who rules their people, and the player takes a side.

#include "capital/api/sacrifice.h"
#include "events/statecraft.h"
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

constexpr Factions kFingers = Factions::Fingerling;
// Both FingerRebellionEvent and FurtherFingerRebellionEvent walk this list. Russet, the player's
// own faction, is in it, so the player can lose provinces to the rising like any other overlord.
constexpr Factions kOverlords[] = {Factions::Red,    Factions::White, Factions::Yellow,
                                   Factions::Purple, Factions::Green, Factions::Russet};
constexpr TroopCounts kRebelGarrison = {200, 250, 100};

// Loyalty is not the same as ownership: callers pass in land that an overlord holds, and this
// keeps the part of it that is loyal to the Fingerlings. Cities never rise.
bool CanRebel(const Hex_Info& province) {
  return province.loyalty() == kFingers && !province.city() && IsUndisturbed(province);
}

// Turns over at most mostProvinces of the overlord's land, and fewer or none when fewer qualify.
// The owner changes first and the garrison comes second, so the troops go to a province that is
// already Fingerling.
void RiseAgainst(Factions overlord, int mostProvinces) {
  for (const Ref<Hex_Info>& province : FirstProvinces(ProvincesWhere(LandOf(overlord), CanRebel), mostProvinces)) {
    province->FactionChange(kFingers);
    province->ChangeArmy(kRebelGarrison, false);
  }
}

// ---- The uprising

struct AgitatedFingersEvent : DecisionClassBasisMethods {
  AgitatedFingersEvent() : DecisionClassBasisMethods("Agitated Fingers") {}
  // The day must be exactly 70. With 29 Fingerling provinces on that day the event is due, with 30
  // it is not, and from day 71 on it is never due, however far the count falls.
  bool IsDue() override { return Day() == 70 && fingerlingProvinceUnder30(); }
  void NotificationResult(int) override {}

  static bool fingerlingProvinceUnder30() { return Count(LandOf(kFingers)) < 30; }
};

struct FingerRebellionEvent : FollowUpEvent {
  FingerRebellionEvent() : FollowUpEvent("Finger Rebellion", 30) {}
  void NotificationResult(int) override {
    for (Factions overlord : kOverlords) {
      // An overlord aligned with the Fingerlings is passed over completely: no attack desire in
      // either direction and no lost land.
      if (FactionOf(overlord).Alignment == kFingers) continue;
      AddAttackDesire(kFingers, overlord, 100);
      AddAttackDesire(overlord, kFingers, 150);
      // The limit of five holds for each overlord, so with none of the six aligned up to 30
      // provinces can change hands in one go.
      RiseAgainst(overlord, 5);
    }
    // Stands outside the loop so that the Fingerlings get the modifier once, and not once for each
    // overlord.
    AddFactionModifier(kFingers, "Rebellious Zeal", ModifierImages::Rebellion,
                       {{AllAP, 0.2}, {AllHP, 0.15}, {IgnoreLastAttacked, 1}}, 10);
  }
};

// ---- The request

constexpr int kArtilleryRequest = 300;

// The two texts name what an ally and what anyone else gains.
void GrantTruce(std::string_view allyGains, std::string_view strangerGains) {
  // The last argument is the length of the truce, and the ally's texts name the same 10 days.
  // Change them together.
  AddFactionModifier(kFingers, "Finger Rebellion Truce", ModifierImages::Allied, {{Truce, 1}}, 10);
  // Read once, before AddAlignment below, so that the text shown and the points given rest on the
  // same answer.
  const bool aligned = PlayerAlignment() == kFingers;
  AnswerWith(Format("Perfect. Your donation will be used to secure our freedoms. <color=green>{0}</color>",
                    aligned ? allyGains : strangerGains));
  if (aligned) AddAlignment(25);
}

// Salt is lowered here and not in GrantTruce because the gift of artillery leaves it alone. The
// texts repeat the figures used in the calls, so a new figure has to go into both places.
void GivePotatoes(int amount) {
  TransferPotatoes(Factions::Russet, kFingers, amount);
  AddSalt(kFingers, -50);
  GrantTruce("10 Day Truce with the Fingerlings, -50 Saltiness, +25 Alignment Points.",
             "-1000 Attack Desire, -50 Saltiness");
}

// What arrives is not tied to what is sent. The capital loses 300, while each Fingerling province
// gains 50: 4 provinces receive 200 in all, 6 receive 300 and 20 receive 1000.
void GiveArtillery() {
  ReinforceCapital({.artillery = -kArtilleryRequest});
  for (const Ref<Hex_Info>& province : LandOf(kFingers)) Reinforce(*province, {.artillery = 50});
  GrantTruce("10 Day Truce with the Fingerlings, +25 Alignment Points.", "-1000 Attack Desire");
}

// Only an aligned player pays for refusing. Anyone else leaves through the early return with words
// alone.
void Decline() {
  if (PlayerAlignment() != kFingers)
    return AnswerWith("Understood. But expect no protection from the zeal of liberty.");
  AnswerWith(
      "Bah! And you think of yourselves as our friends. May Espirit strike you down! "
      "<color=red>-10 Alignment Points</color>");
  AddAlignment(-10);
}

// Consent is put first in the list, which makes it reply 0; any other reply ends in Decline. The
// callback keeps its own copy of give, since the parameter is gone once this function returns.
void AskForHelp(std::string message, std::string consent, std::function<void()> give) {
  Speak(kFingers, {.message = std::move(message),
                   .mood = "QUESTIONING",
                   .replies = {std::move(consent), "We have to decline."},
                   .onReply = [give](int reply) { reply == 0 ? give() : Decline(); }});
}

struct FingersAskForHelpEvent : FollowUpEvent {
  FingersAskForHelpEvent() : FollowUpEvent("Fingers Ask for Help", 40) {}
  void NotificationResult(int) override {
    // Fixed when the request is made and captured by the callback, so the player gives the amount
    // that the message named even if the sacrifice figure has changed by the time of the reply.
    const int amount = 10 * GetSystem<ISacrifice>().PotatoSacrifice();
    // Leaves the player a margin of a tenth. A sacrifice of 50 gives a request for 500, which is
    // made only if the player has more than 550.
    if (amount * 1.1 < PlayerPotatoCount()) {
      AskForHelp(Format("Hail, Russets! The time for Fingerling freedom is nigh. I request your support, in our "
                        "endeavor. I request <color=red>{0}</color> potatoes for our continual conquest of foreign "
                        "invaders. If you agree, then I am positive that no further attacks on your nation will occur.",
                        amount),
                 "You will have the potatoes. For freedom!", [amount] { GivePotatoes(amount); });
    } else if (CapitalProvince().army()->Artillery() > kArtilleryRequest) {
      // Reached when potatoes are too short and the capital has more than 300 artillery; exactly
      // 300 is not enough. If neither request fits, the Fingerlings say nothing. The message
      // spells out the 300, so it must follow kArtilleryRequest.
      AskForHelp(
          "We require troops for the rebellion! I beg of you, please spare <color=red>300 Artillery</color>. The "
          "Fingerlings have historically lacked gunpowder, and having these would make our armies more formidable. If "
          "you help us, then I am positive no further attacks on your nation will occur.",
          "You will have our artillery. For freedom!", GiveArtillery);
    }
  }
};

// ---- The spread

struct FurtherFingerRebellionEvent : FollowUpEvent {
  FurtherFingerRebellionEvent() : FollowUpEvent("Further Finger Rebellions", 40) {}
  void NotificationResult(int) override {
    for (Factions overlord : kOverlords) {
      // The test is rivalry here, where the first uprising spared only the aligned. An overlord
      // that is neither friend nor rival is left alone this time.
      if (FactionOf(overlord).Rival != kFingers) continue;
      FactionOf(overlord).attackRivalBonusProbability += 50;
      RiseAgainst(overlord, 3);
    }
  }
};

struct FingerFreedomSpreadsDecision : FollowUpEvent {
  FingerFreedomSpreadsDecision() : FollowUpEvent("Finger Freedom Spreads", 40) {}
  void NotificationResult(int) override { CollectTribute(kFingers); }
};

// ---- The player's side

struct FingerRivalsRespond : FollowUpEvent {
  FingerRivalsRespond() : FollowUpEvent("Finger Rivals Respond", 90) {}
  void NotificationResult(int decision) override {
    // A player who already has the Fingerlings as rival must not get past this point, because the
    // next steps would set the existing rivalry value back to 0.
    if (decision != 0 || PlayerRival() == kFingers) return;
    IManagePlayerRivalry& rivalry = GetSystem<IManagePlayerRivalry>();
    rivalry.SetRivalryValue(0);
    rivalry.SetLocalChosenFaction(kFingers);
    // Takes no faction, so the choice has to be set before this call.
    rivalry.DecideRival();
  }
};

struct RussetFreedomFighters : FollowUpEvent {
  RussetFreedomFighters() : FollowUpEvent("Russets, Freedom Fighters", 90) {}
  void NotificationResult(int decision) override {
    // Guards an alignment with the Fingerlings that already exists from being reset to 0 below.
    // Unlike DecideRival, FinalizeAlignment is handed the faction directly, so no separate choice
    // is stored first.
    if (decision != 0 || PlayerAlignment() == kFingers) return;
    IManagePlayerAlignment& alignment = GetSystem<IManagePlayerAlignment>();
    alignment.SetAlignmentValue(0);
    alignment.FinalizeAlignment(kFingers);
  }
};

struct FingerRebellionRivaled : FollowUpEvent {
  FingerRebellionRivaled() : FollowUpEvent("Finger Rebellion Rivaled", 1) {}
  void NotificationResult(int) override { AddRivalry(40); }
};

struct FingerRebellionAligned : FollowUpEvent {
  FingerRebellionAligned() : FollowUpEvent("Finger Rebellion Aligned", 1) {}
  void NotificationResult(int) override { AddAlignment(40); }
};

// The event types sit in an unnamed namespace and can't be named from other source files. A new
// event therefore has to be added to this list.
const EventFamily<AgitatedFingersEvent, FingerRebellionEvent, FingersAskForHelpEvent, FurtherFingerRebellionEvent,
                  FingerFreedomSpreadsDecision, FingerRivalsRespond, RussetFreedomFighters, FingerRebellionRivaled,
                  FingerRebellionAligned>
    kEvents;

}  // namespace
}  // namespace Kolvane
