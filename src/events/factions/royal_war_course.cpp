// The fortunes of the royal war, and the reckoning at its end.

#include <algorithm>

#include "events/factions/royal_war.h"
#include "events/statecraft.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "online/api/achievements.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"

namespace Kolvane {
namespace {

// The modifier is found again by this name: TidesOfWarEvent adds it and PurpleLostAdvantageEvent
// removes it.
constexpr char kPurpleWeapons[] = "New War Tech";
// Added by CourageousRedOfficerEvent and removed by PurpleSneakAttackEvent, again by name.
constexpr char kRedOfficer[] = "Courageous General";

// The salt drops when the speech is shown, and not when it is requested. The callback holds its
// own copy of leader because it may run after this function has returned. Callers write the "-10
// Salt" into their messages themselves.
void ThankPlayer(Factions leader, std::string message) {
  Speak(leader, {.message = std::move(message), .mood = "happy", .onShown = [leader] { AddSalt(leader, -10); }});
}

struct TidesOfWarEvent : FollowUpEvent {
  TidesOfWarEvent() : FollowUpEvent("Tides of War", 60) {}
  void NotificationResult(int) override {
    AddFactionModifier(Factions::Purple, kPurpleWeapons, ModifierImages::AP, {{FactionModifierEffects::AllAP, 0.35}});
    // Has to be checked while the war is still on, because the end of the war clears both records
    // of support.
    if (kPurpleSide.IsSupported() && kRedSide.IsSupported()) UnlockAchievement("Playing Both Sides");
  }
};

struct CourageousRedOfficerEvent : FollowUpEvent {
  CourageousRedOfficerEvent() : FollowUpEvent("Courageous Red Officer", 40) {}
  void NotificationResult(int) override {
    AddFactionModifier(Factions::Red, kRedOfficer, ModifierImages::Tactic, {{FactionModifierEffects::DieBonus, 1}});
  }
};

struct PurpleArmiesFoundDecision : FollowUpEvent {
  PurpleArmiesFoundDecision() : FollowUpEvent("Purple Armies Found", 270) {}
  void NotificationResult(int decision) override {
    // Only decision 0, telling the Reds, has an effect; otherwise they hear nothing and their salt
    // stays as it is.
    if (decision != 0) return;
    ThankPlayer(Factions::Red,
                "Thank you for letting us know about the attack. We will use this to our advantage! "
                "<color=green>-10 Salt</color>");
  }
};

struct PurpleLostAdvantageEvent : FollowUpEvent {
  PurpleLostAdvantageEvent() : FollowUpEvent("Purple Lost Their Advantage", 20) {}
  void NotificationResult(int) override {
    RemoveFactionModifier(Factions::Purple, kPurpleWeapons);
    // The weapons are lost in any case. Support decides only whether the Purples complain to the
    // player about it.
    if (!kPurpleSide.IsSupported()) return;
    HaveWords(Factions::Purple,
              {.message = "Inconcievable! The reds knew of our sneak attack? But we were so... sneaky!",
               .mood = "angry",
               .reply = "I have no idea!",
               .lastWord = "We need to rethink our warplans..."});
  }
};

struct PurpleSneakAttackEvent : FollowUpEvent {
  PurpleSneakAttackEvent() : FollowUpEvent("Purple Sneak Attack", 10) {}
  void NotificationResult(int) override {
    RemoveFactionModifier(Factions::Red, kRedOfficer);
    // As with the Purples' weapons, the officer is gone whether or not the player took a side;
    // only the Reds' outburst needs their supporter.
    if (kRedSide.IsSupported()) {
      HaveWords(Factions::Red, {.message = "I can't believe this! The purples somehow got through your territory and "
                                           "did a surprise sneak attack! How could neither of us have seen this?!",
                                .mood = "angry",
                                .reply = "I have no idea!",
                                .lastWord = "This is terrible! Agh!"});
    }
    // Doesn't ask about support, so a player who backed the Reds hears their anger and then the
    // Purples' thanks.
    ThankPlayer(Factions::Purple,
                "Thank you for letting us through your territory unprovoked. The sneak attack we were launching "
                "worked. I'm glad that we have you on our side. <color=green>-10 Salt</color>");
  }
};

// ---- The end

// What a side that has not lost tells a player who supported it. {0} is the amount paid back.
struct Thanks {
  const char* mood;
  // Shown as it stands, without a number, because a gift is not paid back.
  const char* forGift;
  const char* withProfit;
  // Takes the text of withProfit when it is left out. Both draws use this by giving only three
  // strings, so their wording is the same for a large and a small repayment. It has to stay after
  // withProfit, since members are initialised in the order they are declared.
  const char* withoutProfit = withProfit;
};

// Neither text has a place for an amount, because a beaten side repays nothing, not even a loan.
struct Regrets {
  const char* forGift;
  const char* forLoan;
};

constexpr Thanks kRedVictory = {
    "happy",
    "I just thought that you might like to know that with your meager support, we Reds won the war! Our supremacy over "
    "the purples have finally been solidified. <color=green>-10 Salt</color>",
    "Us Reds have won the war against the Purples! Here are {0} potatoes, in return for your help. "
    "The Reds help our vassals out!",
    "Us Reds have won the war against the Purples! Here are {0} potatoes, in return for your help. "
    "It may not have been as much as we had hoped for, but it is worth the glory recieved!"};

constexpr Thanks kPurpleVictory = {
    "happy",
    "The Purples have defeated the Reds, precisely as forecast. Your contribution has been noted in the accounts, "
    "under "
    "gifts. You have our thanks, which we do not often issue. <color=green>-10 Salt</color>",
    "The Purples are victorious against the Reds. Of course, there was never any doubt. "
    "Here are {0} potatoes, in return for your investment. I'm sure it's adequate.",
    "The Purples are victorious against the Reds. Of course, there was never any doubt. "
    "Here are {0} potatoes, in return for your investment. "
    "Unfortunately we couldn't return as much as we'd hoped, but such is the way of war."};

constexpr Thanks kRedDraw = {
    "sad",
    "Despite support, we Reds haven't won the war. But the Purples haven't either, at least. "
    "<color=green>-10 Salt</color>",
    "It's hard to say whether or not we won the war, but here are {0} potatoes, in return for your help."};

constexpr Thanks kPurpleDraw = {
    "happy",
    "The Purples have suffered losses, just like the Reds. I'm uncertain if there were any real winners. "
    "Thank you for your support, regardless. <color=green>-10 Salt</color>",
    "The Purples have suffered losses, just like the Reds. I'm uncertain if there were any real winners. "
    "Either way, here are {0} potatoes, in return for your investment."};

constexpr Regrets kRedDefeat = {
    "The Reds have suffered a minor setback. I'm sorry, my vassal.",
    "The Reds have suffered a minor setback. Unfortunately, we can't return any of your potatoes. I'm sorry, my "
    "vassal."};

constexpr Regrets kPurpleDefeat = {
    "The Purples have... lost. I had hoped that you would have supported us more than we did.",
    "The Purples have... lost. We cannot return your investment in us. I apologize."};

class EndOfRoyalWarEvent : public FollowUpEvent {
 public:
  EndOfRoyalWarEvent() : FollowUpEvent("End of the Royal War", 210) {}

  void NotificationResult(int) override {
    // The attack desire and the modifiers go first, whatever the outcome turns out to be.
    CloseRoyalHostilities();
    // Equal means that both sides held out or both collapsed, and either is a draw. Reds with 18
    // provinces and Purples with 20 draw, and so do 10 and 15, while 18 against 12 is a Red
    // victory.
    if (StandsTall(kRedSide) == StandsTall(kPurpleSide)) {
      Settle(kRedSide, kRedDraw);
      Settle(kPurpleSide, kPurpleDraw);
    } else if (StandsTall(kRedSide)) {
      Win(kRedSide, kRedVictory);
      Lose(kPurpleSide, kPurpleDefeat);
    } else {
      // Here the sides differ and the Reds have fallen short, so the Purples must be the ones
      // still standing.
      Win(kPurpleSide, kPurpleVictory);
      Lose(kRedSide, kRedDefeat);
    }
    // Must stay last: Settle and Lose read these records to decide whom to address and what is
    // owed.
    ForgetRoyalWarSupport();
  }

 private:
  // Sixteen provinces are enough and fifteen are not. The count is absolute, so a side isn't
  // measured against its enemy or its own start.
  static bool StandsTall(const RoyalWarSide& side) { return Count(LandOf(side.faction)) >= 16; }

  // A treasury in debt pays nothing.
  static int PlayerGetsBackPotatoes(Factions debtor) {
    // A balance of -300 gives 0, 3000 gives 3000 and 12000 gives 8000. The sum depends on what the
    // debtor has now, and not on what the player once lent.
    const int amount = std::clamp(FactionOf(debtor).Potatoes, 0, 8000);
    TransferPotatoes(debtor, Factions::Russet, amount);
    // Returned so that the speech can name the sum that really moved.
    return amount;
  }

  static void Settle(const RoyalWarSide& side, const Thanks& thanks) {
    if (!side.IsSupported()) return;
    // Supporters are rewarded in one of two ways: a loan is repaid in potatoes and leaves salt
    // alone, while a gift brings no potatoes but 10 less salt.
    if (side.OwesReturn()) {
      const int paid = PlayerGetsBackPotatoes(side.faction);
      // Exactly 5000 still counts as without profit. The text is chosen from the sum just paid, so
      // the payment has to come first.
      const std::string message = Format(paid > 5000 ? thanks.withProfit : thanks.withoutProfit, paid);
      Speak(side.faction, {.message = message, .mood = thanks.mood});
    } else {
      Speak(side.faction, {.message = thanks.forGift, .mood = thanks.mood});
      AddSalt(side.faction, -10);
    }
  }

  // The loser pays all that it has, and as much again on credit.
  static void Win(const RoyalWarSide& side, const Thanks& thanks) {
    // Runs before Settle so that the player is repaid out of the spoils. If the loser has 3000 and
    // the winner 1000, 6000 moves: the loser ends at -3000 and the winner at 7000, all of which
    // can go to a player who is owed a return.
    TransferPotatoes(side.enemy, side.faction, 2 * FactionOf(side.enemy).Potatoes);
    Settle(side, thanks);
  }

  static void Lose(const RoyalWarSide& side, const Regrets& regrets) {
    if (!side.IsSupported()) return;
    // What was promised changes only the wording here, between an apology for the loan and regret
    // over the gift.
    Speak(side.faction, {.message = side.OwesReturn() ? regrets.forLoan : regrets.forGift, .mood = "sad"});
  }
};

// As in the other event files, a type left out of this list would stay unreachable inside the
// unnamed namespace.
const EventFamily<TidesOfWarEvent, CourageousRedOfficerEvent, PurpleArmiesFoundDecision, PurpleLostAdvantageEvent,
                  PurpleSneakAttackEvent, EndOfRoyalWarEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
