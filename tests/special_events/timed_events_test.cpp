/*
 * Tests three special events that run over time: the crusade for the volcano, the vote on the
 * Magna Kartoffel and the Russet revenge. Each test starts its event, writes points, progress or
 * remaining time straight into the event's live data, and then either ends it by hand or lets its
 * own clock or score end it. Rewards, grudges between factions, achievements and modifiers are
 * compared with values taken beforehand. Reloads in between check that a running event goes on
 * from where it stood.
 */
#include "capital/api/victory.h"
#include "core/api/menu_manager.h"
#include "core/api/sacrifice_data.h"
#include "map/api/hex_gen.h"
#include "military/api/military_data.h"
#include "notifications/events/eruption.h"
#include "platform/scene/scenes.h"
#include "special_events/magna_kartoffel_vote.h"
#include "special_events/russet_revenge.h"
#include "special_events/volcanic_crusade.h"
#include "special_events_test.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

using enum Factions;
using enum SpecialEventTypes;

using CrusadeTest = SpecialEventsTest;
using VoteTest = SpecialEventsTest;
using RevengeTest = SpecialEventsTest;

// This and the two helpers below give access to live data, so a test can bring an event to the
// brink of its end without playing it through.
int& Points(Factions faction) { return FactionOf(faction).VolcanoEventPoints; }
MagnaEventData& Vote() { return MagnaKartoffelSpecialEvent::MagnaData(); }
RevengeRussetData& Revenge() { return RevengeRussetsSpecialEvent::revengeData(); }

TEST_F(SpecialEventsTest, AnEventStartsOnceAndTheButtonGoesWithTheLast) {
  EXPECT_FALSE(game.Shows("Events"));
  StartMagnaKartoffelVote(true);
  // The second start must change nothing: seven factions take sides in all, not fourteen.
  StartMagnaKartoffelVote(true);
  EXPECT_EQ(Vote().PROFactions.size() + Vote().CONFactions.size(), 7u);
  game.Tap("Close");
  StartVolcanicCrusade(0);
  Play("tap Close\ntap Events");
  // The button opens and closes the list, so Vote is hidden after this tap and back after the
  // next.
  EXPECT_FALSE(game.Shows("Vote"));
  game.Tap("Events");

  EndSpecialEvent(VolcanicCrusade);
  AnswerPopups(game);
  EXPECT_TRUE(game.CanTap("Vote"));
  EXPECT_FALSE(game.Shows("Crusade"));
  EndSpecialEvent(MagnaKartoffel);
  AnswerPopups(game);
  // The vote has been held, and asking for it again must not bring the button back, neither now
  // nor after a load.
  StartSpecialEvent(MagnaKartoffel);
  EXPECT_FALSE(game.Shows("Events"));
  Reload();
  EXPECT_FALSE(game.Shows("Events"));
}

TEST_F(CrusadeTest, IsWonThroughItsMenuAcrossAReload) {
  // Two sacrifices take 2000 of the 3000 potatoes. The purse and the development cap are set this
  // low so that both buttons run out within the test.
  DataReference::SetPlayerPotatoCount(3000);
  GetData<BuildingData>().devCap = 2;
  StartVolcanicCrusade(ToInt(CrusadeKind::Holy));
  Play(
      "expect Holy Crusade for Mt. Villetta\ntap Sacrifice Potatoes\ntap Sacrifice Potatoes\ntap Sacrifice "
      "Development");
  EXPECT_EQ(Points(Russet), 25);
  EXPECT_EQ(PlayerPotatoCount(), 1000);
  EXPECT_FALSE(game.CanTap("Sacrifice Potatoes"));
  EXPECT_FALSE(game.CanTap("Sacrifice Development"));
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);

  // Leaves just enough time for the load and a look at the rewards. The event then ends by its own
  // clock and has to close the menu that is still open.
  VolcanoSpecialEvent::VolcanoData().TimeLeft = 6;
  Reload();
  EXPECT_FALSE(IsSpecialEventMenuOpen());
  Play("tap Crusade\ntap Rewards\nexpect Divine Ordinance");
  game.WaitUntil("the end", [] { return TopNotificationTitle() == "Russet Cultivar Wins"; });
  EXPECT_FALSE(IsSpecialEventMenuOpen());
  EXPECT_TRUE(FactionOf(Russet).HasModifier("Divine Ordinance"));
  EXPECT_TRUE(Unlocked("Volca-no"));
}

TEST_F(CrusadeTest, TheHolderScoresThreeTimesADay) {
  Hex_Gen::Instance().VolcanoTile = Home();
  StartVolcanicCrusade(ToInt(CrusadeKind::Supremacy));
  PassSeconds(60);
  // One day of 60 seconds brings three awards of 5 to whoever holds the volcano's province.
  EXPECT_EQ(Points(Russet), 15);
  EXPECT_EQ(VolcanoSpecialEvent::VolcanoData().TimeLeft, 480);

  Points(Russet) = 1000;
  const int limit = GetData<MilitaryData>().forceLimitAddBonus;
  EndSpecialEvent(VolcanicCrusade);
  EXPECT_EQ(GetData<MilitaryData>().forceLimitAddBonus, limit + 450);
  EXPECT_TRUE(Unlocked("Volcanic Crusader"));
  // The two achievements differ: this victory earns one, while the holy crusade above earned the
  // other.
  EXPECT_FALSE(Unlocked("Volca-no"));
}

TEST_F(CrusadeTest, TheRealVolcanoStillScoresAfterAReload) {
  DataReference::SetDay(15);  // a load looks for no volcano before this day
  // A real eruption is needed here. The test above merely points VolcanoTile at a province, but a
  // load has to find the volcano on the map again.
  Scenes::RoutineHost().StartRoutine(FireVolcano());
  PassSeconds(4);
  Hex_Gen::Instance().VolcanoTile->FactionChange(Russet);
  AnswerPopups(game);
  StartVolcanicCrusade(ToInt(CrusadeKind::Wisdom));
  Reload();
  PassSeconds(20);
  EXPECT_EQ(Points(Russet), 5);
}

TEST_F(CrusadeTest, ATieGoesToTheEarlierFactionAndGrudgesRemain) {
  // A copy, not a reference, since the event changes the faction itself.
  const FactionData before = FactionOf(Green);
  const int desire = DesireOf(Green, Red);
  StartVolcanicCrusade(0);
  EXPECT_EQ(DesireOf(Green, Red), desire + 60);
  Points(Green) = Points(Fingerling) = Points(Russet) = 40;
  EndSpecialEvent(VolcanicCrusade);
  EXPECT_EQ(TopNotificationTitle(), "Green Cultivar Wins");
  EXPECT_EQ(FactionOf(Green).Potatoes, before.Potatoes + 5000);
  EXPECT_GE(FactionOf(Green).researchLevel, before.researchLevel + 20);
  // Of the 60 added when the crusade began, 40 are taken back and 20 stay as a grudge.
  EXPECT_EQ(DesireOf(Green, Red), desire + 20);
  EXPECT_EQ(FactionOf(Green).attackRivalBonusProbability, before.attackRivalBonusProbability + 20);
}

TEST_F(VoteTest, SplitsTheFactionsAndEndsAtAThousandAfterAReload) {
  const int across = DesireOf(Red, Yellow);
  const int within = DesireOf(Red, Purple);
  Random::Script({14, 0});  // Green is for it, White against
  StartMagnaKartoffelVote(true);
  EXPECT_EQ(Vote().PROFactions, (std::vector{Russet, Fingerling, Yellow, Green}));
  EXPECT_EQ(Vote().CONFactions, (std::vector{Red, Purple, White}));
  // Factions on opposite sides want war more by 125, and those on the same side less by as much.
  // After the vote, Red's wish to attack Yellow ends 25 below where it began.
  EXPECT_EQ(DesireOf(Red, Yellow), across + 125);
  EXPECT_EQ(DesireOf(Red, Purple), within - 125);

  // Worth 500 points for the side in favour. The second award brings it to 1000, which ends the
  // vote without a call to end it, and this only works if the first 500 were saved.
  AwardMagnaPoints(Russet, Red, RUSSET_WIN_ENEMY_SIEGE_POINTS);
  Reload();
  Play("tap Vote\nexpect YEA - 500\nback");
  AwardMagnaPoints(Russet, Red, RUSSET_WIN_ENEMY_SIEGE_POINTS);
  game.WaitUntil("the end", [] { return TopNotificationTitle() == "Magna Kartoffel Passes"; });
  EXPECT_EQ(DesireOf(Red, Yellow), across - 25);
  EXPECT_TRUE(Unlocked("Mega Magna"));
}

TEST_F(VoteTest, ATieIsDeniedWhenTimeRunsOut) {
  StartMagnaKartoffelVote(true);
  // Nobody has scored, so the vote ends at nil all and the opponents win. The clock must stop at 0
  // and not run below it.
  Vote().timeLeft = 3;
  Reload();
  game.WaitUntil("the end", [] { return !SpecialEventRuns(MagnaKartoffel); });
  EXPECT_EQ(Vote().timeLeft, 0);
  EXPECT_TRUE(FactionOf(Red).HasModifier("Magna Kartoffel Winner"));
}

TEST_F(VoteTest, EachResultHasItsConsequences) {
  // Passing takes 501 against 500, and then the requirement rises by 25 whichever side the player
  // took, but only a yes earns him the charter. A tie counts as denied: it costs a yes voter
  // nothing and lowers the requirement by 25 for one who chose no.
  const struct {
    bool choseYes;
    int proPoints;
    int requirement;
    bool charter;
  } kCases[] = {{true, 501, 25, true}, {false, 501, 25, false}, {true, 500, 0, false}, {false, 500, -25, false}};
  for (const auto& result : kCases) {
    SCOPED_TRACE(&result - kCases);
    // A vote is held once in a campaign, so each row needs a new one.
    NewCampaign();
    const int requirement = GetData<HappinessData>().happiness_attack_requirement;
    StartMagnaKartoffelVote(result.choseYes);
    Vote().proPoints = result.proPoints;
    Vote().conPoints = 500;
    EndSpecialEvent(MagnaKartoffel);
    EXPECT_EQ(GetData<HappinessData>().happiness_attack_requirement, requirement + result.requirement);
    EXPECT_EQ(FactionOf(Russet).HasModifier("Magna Kartoffel"), result.charter);
    EXPECT_EQ(FactionOf(Red).HasModifier("Magna Kartoffel Winner"), result.proPoints == 500);
    EXPECT_FALSE(FactionOf(Yellow).PlayerAllowedToAttack());
  }
}

TEST_F(VoteTest, FortuneTurnsOnlyOnEverySeventiethSecond) {
  StartMagnaKartoffelVote(true);
  const auto aSecondFrom = [this](int timeLeft) {
    Vote().timeLeft = timeLeft;
    PassSeconds(1);
    return Vote().proPoints + Vote().conPoints;
  };
  // Starting at 140 the second ends on 139, where nothing may happen. Starting at 141 it ends on
  // 140, twice seventy, where fortune may turn. That is left to chance, so it gets up to 30 tries
  // and stops at the first hit. The two sides are added up because either may receive the 50
  // points.
  for (int second = 0; second < 10; ++second) ASSERT_EQ(aSecondFrom(140), 0);
  int points = 0;
  for (int second = 0; second < 30 && points == 0; ++second) points = aSecondFrom(141);
  EXPECT_EQ(points, 50);
}

TEST_F(RevengeTest, OnlyTheChosenSinkAndTheLastPointWins) {
  // Written before the event starts, so starting must not reset it. Of the two entries at 99, only
  // the one chosen below may rise to 100.
  Revenge().subjugationProgress = {100, 100, 100, 100, 99, 99};
  Revenge().extraSacrificeGained = 50;
  StartSpecialEvent(RussetRevenge);
  Play("expect +1296%\ntap Subjugate Red\ntap Subjugate Green");
  Reload();
  const double sacrifice = GetData<SacrificeData>().sacrificePercentageIncrease;
  SkipToDay();
  EXPECT_EQ(Revenge().subjugationProgress, (std::vector{100, 100, 100, 100, 100, 99}));
  // The new day may also bring a random incident that adds 0.1 to the same value. Its title is
  // read before the pop-ups are answered, as it would be gone afterwards.
  const double incident = TopNotificationTitle() == "Self Sacrifice" ? 0.1 : 0;
  EXPECT_NEAR(GetData<SacrificeData>().sacrificePercentageIncrease, sacrifice + incident + 0.02, 1e-9);
  EXPECT_FALSE(GetSystem<IManageVictoryOptions>().Ending());

  AnswerPopups(game);
  Play("tap Revenge\ntap Subjugate Fingerling\nback");
  // Fingerling is the last one short of 100, and this day's single point completes the revenge and
  // ends the game.
  SkipToDay();
  EXPECT_EQ(GetSystem<IManageVictoryOptions>().Ending().value().how, "Revenge");
}

TEST_F(RevengeTest, IncidentsStrikeOnlyWhereTheyCan) {
  // The one scripted draw picks the incident. The title has to be read before the pop-ups are
  // answered, and an empty one means that nothing happened.
  const auto incident = [this](int draw) {
    Random::Script({draw});
    RevengeRussetsSpecialEvent::RollIncident();
    const std::string title = TopNotificationTitle();
    AnswerPopups(game);
    return title;
  };
  // Nobody is being subjugated yet, so these incidents have no target and must pass without a
  // notice.
  for (const int draw : {1, 2, 5}) EXPECT_EQ(incident(draw), "");
  Revenge().subjugationEnabled.at(ToInt(Green)) = true;
  const FactionData before = FactionOf(Green);
  EXPECT_EQ(incident(2), "Green Resistance Brewing");
  EXPECT_EQ(incident(4), "Denouncing Media");
  EXPECT_EQ(FactionOf(Green).RevoltProgress, before.RevoltProgress + 20);
  EXPECT_EQ(FactionOf(Green).attackRussetBonusProbability, before.attackRussetBonusProbability + 10);
}

TEST_F(RevengeTest, TheSteadyPlayerClosesTheMenuAndSubjugatesEveryone) {
  StartSpecialEvent(RussetRevenge);
  // The event opens its menu at the start, so the player has to get out of it as well as set all
  // six flags.
  Player(game, PlayerKind::steady).PlaySeconds(45);
  EXPECT_EQ(Revenge().subjugationEnabled, std::vector<bool>(6, true));
  EXPECT_FALSE(IsSpecialEventMenuOpen());
}

}  // namespace
}  // namespace Kolvane
