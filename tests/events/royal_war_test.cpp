/*
 * Follows the war between the Reds and the Purples: when it is due, how its popups follow each
 * other, what each answer costs and who pays at the end. The stories share the state behind
 * kRedSide and kPurpleSide: RecordSupport notes help, with true for a loan, and IsSupported and
 * OwesReturn read it back. The outbreak and the end both clear it, so support has to be recorded
 * between them. Tests set rivals, land and potatoes first, then play a story and compare the
 * figures that changed.
 */
#include "events/factions/royal_war.h"

#include "events/story_test.h"
#include "menu/api/profile.h"
#include "playtest/popups.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

using enum Factions;
using RoyalWar = StoryTest;

TEST_F(RoyalWar, BreaksOutBetweenRivalsInTheMiddleOfTheCampaign) {
  // A rivalry in one direction is enough, and days 31 to 65 both count. The first two rows try one
  // direction at each end of that span, the third has no rivalry between the two, and the last two
  // miss the span by one day.
  const std::tuple<Factions, Factions, int, bool> cases[] = {{Purple, Green, 31, true},
                                                             {Green, Red, 65, true},
                                                             {Green, Green, 40, false},
                                                             {Purple, Red, 30, false},
                                                             {Purple, Red, 66, false}};
  for (const auto& [redsRival, purplesRival, day, due] : cases) {
    FactionOf(Red).Rival = redsRival;
    FactionOf(Purple).Rival = purplesRival;
    DataReference::SetDay(day);
    EXPECT_EQ(IsDue("Red and Purple War"), due) << day;
  }
}

TEST_F(RoyalWar, TheOutbreakSwapsBorderlandsAndTheEndUndoesTheHatred) {
  const int reds = Count(ResizeRealm(Red, Count(LandOf(Red)) + 3, Purple));
  ResizeRealm(Purple, Count(LandOf(Purple)) + 1, Red);
  // Recorded before the war starts, to show that the outbreak wipes support left from earlier.
  kRedSide.RecordSupport(true);
  Choose("Red and Purple War", 0);
  // The Reds give up two border provinces and receive one.
  EXPECT_EQ(Count(LandOf(Red)), reds - 2 + 1);
  EXPECT_FALSE(kRedSide.IsSupported() || kRedSide.OwesReturn());
  EXPECT_EQ(Desire(Red, Purple), 250);
  EXPECT_TRUE(FactionOf(Purple).ignoreAttackCooldown);

  Choose("End of the Royal War", 0);
  EXPECT_EQ(Desire(Red, Purple) + Desire(Purple, Red), 0);
  EXPECT_FALSE(FactionOf(Purple).ignoreAttackCooldown);
  // Nobody has been supported since the outbreak, so the end opens no dialogue.
  EXPECT_FALSE(AnswerDialogue(game));
}

TEST_F(RoyalWar, TheIncidentKeepsItsTimetableToTheEnd) {
  Profile().SetIncidentStatus(IncidentType::RedPurpleWar, true);
  // Sets the campaign up again, now with the incident switched on in the profile.
  SetUp();
  FactionOf(Red).Rival = Purple;
  DataReference::SetDay(31);
  const std::pair<const char*, int> waits[] = {{"Red and Purple War", 0},      {"Reds in Need", 30},
                                               {"Purples in Need", 30},        {"Tides of War", 60},
                                               {"Courageous Red Officer", 40}, {"Purple Armies Found", 270},
                                               {"Purple Sneak Attack", 10},    {"End of the Royal War", 210}};
  for (const auto& [title, seconds] : waits) {
    const int chosen = Now();
    ASSERT_TRUE(ComesWithin(seconds + 2, title)) << title;
    // The wait above has a second to spare, so a popup that is one second late shows up here as a
    // wrong number. A listed wait of 30 must measure exactly 31.
    EXPECT_EQ(Now() - chosen, seconds + 1) << title;
  }
  EXPECT_FALSE(IsRunning("Red and Purple War"));
}

TEST_F(RoyalWar, EachReplyHasItsPrice) {
  // Reply 0 is a gift, reply 1 a loan that cools the Reds by 10 salt instead of 30, and reply 2 a
  // refusal. Alignment moves only in the rows where the Reds are the player's ally.
  const std::tuple<Factions, int, Figures, const char*> cases[] = {
      {Red, 0, {{"potatoes", -5000}, {"Red potatoes", 5000}, {"Red salt", -30}, {"alignment", 25}}, "Splendid."},
      {Red, 1, {{"potatoes", -5000}, {"Red potatoes", 5000}, {"Red salt", -10}}, "demolish the Purples"},
      {Red, 2, {{"alignment", -5}}, "terrible vassal"},
      {Green, 0, {{"potatoes", -5000}, {"Red potatoes", 5000}, {"Red salt", -30}}, "that was a surprise"},
      {Green, 2, {}, "Petty?"}};
  for (const auto& [ally, reply, changes, answer] : cases) {
    SetUp();
    // A refusal expects no support on record, yet both refusals follow a row that recorded some.
    ForgetRoyalWarSupport();
    SetRelations(White, ally);
    AddAlignment(kCoolAlignment);
    EXPECT_EQ(Outcome("Reds in Need", 0, reply), changes) << answer;
    game.Expect(answer);
    EXPECT_EQ(kRedSide.IsSupported(), reply != 2);
    EXPECT_EQ(kRedSide.OwesReturn(), reply == 1);
  }
}

TEST_F(RoyalWar, OnlyARichNonEnemyIsAskedAndOnlyThenDoAlliesPay) {
  FactionOf(White).Alignment = FactionOf(Yellow).Alignment = Purple;
  FactionOf(White).Potatoes = 1000;
  // One potato decides it: Yellow with 1001 pays 300, White with 1000 pays nothing.
  FactionOf(Yellow).Potatoes = 1001;
  // The first three rows each fail on one ground: the Purples are the rival, the Reds are the
  // ally, or the player is one potato short of 6000.
  const std::tuple<Factions, Factions, int, bool> cases[] = {
      {Purple, Green, 6000, false}, {Green, Red, 6000, false}, {Red, Green, 5999, false}, {Red, Green, 6000, true}};
  for (const auto& [rival, ally, potatoes, asked] : cases) {
    SetRelations(rival, ally);
    DataReference::SetPlayerPotatoCount(potatoes);
    const Figures tribute = {{"Yellow potatoes", -300}, {"Purple potatoes", 300}};
    EXPECT_EQ(Outcome("Purples in Need", 0), asked ? tribute : Figures());
    // Returns whether a dialogue was open, and also answers it before the next row.
    EXPECT_EQ(AnswerDialogue(game), asked);
  }
}

TEST_F(RoyalWar, PayingBothIsAnAchievement) {
  Outcome("Reds in Need", 0, 0);
  // Played once with only the Reds paid, to show that one side is not enough, and again after
  // both.
  Outcome("Tides of War", 0);
  EXPECT_FALSE(Unlocked("Playing Both Sides"));
  Outcome("Purples in Need", 0, 1);
  Outcome("Tides of War", 0);
  EXPECT_TRUE(Unlocked("Playing Both Sides"));
}

TEST_F(RoyalWar, LandDecidesTheWinnerAndOnlyWhoHasNotLostPaysBack) {
  struct Case {
    int redLand, purpleLand, redPotatoes, purplePotatoes;
    bool loan;
    Figures changes;
    const char* firstWords;
  };
  // The loser hands the winner twice its potatoes, then the loan is repaid from what the winner
  // has, up to 8000 here. In the first row the Purples lose 2000 and the Reds go from 7000 to
  // 9000, pay 8000 and end 6000 down. On a tie both sides repay, and a side in debt pays 0. Where
  // nothing was lent, those who did not lose cool by 10 salt instead.
  const Case cases[] = {
      {16,
       15,
       7000,
       1000,
       true,
       {{"potatoes", 8000}, {"Red potatoes", -6000}, {"Purple potatoes", -2000}},
       "vassals out"},
      {16, 15, 5000, 0, true, {{"potatoes", 5000}, {"Red potatoes", -5000}}, "Here are 5000 potatoes"},
      {15, 16, 0, 5001, true, {{"potatoes", 5001}, {"Purple potatoes", -5001}}, "it's adequate"},
      {15, 16, 100, 0, false, {{"Red potatoes", -200}, {"Purple potatoes", 200}, {"Purple salt", -10}}, "as forecast"},
      {16, 16, 300, 200, true, {{"potatoes", 500}, {"Red potatoes", -300}, {"Purple potatoes", -200}}, "hard to say"},
      {15, 15, 300, 200, false, {{"Red salt", -10}, {"Purple salt", -10}}, "Despite support"},
      {15, 15, -30000, 0, true, {}, "here are 0 potatoes"}};
  for (const Case& war : cases) {
    // Clears the dialogue that the case before left open.
    AnswerPopups(game);
    ResizeRealm(Red, war.redLand);
    ResizeRealm(Purple, war.purpleLand);
    FactionOf(Red).Potatoes = war.redPotatoes;
    FactionOf(Purple).Potatoes = war.purplePotatoes;
    kRedSide.RecordSupport(war.loan);
    kPurpleSide.RecordSupport(war.loan);
    EXPECT_EQ(Changes([] { Choose("End of the Royal War", 0); }), war.changes) << war.firstWords;
    game.Expect(war.firstWords);
    EXPECT_FALSE(kRedSide.IsSupported() || kPurpleSide.OwesReturn());
  }
}

}  // namespace
}  // namespace Kolvane
