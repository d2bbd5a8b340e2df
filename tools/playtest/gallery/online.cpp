/*
 * Registers the gallery's online entries: tournaments, news, achievements, leaderboards, cloud
 * saves and privacy. Entries that need a server use WithAServer, which replaces the web transport
 * with CannedReply, so requests are answered from the `replies` table and nothing goes over the
 * network. Other entries start in the plain main menu, and some reuse the same step function there
 * to show the offline state. Stored preferences and environment variables are shared state, so
 * they are set before the scene or the tap that reads them.
 */
#include <cstdlib>

#include "core/api/game_state.h"
#include "menu/api/profile.h"
#include "online/api/achievements.h"
#include "online/api/leaderboards.h"
#include "online/api/main_menu_parts.h"
#include "online/api/tournament.h"
#include "online/privacy/privacy.h"
#include "platform/base/strings.h"
#include "platform/net/web_request.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/gallery.h"

namespace Kolvane {
namespace {

// Maps a part of an address to the body sent back. It is not const, because the picture is added
// later. The figures agree with one another: place 3 with a score of 8450 is the third row of
// currentTop. In the raw string the backslashes reach the JSON parser, so the customizations
// arrive as a string that itself holds JSON.
Dictionary<std::string, std::string> replies = {
    {"cloudKeyData.php", R"([[1, "motto", "dig"]])"},
    {"newsData.php", R"([
      [2, "https://example.org/harvest", "The granaries are full, the cellars are full, and the throne is now mostly a sack. Thank you all for tapping.", "A Record Harvest", "https://example.org/picture.png"],
      [1, "", "Whoever borrowed the royal peeler is asked to return it. No questions will be asked, at first.", "Lost and Found", ""]])"},
    {"tournamentData.php", R"({"user_place": 3, "user_score": 8450, "number_of_competitors": 40,
      "last_tournament": "week 2", "last_champion_name": "Maris the Piper", "last_user_place": 5,
      "last_number_of_competitors": 40, "last_champion_customizations": "{\"bodyCode\":\"golden\",\"hatCode\":\"top_hat\"}"})"},
    {"tournamentLeaderboard.php",
     R"({"previousWinners": [["Maris the Piper", 12210], ["King Edward", 11875], ["Spudnik", 10040]],
      "currentTop": [["WWWWWWWWWWWWWWWW", 9900], ["Mashiavelli", 9120], ["Kolvane Player", 8450], ["Dictater", 7300]]})"},
};

class CannedReply final : public WebRequest {
 public:
  // Copies the body when the request is made, so later changes to `replies` do not affect it. An
  // address that matches no key sets no body. Keys should not overlap, since a later match would
  // overwrite an earlier one.
  explicit CannedReply(const std::string& address) {
    for (const auto& [path, reply] : replies) {
      if (ContainsText(address, path)) body_ = reply;
    }
  }

  // Done from the start, so a caller that polls gets the reply on its first look.
  bool IsDone() override { return true; }
};

void WithAServer(Driver& game) {
  // The address and the transport have to be set before the launch, so that requests made as the
  // menu starts already meet them.
  setenv("KOLVANE_SERVER", "https://example.org", 1);
  WebRequest::transport = [](const std::string& address) { return MakeShared<CannedReply>(address); };
  game.Launch(kMainMenuScene);
  game.Wait(3);
}

void ShowTournament(Driver&) { OpenTournamentScreen(); }

void ShowTables(Driver& game) {
  OpenTournamentScreen();
  game.Tap("Tables");
}

void ShowRewards(Driver& game) {
  // "week 1" differs from the "week 2" that the canned reply names as the last tournament.
  // WithAServer has already launched the menu once, so it is launched again to start with this
  // value stored.
  Preferences::SetString("next_tournament_wipe", "week 1");
  game.Launch(kMainMenuScene);
  game.Wait(3);
}

void ShowRunSummary(Driver& game) {
  // The mode is stored before the launch, which starts the scene with it. The two results are
  // stored after it, so nothing done during the launch can replace them before the summary opens.
  Preferences::SetInt("GameMode", ToInt(GameModes::Tournament));
  game.Launch(kGameScene);
  Preferences::SetInt(kWeeklyBestKey, 8450);
  Preferences::SetInt("prestige_gain", 412);
  OpenTournamentRunSummary();
}

void ShowNews(Driver& game) { game.Tap("News"); }

// Any PNG will do. It is not drawn in the setting, whose copies would then share the open font files.
void ShowNewsWithAPicture(Driver& game) {
  game.Shot(Files::PathOf("picture.png"));
  // The key matches the picture's address in the news reply. It is added before the relaunch, so
  // that the menu's requests can find it.
  replies["picture.png"] = Files::Read("picture.png");
  game.Launch(kMainMenuScene);
  ShowNews(game);
}

void ShowAchievements(Driver& game) {
  for (const char* name : {"Dapper", "Siege Master", "If You Had Any Feet, They Would Stink!"}) UnlockAchievement(name);
  // Unlike the three above, this one is reported as progress, so the screen can show a count as
  // well as plain unlocks.
  ReportAchievementProgress("Taxing Spree", 3800);
  game.Tap("Achievements");
}

void ShowLeaderboards(Driver& game) {
  auto& leaderboards = GetController<ILeaderboardController>();
  // The results are reported out of order, 88 before 71, so a sorted table cannot be owed to the
  // order of the calls.
  for (int day : {88, 71}) leaderboards.UpdateQuickestLeaderboard(day, 23);
  for (int points : {27040, 4500, 16385}) leaderboards.UpdateStandardCampaignPointsLeaderboard(points);
  game.Tap("Leaderboards");
}

void ShowNoCloudCopy(Driver& game) { game.Tap("Cloud"); }

void ShowCloudCopy(Driver& game) {
  // Changed before saving, so that the copy holds figures that are easy to recognise.
  Profile().prestige = 2310;
  Profile().goldChips = 650;
  game.Tap("Cloud");
  game.Tap("Save to Cloud");
}

void ShowCloudError(Driver& game) {
  game.Tap("Cloud");
  // /dev/null is not a directory, so no file can be created under it and the save fails. It is set
  // after the cloud screen has opened, which leaves that first step undisturbed.
  setenv("KOLVANE_CLOUD_FOLDER", "/dev/null", 1);
  game.Tap("Save to Cloud");
}

void ShowPrivacy(Driver&) { SetActive(Scenes::FindComponent<PrivacySystemContainer>()->casualPrivacyScreen, true); }

void ShowConsentDialog(Driver&) { GetSystem<IDataConsentHandler>().PreviewDefaultConsentDialog(true); }

void ShowConsentAlert(Driver& game) {
  ShowConsentDialog(game);
  game.Tap("Confirm");
}

const Register<GalleryEntry> kTournament({"online-tournament", WithAServer, ShowTournament});
// The same step as above without the canned server, which gives the offline screen.
const Register<GalleryEntry> kTournamentOffline({"online-tournament-offline", InMainMenu, ShowTournament});
const Register<GalleryEntry> kTables({"online-tables", WithAServer, ShowTables});
const Register<GalleryEntry> kRewards({"online-rewards", WithAServer, ShowRewards});
const Register<GalleryEntry> kRunSummary({"online-run-summary", EmptyStage, ShowRunSummary});
const Register<GalleryEntry> kNews({"online-news", WithAServer, ShowNewsWithAPicture});
const Register<GalleryEntry> kNewsOffline({"online-news-offline", InMainMenu, ShowNews});
const Register<GalleryEntry> kAchievements({"online-achievements", InMainMenu, ShowAchievements});
const Register<GalleryEntry> kLeaderboards({"online-leaderboards", InMainMenu, ShowLeaderboards});
const Register<GalleryEntry> kNoCloudCopy({"online-cloud-empty", InMainMenu, ShowNoCloudCopy});
const Register<GalleryEntry> kCloudCopy({"online-cloud-summary", InMainMenu, ShowCloudCopy});
const Register<GalleryEntry> kCloudError({"online-cloud-error", InMainMenu, ShowCloudError});
const Register<GalleryEntry> kPrivacy({"online-privacy", InMainMenu, ShowPrivacy});
const Register<GalleryEntry> kConsentDialog({"online-consent-dialog", InMainMenu, ShowConsentDialog});
const Register<GalleryEntry> kConsentAlert({"online-consent-alert", InMainMenu, ShowConsentAlert});

}  // namespace
}  // namespace Kolvane
