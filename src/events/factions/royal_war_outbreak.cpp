// The royal war breaks out, and both sides ask the player to pay for it.

#include "events/factions/royal_war.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

// Picks at most two provinces that this side holds but whose loyalty lies with its enemy, and
// hands them over. The list is built before the loop starts, so changing hands inside it doesn't
// affect which provinces are chosen.
void LoseBorderlands(const RoyalWarSide& side) {
  for (const Ref<Hex_Info>& province : FirstProvinces(ProvincesWhere(LandOf(side.faction), LoyalTo(side.enemy)), 2)) {
    province->FactionChange(side.enemy);
  }
}

struct RedandPurpleWarEvent : DecisionClassBasisMethods {
  RedandPurpleWarEvent() : DecisionClassBasisMethods("Red and Purple War", {StageTag::Mid}) {}
  bool IsDue() override {
    // One-sided hatred is enough: if Purple's rival is Red, the war is due even while Red's own
    // rival is somebody else. The stage is still checked in either case.
    return (FactionOf(Factions::Purple).Rival == Factions::Red || FactionOf(Factions::Red).Rival == Factions::Purple) &&
           StageAllowed();
  }
  // The decision is ignored, so the war starts whatever the player clicks. Red gives up its land
  // first, and the second call then looks at the map as that left it. Support records are cleared
  // here so that whatever AnswerPlea records afterwards counts for this war alone.
  void NotificationResult(int) override {
    OpenRoyalHostilities();
    LoseBorderlands(kRedSide);
    LoseBorderlands(kPurpleSide);
    ForgetRoyalWarSupport();
  }
};

// ---- The requests

enum Reply { kGift, kLoan, kRefusal };

struct Plea {
  const char* message;
  // Indexed by the reply number, so the order must stay gift, loan, refusal, the same as the reply
  // texts in AskForSupport.
  std::array<const char*, 3> answers;  // by Reply
};

// The numbers in the coloured text are only words. AnswerPlea applies the real amounts, so a
// change to one needs the same change in the other, for all four pleas.
constexpr Plea kRedToAlly = {
    "Hello friends! It's time to prove your loyalty to the Reds! The long-lasting rivalry between the Reds and Purples "
    "has gotten to its climax.We need your support! <color=red>5000 potatoes</color> are all we ask for.",
    {"Ah ha! Splendid. As I thought you would say. You are the best of all my vassals! <color=green>-30 Salt, +25 "
     "Alignment Points</color>",
     "Of course. The splendors of war will pay us back tenfold! In fact, I invite you to demolish the Purples with us. "
     "<color=green>-10 Salt</color>",
     "You're a terrible vassal. <color=red>-5 Alignment Points</color>"}};

// No alignment points are promised here, because AnswerPlea changes alignment only for a player
// who was aligned with the asking side.
constexpr Plea kRedToStranger = {
    "Hello Russets! I know we've had our differences in the past, but this is important! The long-lasting rivalry "
    "between the Reds and Purples has gotten to its climax.We need your support! <color=red>5000 potatoes</color> are "
    "all we ask for.",
    {"To be honest, that was a surprise! Perhaps us Reds were wrong about you. <color=green>-30 Salt</color>",
     "Of course. The splendors of war will pay us back tenfold! <color=green>-10 Salt</color>", "P- p- ... Petty?"}};

constexpr Plea kPurpleToAlly = {
    "Good day! I trust that you've had a good time aligning with the purples. The dawn of Purple supremecy is here, "
    "now that we war with the Red scum. Your support is necessary. <color=red>5000 potatoes</color> are all we ask "
    "for.",
    {"Wonderful. We appreciate this. <color=green>-30 Salt, +25 Alignment Points</color>",
     "Of course. Your investment will pay off. If you'd like to further hedge risk, then perhaps you'd like to join "
     "our fight against the Reds. <color=green>-10 Salt</color>",
     "You have <i>much</i> to learn. <color=red>-5 Alignment Points</color>"}};

constexpr Plea kPurpleToStranger = {
    "Good day. The long-lasting rivalry between us and the red scum has reached its climax. Supporting us is in your "
    "best interest. <color=red>5000 potatoes</color> are all we ask for.",
    {"How generous. It will not go to waste. <color=green>-30 Salt</color>",
     "Of course. A prudent investment. <color=green>-10 Salt</color>", "Muda Muda Muda!"}};

// An aligned gift gives +25 alignment, -30 salt and costs 5000 potatoes. A loan costs the same
// 5000 but brings only -10 salt and no alignment. An aligned refusal costs 5 alignment, and a
// stranger's refusal changes nothing.
void AnswerPlea(const RoyalWarSide& side, bool aligned, int reply) {
  if (aligned && reply == kGift) AddAlignment(25);
  if (aligned && reply == kRefusal) AddAlignment(-5);
  if (reply == kRefusal) return;
  AddSalt(side.faction, reply == kGift ? -30 : -10);
  TransferPotatoes(Factions::Russet, side.faction, 5000);
  // True marks the support as a loan and false as a gift. Refusals have already returned, so they
  // leave no record.
  side.RecordSupport(reply == kLoan);
}

void AskForSupport(const RoyalWarSide& side, const Plea& toAlly, const Plea& toStranger) {
  // The side doesn't ask its rival or anyone aligned with its enemy. The floor of 6000 leaves a
  // player at least 1000 after the 5000 is paid, going by the count at the time of asking.
  if (PlayerRival() == side.faction || PlayerAlignment() == side.enemy || PlayerPotatoCount() < 6000) return;
  // Fixed when the question is put, so that the message, the answer and the alignment change all
  // agree even if the player's alignment shifts before replying.
  const bool aligned = PlayerAlignment() == side.faction;
  const Plea plea = aligned ? toAlly : toStranger;
  // The callback holds its own copies of the side, the flag and the plea, so it doesn't depend on
  // this function's locals still being there when the reply comes.
  Speak(side.faction, {.message = plea.message,
                       .mood = "QUESTIONING",
                       .replies = {"Of course. Anything for a friend.",
                                   "Sure. I expect a return and interest after the war has finished.",
                                   "No! This is your own petty war!"},
                       .onReply = [side, aligned, plea](int reply) {
                         AnswerPlea(side, aligned, reply);
                         AnswerWith(plea.answers.at(reply));
                       }});
  // Outside the callback, so it doesn't hang on which reply is given. The early return above skips
  // it along with the plea.
  CollectTribute(side.faction);
}

struct RedsInNeedEvent : FollowUpEvent {
  RedsInNeedEvent() : FollowUpEvent("Reds in Need", 30) {}
  void NotificationResult(int) override { AskForSupport(kRedSide, kRedToAlly, kRedToStranger); }
};

struct PurplesInNeedEvent : FollowUpEvent {
  PurplesInNeedEvent() : FollowUpEvent("Purples in Need", 30) {}
  void NotificationResult(int) override { AskForSupport(kPurpleSide, kPurpleToAlly, kPurpleToStranger); }
};

// The event classes are named nowhere else in this file, so a new one has to be added to this list
// to have any effect.
const EventFamily<RedandPurpleWarEvent, RedsInNeedEvent, PurplesInNeedEvent> kEvents;

}  // namespace
}  // namespace Kolvane
