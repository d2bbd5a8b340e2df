/*
 * Presents the weekly tournament: a page with the last champion, the player's standing and name,
 * and a popup with the tables. The standing comes from the tournament handler, so the manager
 * compares it each frame with the one shown and redraws when it changes; the tables are fetched
 * here, when the popup is first opened online. Entering stores the mode and difficulty as
 * preferences and then starts a new game. The manager uses the widget fields without testing them,
 * so both build functions must run before the menu is opened.
 */
#include "online/ui/tournament_menu.h"

#include "core/api/popup.h"
#include "menu/api/saved_campaign_warning.h"
#include "menu/api/world_menu.h"
#include "online/api/main_menu_parts.h"
#include "online/game_server.h"
#include "online/tournament/tournament_client.h"
#include "online/ui/champion.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/game_services.h"
#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kTablesPath = "tournamentLeaderboard.php";
// The stage's height on a phone's page. Kept to its proportions across a wide screen it would push the rules out of
// view, so it only grows into the height that the page leaves over.
constexpr float kStageHeight = 645;

Node TableRow(const DataValue& row) {
  return Row(Label(GameServer::ShownText(row.At(0))).Plain().Left().Grow(2),
             Label(GameServer::ShownText(row.At(1))).Plain().Heavy().Right().Grow());
}

// Adds to what the table already holds, so the caller clears it first. An empty list gets a
// caption instead of rows.
void FillTable(Widget& table, const DataValue& rows) {
  for (const DataValue& row : GameServer::RowsOf(rows)) TableRow(row).Build(table);
  if (rows.size() == 0) Caption("Nobody yet.").Build(table);
}

class TournamentMenuManager final : public ITournamentMenuManager {
 public:
  explicit TournamentMenuManager(TournamentMenu& menu) : tournamentMenu_(menu) {}

  void MenuEnable() override {
    tournamentMenu_.panel->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { tournamentMenu_.panel->SetActive(false); }

  void UpdateObject() override {
    ShowStanding();
    tournamentMenu_.setNameInput->SetText(TournamentName());
  }

  // Only records the choice; TournamentMenu::OnContinue starts the game afterwards.
  void OnContinue() override {
    Log::Info("on continue fired from tournament menu");
    Preferences::SetInt("difficultyCode", ToInt(Difficulty::Crazy));
    Preferences::SetInt("GameMode", ToInt(GameModes::Tournament));
    Scenes::FindComponent<IWorldMenu>()->SetSelectedMode(GameModes::Tournament);
  }

  void SetName(const std::string& name) override {
    const std::string cleaned = GetController<ITournamentHandler>().CleanName(name);
    Preferences::SetString(kTournamentNameKey, GameServices::signedInUserName().value_or(cleaned));
    tournamentMenu_.setNameInput->SetText(cleaned);
  }

  void OnFrameUpdate() override {
    // The countdown and the check for a new standing run only while the page is open; UpdateObject
    // catches up when it opens again.
    if (!tournamentMenu_.panel->activeSelf()) return;
    const DateTime now = DateTime::UtcNow();
    tournamentMenu_.timeUntilEnd->SetText(ToText(EndOfTournamentWeek(now) - now));
    // The download may end after the screen was opened.
    if (GetController<ITournamentHandler>().DownloadedData() != shownStanding_) ShowStanding();
  }

  // Once the tables are filled they are not fetched again. While a download runs, another tap
  // starts nothing; after a failure leaderboardsSetUp_ is still false, so the next tap tries
  // again.
  void EnableLeaderboardsSection() override {
    tournamentMenu_.leaderboardPanel->SetActive(true);
    ShowTablesOrNotice();
    if (GameServer::IsOffline()) {
      tournamentMenu_.leaderboardFetchNotice->SetText("The game is offline, so there are no tables to show.");
    } else if (!leaderboardsSetUp_ && !download_.IsRunning()) {
      download_ = tournamentMenu_.StartRoutine(DownloadTables());
    }
  }

 private:
  void ShowStanding() {
    // Remembered even when null, because OnFrameUpdate compares against it. A new standing is
    // noticed as a different object, not by its values.
    shownStanding_ = GetController<ITournamentHandler>().DownloadedData();
    // With nothing downloaded the labels keep what they show, at first the placeholders from
    // BuildPage.
    if (!shownStanding_) return;
    const TournamentDownloadedData& standing = *shownStanding_;
    DressAsChampion(*tournamentMenu_.tournamentPotato, standing);
    if (!standing.last_champion_name.empty()) {
      tournamentMenu_.currentChampionText->SetText("Last Champion: " + standing.last_champion_name);
    }
    // Without a score the place is withheld too: a user_score of 0 shows kNoResult on both lines,
    // whatever user_place says.
    const bool scored = standing.user_score > 0;
    tournamentMenu_.currentPointsText->SetText(scored ? ToText(standing.user_score) : kNoResult);
    tournamentMenu_.currentPlaceText->SetText(
        scored ? CurrentPlaceText(standing.user_place, standing.number_of_competitors) : kNoResult);
  }

  // Shows either the tables or the notice, never both.
  void ShowTablesOrNotice() {
    tournamentMenu_.leaderboardFetchNotice->SetVisible(!leaderboardsSetUp_);
    tournamentMenu_.leaderboardInfo->SetActive(leaderboardsSetUp_);
  }

  Routine DownloadTables() {
    tournamentMenu_.leaderboardFetchNotice->SetText("Fetching the tables...");
    Shared<WebRequest> request = WebRequest::Get(GameServer::AddressOf(kTablesPath));
    auto done = UntilDone(request);
    co_await done;
    // A failure inside FillTables ends up as false here, so the notice stays visible and gets its
    // new text below.
    leaderboardsSetUp_ = Guard("Fetching the tournament tables", [&] { FillTables(*request); });
    if (!leaderboardsSetUp_)
      tournamentMenu_.leaderboardFetchNotice->SetText("The tables could not be fetched. Try again later.");
    ShowTablesOrNotice();
  }

  void FillTables(const WebRequest& request) {
    const DataValue reply = GameServer::JsonOf(request, kTablesPath);
    // Cleared after the reply has been parsed, so an unreadable reply leaves the tables alone.
    // Clearing matters on a second try, when an earlier one may have stopped between the two
    // tables.
    tournamentMenu_.previousWinnersContent->Clear();
    tournamentMenu_.currentTopLeaderboardContent->Clear();
    FillTable(*tournamentMenu_.previousWinnersContent, reply["previousWinners"]);
    FillTable(*tournamentMenu_.currentTopLeaderboardContent, reply["currentTop"]);
  }

  TournamentMenu& tournamentMenu_;
  Shared<TournamentDownloadedData> shownStanding_;
  RoutineHandle download_;
  bool leaderboardsSetUp_ = false;
};

Node Rules() {
  if (GameServer::IsOffline()) {
    return Caption(
        "25 days on Crazy, with no saving. The game is offline: a run still earns prestige, but no score is sent.");
  }
  // The champion's prize comes from RewardFor, so the text follows the rewards. Like the offline
  // check, it is worked out once, when the page is built.
  return Caption(
      Format("25 days on Crazy, with no saving. Your best score of the week counts: the top half wins gold "
             "chips, and the champion {0} of them.",
             RewardFor(1, 1)));
}

void BuildPage(TournamentMenu& menu) {
  // The Into calls fill the fields of menu that the manager writes to. The kNoResult values and
  // the heading are what the player sees until a standing arrives.
  Page("Weekly Tournament",
       Scroll(ChampionStage(menu.tournamentPotato).MinHeight(kStageHeight).Grow(),
              Heading("The crown awaits a champion").Plain().Lines(2).Into(menu.currentChampionText),
              Inset(StatRow("icons/victory_points", "Your score", kNoResult).Into(menu.currentPointsText),
                    StatRow("icons/medal", "Your place", kNoResult).Into(menu.currentPlaceText),
                    StatRow("icons/clock", "Ends in").Into(menu.timeUntilEnd)),
              Row(Label("Your name"), TextField("Name")
                                          .Name("Tournament Name")
                                          .Grow()
                                          .Into(menu.setNameInput)
                                          .OnSubmit([&menu](const std::string& name) { menu.SetName(name); })),
              Rules(), Spacer()),
       SecondaryButton("Tables", "icons/leaderboard").OnTap(menu, &TournamentMenu::EnableLeaderboardSection),
       SavedCampaignWarning(), PrimaryButton("Enter the Tournament").Silent().OnTap(menu, &TournamentMenu::OnContinue))
      .OnClose(menu, &TournamentMenu::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
}

void BuildTables(TournamentMenu& menu) {
  // Both tables sit in one scroll bound to leaderboardInfo, so ShowTablesOrNotice can hide them
  // together.
  Popup(Page("Tournament Tables", Label().Margin(0, 120, 0, 0).Into(menu.leaderboardFetchNotice),
             Scroll(Heading("This Week's Best"), Inset().Into(menu.currentTopLeaderboardContent),
                    Heading("Previous Winners"), Inset().Into(menu.previousWinnersContent))
                 .Into(menu.leaderboardInfo)))
      .Into(menu.leaderboardPanel)
      .Build(menu);
}

}  // namespace

void TournamentMenu::OnContinue() {
  // The manager goes first: NewGame is given no arguments, so the mode and difficulty must be
  // stored before it is called.
  Manager().OnContinue();
  Scenes::FindComponent<IWorldMenu>()->NewGame();
}

Shared<ITournamentMenuManager> TournamentMenu::CreateManager() { return MakeShared<TournamentMenuManager>(*this); }

void InstallTournamentMenu(GameObject& scene) {
  auto& menu = AddObjectWith<TournamentMenu>(scene);
  BuildPage(menu);
  BuildTables(menu);
}

void OpenTournamentScreen() { Scenes::FindComponent<TournamentMenu>()->EnableMenu(); }

}  // namespace Kolvane
