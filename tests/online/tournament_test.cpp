/*
 * Checks the weekly tournament, from the arithmetic of places and rewards to a whole run that is
 * played, signed and submitted. The first tests call plain functions without a game; later ones
 * launch it against the loopback server, whose standing decides what the main menu shows and pays.
 * A week is paid when its name differs from the one noted in next_tournament_wipe, so that
 * preference and the gold in the profile have to change together. Several tests launch the game
 * again to see that they do.
 */
#include <regex>

#include "core/api/game_state.h"
#include "menu/profile/profile_controller.h"
#include "online/api/tournament.h"
#include "online/tournament/name_filter.h"
#include "online/tournament/tournament_client.h"
#include "online_test.h"
#include "platform/base/format.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "support/kill_sweep.h"

namespace Kolvane {
namespace {

TEST(TournamentStanding, PlacesAndRewards) {
  // The share is rounded up: 5 of 40 is 12.5 and shows as 13%. The running text gives up the
  // number after the leading places, so 11 of 1000 is only Top 2%, while the final text keeps it.
  // Rewards go by the share, with 1000 at 10%, 500 at 13%, 100 at 50% and nothing at 53%, but
  // first place gets 2500 even when no competitors are counted.
  const std::tuple<int, int, const char*, const char*, int> cases[] = {
      {1, 1, "#1 (100%)", "#1 (Top 100%)", 2500},
      {1, 10, "#1 (10%)", "#1 (Top 10%)", 2500},
      {3, 10, "#3 (31%)", "#3 (Top 31%)", 100},
      {4, 40, "#4 (10%)", "#4 (Top 10%)", 1000},
      {5, 40, "#5 (13%)", "#5 (Top 13%)", 500},
      {11, 1000, "Top 2%", "#11 (Top 2%)", 1000},
      {20, 40, "Top 50%", "#20 (Top 50%)", 100},
      {21, 40, "Top 53%", "#21 (Top 53%)", 0},
      {0, 40, "", "- - -", 0},
      {2, 0, "- - -", "- - -", 0},
      {1, 0, "- - -", "- - -", 2500},
  };
  for (const auto& [place, competitors, running, final, reward] : cases) {
    SCOPED_TRACE(Format("{0} of {1}", place, competitors));
    EXPECT_EQ(CurrentPlaceText(place, competitors), running);
    EXPECT_EQ(FinalPlaceText(place, competitors), final);
    EXPECT_EQ(RewardFor(place, competitors), reward);
  }
}

TEST(TournamentStanding, TheWeekEndsAsThursdayBegins) {
  auto left = [](CalendarTime time) {
    return ToText(EndOfTournamentWeek(DateTime::From(time)) - DateTime::From(time));
  };
  // 7 January 2026 is a Wednesday. One second before midnight one second is left, and at midnight
  // the full seven days are, not zero.
  EXPECT_EQ(left({2026, 1, 7, 23, 59, 59}), "00:00:00:01");
  EXPECT_EQ(left({2026, 1, 8}), "07:00:00:00");
}

TEST(TournamentName, TheFilterIgnoresCaseAndTakesPatterns) {
  // The words come one to a line, with either kind of line ending, and the empty line removes
  // nothing. "sTURNIPs" loses its middle and leaves "ss", and "l33ks" matches the pattern up to
  // its last letter.
  EXPECT_EQ(RemoveForbiddenWords("sTURNIPs and l33ks", "turnip\r\n\nl[e3]+k\n"), "ss and s");
  EXPECT_EQ(RemoveForbiddenWords("Spud", ""), "Spud");
}

// The score is a number sent as text, and the customizations are JSON inside a JSON string, which
// is why their quotes are escaped.
constexpr char kStanding[] = R"({"user_place": 3, "user_score": "4200", "number_of_competitors": 40,
  "last_tournament": "week 2", "last_champion_name": "<b>Maris</b>", "last_user_place": 5,
  "last_number_of_competitors": 40, "last_champion_customizations": "{\"bodyCode\":\"golden\",\"hatCode\":\"\"}"})";

class Tournament : public OnlineTest {
 protected:
  // Launches the game anew each time, so one test can go through several weeks. The two frames
  // after the standing has arrived let the menu act on it.
  void EnterMainMenuWith(const std::string& standing) {
    server.Answer("tournamentData.php", {standing});
    game.Launch(kMainMenuScene);
    Await("the standing", [] { return static_cast<bool>(GetController<ITournamentHandler>().DownloadedData()); });
    game.RunFrames(2);
  }
};

TEST_F(Tournament, LastWeeksRewardIsPaidOnce) {
  Preferences::SetInt(kWeeklyBestKey, 900);
  EnterMainMenuWith(R"({"last_tournament": "week 1", "last_user_place": 1})");
  // The first check has no earlier week to compare with, so it only notes week 1, although the
  // standing names a first place.
  EXPECT_EQ(Profile().goldChips, 0) << "that week ended before the first check";
  EXPECT_EQ(Preferences::GetInt(kWeeklyBestKey), 900);

  EnterMainMenuWith(kStanding);
  Play("expect Last Champion: <b>Maris</b>\nexpect #5 (Top 13%)\nexpect + 500 Gold\ntap On to Next Week");
  // Read from the file and not from memory: the tap must have written the gold already. Place 5 of
  // 40 is 13%, which pays 500.
  EXPECT_EQ(Deserialize<EncryptedData>(Files::Read(kProfileFileName))->goldChips, 500);
  EXPECT_EQ(Preferences::GetInt(kWeeklyBestKey), 0);

  Preferences::SetInt(kWeeklyBestKey, 77);
  // A reply without a week must not make the game forget that week 2 was paid. If it did, the next
  // standing would pay another 500 and clear the 77.
  EnterMainMenuWith(R"({"error": "the database is mashed"})");
  EnterMainMenuWith(kStanding);
  EXPECT_EQ(Profile().goldChips, 500);
  EXPECT_EQ(Preferences::GetInt(kWeeklyBestKey), 77);
}

// Killed at any step of writing, the game has either paid and noted the week, or done neither and still owes it.
TEST_F(Tournament, LastWeeksRewardIsPaidOnceWhenTheGameIsKilled) {
  server.Answer("tournamentData.php", {kStanding});
  // With week 1 noted, the standing's week 2 is owed from the first launch on.
  Preferences::SetString("next_tournament_wipe", "week 1");
  EncryptedData profile;
  profile.goldChips = 40;
  SweepKills(LeaveAsKept(profile), "await-online + 500 Gold\nkill\n",
             [](const std::string& copy, const KilledAt& kill) {
               const int gold = Relaunch(copy)->goldChips;
               const bool noted = Preferences::GetString("next_tournament_wipe") == "week 2";
               // 40 and the 500 for fifth place make 540. Gold without the note would be paid
               // again at the next launch, and the note without the gold would lose the reward.
               EXPECT_EQ(gold, noted ? 540 : 40);
               EXPECT_TRUE(noted || kill.step > 0) << "killed after the panel showed";
             });
}

TEST_F(Tournament, TheStandingAndTheTablesShowOnceEach) {
  // Piper's row lacks its score, so the whole reply is refused, with the sound winners' row in it.
  server.Answer("tournamentLeaderboard.php", {R"({"previousWinners": [["Maris", 9100]], "currentTop": [["Piper"]]})"});
  EnterMainMenuWith(kStanding);
  Play("tap Next\nwait 1\ntap New Campaign");
  // Place 3 of 40 is 7.5%, shown as 8.
  Play("expect 4200\nexpect #3 (8%)\nexpect Last Champion: <b>Maris</b>\ntap Tables");
  ExpectError("expected at least 2 elements");
  AwaitText("could not be fetched");

  // While the reply is held the tables are opened, left and opened again. The second opening must
  // join the request under way and not send another.
  server.Answer("tournamentLeaderboard.php", {.held = true});
  Play("back\ntap Tables\nback\ntap Tables\nexpect Fetching");
  server.Answer("tournamentLeaderboard.php",
                {R"({"previousWinners": [["Maris", 9100]], "currentTop": [["Piper", 1]]})"});
  AwaitText("Piper");
  Play("back\ntap Tables");
  const std::string seen = game.Look();
  // The first and the last place found are the same, so the row was not drawn again by the later
  // openings.
  EXPECT_EQ(seen.find("9100"), seen.rfind("9100"));
  // One request that failed and one that was held. The last opening shows the tables already
  // fetched.
  EXPECT_EQ(server.RequestCount("tournamentLeaderboard.php"), 2);
}

TEST_F(Tournament, ARunIsPlayedAndSubmittedWithAValidSignature) {
  EnterMainMenuWith(kStanding);
  Play("tap Next\nwait 1\ntap New Campaign");
  // The ampersand, equals sign and plus have meanings of their own in an encoded request, and é is
  // more than one byte, so the name arrives whole only if it is escaped. The forbidden word and
  // the emoji are taken out on the way.
  Play("tap Tournament Name\ntype é&= Nazi+0123456789🥔\ntap Enter the Tournament");
  game.WaitUntil("the campaign", [] { return Scenes::Active().name == kGameScene; });
  Play("days 26\nexpect Run Finished");
  // The server lists only submissions whose hash it could work out itself, so one entry here
  // already proves the signature.
  Await("the submission", [&] { return !server.AcceptedScores().empty(); });

  LoopbackServer::Query score = server.AcceptedScores().at(0);
  EXPECT_EQ(score["name"], "é&= +0123456789");
  EXPECT_EQ(score["guid"], Preferences::GetString("user_guid"));
  EXPECT_EQ(score["score"], ToText(Preferences::GetInt(kWeeklyBestKey)));
  EXPECT_EQ(score["customizations"], R"({"bodyCode":"prime_russet","hatCode":"triangle_crown"})");
  EXPECT_TRUE(std::regex_match(score["user_time"], std::regex(R"(2026:01:07 \d\d:\d\d:\d\d)")));
  const std::string& record = score["game_data"];
  EXPECT_EQ(std::count(record.begin(), record.end(), ','), 900);
  // The record begins with P, and L and T follow in that order. Each has a first value that does
  // not start with a zero.
  EXPECT_TRUE(std::regex_search(record, std::regex(R"(^P,[1-9].*L,[1-9].*T,[1-9])"))) << record;

  // Read while the summary shows, to be compared with what the profile has gained once the main
  // menu is back.
  const int prestige = Preferences::GetInt("prestige_gain");
  game.Expect(Format("+{0} Prestige", prestige));
  game.Tap("Main Menu");
  game.WaitUntil("the main menu", [] { return Scenes::Active().name == kMainMenuScene; });
  // Going back to the main menu must not submit the run a second time.
  EXPECT_EQ(server.RequestCount("tournamentHandler.php"), 1);
  game.RunFrames(2);
  EXPECT_EQ(Profile().prestige, prestige);
}

using RunSummary = GameTest;

// On a tall screen the card is as high as the screen allows, and its trophy grows to the card's width rather than
// leaving bands of paper above and below it.
TEST_F(RunSummary, ItsTrophyTakesTheRoomOfATallCard) {
  // Set before the launch, so that the game scene starts in tournament mode.
  Preferences::SetInt("GameMode", ToInt(GameModes::Tournament));
  game.Launch(kGameScene);
  OpenTournamentRunSummary();
  game.Expect("Run Finished");
  Ref<Image> trophy;
  for (const GameObject* root : Scenes::Roots()) {
    for (const Ref<Image>& image : root->GetComponentsInChildren<Image>()) {
      // Images that are hidden, themselves or through a parent, are passed over, since the scene
      // may hold the same picture elsewhere.
      if (image->object().activeInHierarchy() && image->picture() == "icons/trophy") trophy = image;
    }
  }
  ASSERT_TRUE(trophy);
  // A square picture fitted into its rectangle is as high as the shorter side. The lambda reads
  // the rectangle at each call, so the usual height has to be taken before the second resize.
  const auto shownHeight = [&] { return std::min(trophy->rect().width, trophy->rect().height); };  // it is square
  game.Resize({1080, 1920});
  const float usual = shownHeight();
  game.Resize({1080, 2520});
  EXPECT_GE(usual, 240);
  EXPECT_GE(shownHeight(), 900);
}

}  // namespace
}  // namespace Kolvane
