/*
 * Ends a tournament run: shows its score, the week's best and the prestige earned, hands the
 * result over for sending, and leads back to the main menu. Opening the menu is what submits the
 * score, since MenuEnable does both the showing and the sending. MenuDisable is the way out of the
 * scene and not just the closing of a panel.
 */
#include "online/ui/run_summary.h"

#include "capital/api/victory_points.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/menu.h"
#include "factions/api/faction_data.h"
#include "online/api/tournament.h"
#include "online/game_server.h"
#include "online/tournament/tournament_client.h"
#include "online/tournament/user_record.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class ITournamentFinishedMenuManager : public IMenuManager {};

class TournamentRunFinishedMenu final : public Menu<ITournamentFinishedMenuManager> {
 public:
  Ref<GameObject> panel;
  Ref<Text> victoryPoints, highestVictoryPoints, prestigeText;

 private:
  Shared<ITournamentFinishedMenuManager> CreateManager() override;
};

class TournamentFinishedMenuManagement final : public ITournamentFinishedMenuManager {
 public:
  explicit TournamentFinishedMenuManagement(TournamentRunFinishedMenu& menu) : menu_(menu) {}

  void MenuEnable() override {
    // Read once, so that the figure shown and the one sent are the same. This and prestige_gain
    // come from the preferences, so both must be stored before the menu opens.
    const int weeklyBest = Preferences::GetInt(kWeeklyBestKey);
    menu_.panel->SetActive(true);
    // Asked of the faction itself, so it is this run's total even when that is below the week's
    // best.
    menu_.victoryPoints->SetText(ToText(FactionOf(Factions::Russet).VictoryPoints->TotalVictoryPoints()));
    menu_.highestVictoryPoints->SetText(ToText(weeklyBest));
    menu_.prestigeText->SetText(Format("+{0} Prestige", Preferences::GetInt("prestige_gain")));

    // The week's best may be an earlier run's; the record is always this one's.
    ITournamentHandler& client = GetController<ITournamentHandler>();
    client.SendTournamentData(client.CreateTournamentData(weeklyBest, GetSystem<IGameSaver>().SavedClasses()),
                              GetSystem<IUserRecord>().GetTotalRecord());
  }

  void MenuDisable() override {
    // Without this test, disabling a menu that was never opened would take the player out of a
    // running game. The panel is not hidden here, as the main menu's scene is loaded next.
    if (!menu_.panel->activeSelf()) return;
    GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
    Scenes::Load(kMainMenuScene);
  }

 private:
  TournamentRunFinishedMenu& menu_;
};

Shared<ITournamentFinishedMenuManager> TournamentRunFinishedMenu::CreateManager() {
  return MakeShared<TournamentFinishedMenuManagement>(*this);
}

}  // namespace

// The caption about sending is chosen when the menu is built, not when it opens.
void InstallTournamentRunSummary(GameObject& scene) {
  auto& menu = AddObjectWith<TournamentRunFinishedMenu>(scene);
  // On a tall screen the trophy grows up to the width of the card, rather than leave paper above and below it.
  TallPanel("Run Finished", GrowingPicture("icons/trophy", 240, 920),
            Inset(StatRow("icons/victory_points", "This run").Into(menu.victoryPoints),
                  StatRow("icons/medal", "Best this week").Into(menu.highestVictoryPoints),
                  StatRow("icons/prestige", "Earned").Into(menu.prestigeText)),
            Caption(GameServer::IsOffline() ? "The game is offline, so no score is sent."
                                            : "Your best of the week is on its way to the judges."),
            PrimaryButton("Main Menu").OnTap(menu, &TournamentRunFinishedMenu::DisableMenu))
      .Background(Palette::kSoil)
      .Layer(UiLayer::Rewards)  // it hides the defeat page, which a loss on time also shows, unfilled
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
}

// Needs InstallTournamentRunSummary to have run in the loaded scene.
void OpenTournamentRunSummary() { Scenes::FindComponent<TournamentRunFinishedMenu>()->EnableMenu(); }

}  // namespace Kolvane
