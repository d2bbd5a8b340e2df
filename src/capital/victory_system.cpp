/*
 * Decides when a campaign ends and carries out what follows. A check that runs every second
 * recounts the points, refreshes the victory tab and reports a win by time, economy or domination
 * to WinGame; defeats from elsewhere arrive through PlayerLose. The first ending is recorded and
 * pauses the game, and its presence makes later reports return without effect. A win or a loss
 * then works out the prestige, stores the outcome in the preferences, opens the closing page or
 * the tournament summary, and awards the honours.
 */
#include "capital/victory_system.h"

#include <algorithm>

#include "capital/api/victory_points.h"
#include "capital/campaign_honours.h"
#include "capital/scoring.h"
#include "capital/ui/final_menus.h"
#include "capital/ui/victory_info_menu.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/extension_methods.h"
#include "core/api/game_saver.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "menu/api/profile.h"
#include "notifications/api/notification_save_data.h"
#include "online/api/tournament.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {
namespace {

constexpr int kEconomicGoal = 1000000;

// The values of the preference "campaign_outcome", which the main menu takes up.
enum class StoredOutcome { Lost = 1, Won = 2 };

const ModeInformation& Mode() { return GetSystem<IManageGameModeSetUp>().ModeInfo(); }

// No revenge data counts as a revenge that has not started.
bool RevengeHasStarted() {
  const Shared<RevengeRussetData>& revenge = GetData<NotificationSaveData>().RevengeData;
  return revenge && revenge->EventStarted;
}

// A tie goes to the faction that comes first, so never to the player.
Factions HighestScorer() {
  // Red is also the answer when no faction scores above 0, since a score must beat best to take
  // the lead.
  Factions leader = Factions::Red;
  int best = 0;
  FactionTable().ForEachOriginalFaction([&](Factions faction, FactionData&) {
    const int score = ScoreOf(faction);
    if (score <= best) return;
    leader = faction;
    best = score;
  });
  return leader;
}

bool HoldsACityOfEachFaction(Factions holder) {
  const std::vector<Factions>& cities = FactionOf(holder).VictoryPoints->ConqueredCities;
  return std::ranges::all_of(FactionTable().Keys(), [&](Factions faction) {
    // Factions that are not original rivals pass without a city, so the holder's own faction does
    // not block the win.
    return !Extension_Methods::OriginalNonPlayerFactions(faction) || Contains(cities, faction);
  });
}

// The outcome names its campaign, so that the award deletes only that campaign's saves, and pays it once.
void StoreOutcome(StoredOutcome outcome, int prestige) {
  Preferences::SetInt("campaign_outcome", ToInt(outcome));
  // The prestige is added to what is already waiting, while the outcome and the campaign are
  // overwritten: with 40 waiting, a gain of 60 stores 100.
  Preferences::SetInt("prestige_gain", Preferences::GetInt("prestige_gain") + prestige);
  Preferences::SetString(kOutcomeCampaignKey, GetData<WorldData>().campaignId);
  // Kept at once: a game that ends before the next save of the preferences would owe the prestige for good.
  Preferences::Save();
  Log::Info("campaign_outcome has been set.");
}

void FinishTournamentRun(int score) {
  if (score > Preferences::GetInt(kWeeklyBestKey)) Preferences::SetInt(kWeeklyBestKey, score);
  OpenTournamentRunSummary();
}

// Recounts the points every second, and tests the time limit, the economy and domination.
class VictoryChecker final : public SecondCheck {
 public:
  VictoryChecker(IManageVictoryOptions& victorySystem, Ref<VictoryInfo_Menu> infoMenu)
      : victorySystem_(victorySystem), infoMenu_(infoMenu) {}

  void DoCheck() override {
    // The recount comes first, so that the tab and the tests below work from current points.
    victorySystem_->CalculateVictoryPoints(FactionTable());
    infoMenu_->Manager().UpdateObject();
    const int lastDay = victorySystem_->TimeVictoryDate();
    // Time is tested before the other two. If a rival leads on the last day, the campaign is lost
    // even when the player reaches the economic goal in the same round, because WinGame ignores
    // the later call.
    if (lastDay > 0 && DataReference::Day() >= lastDay) victorySystem_->WinGame(HighestScorer(), WinTypes::Time);
    if (DataReference::PlayerPotatoCount() >= kEconomicGoal) {
      victorySystem_->WinGame(Factions::Russet, WinTypes::Economic);
    }
    // Only the player's conquests are counted, so nobody else wins this way.
    if (HoldsACityOfEachFaction(Factions::Russet)) victorySystem_->WinGame(Factions::Russet, WinTypes::Domination);
  }

 private:
  Ref<IManageVictoryOptions> victorySystem_;
  Ref<VictoryInfo_Menu> infoMenu_;
};

class VictorySystem final : public IManageVictoryOptions,
                            public DependsOn<IGameSaver, IDayPassSystem, IManageGameModeSetUp> {
 public:
  static constexpr int VICTORY_POINT_TO_PRESTIGE_DIVIDER = 90;
  static constexpr int DAY_COUNT_TO_PRESTIGE_MULTIPLIER = 3;
  static constexpr double kWinPrestigeFactor = 2.25;

  explicit VictorySystem(VictorySystemContainer& pages) : pages_(pages) {}

  void InitializeService() override {
    // The limit is read once, and before the check starts, since the check takes it from here.
    timeVictoryDate_ = CampaignOptions().TimeVictory;
    StartCheck<VictoryChecker>(*this, pages_->victoryInfoMenu);
  }

  int TimeVictoryDate() const override { return timeVictoryDate_; }
  Signal<>& OnRussetVictory() override { return onRussetVictory_; }
  const std::optional<CampaignEnding>& Ending() const override { return ending_; }

  void CalculateVictoryPoints(FactionDataDictionary& table) override {
    table.ForEachActiveFaction(RecountVictoryPoints);
  }

  // Recounts first so that the score is current. On day 40 with 1800 points, the player earns 3 *
  // 40 + 1800 / 90 = 140; with a local prestige of 20 that makes 160. With no extra gain and a
  // mode multiplier of 1, a defeat pays 160 and a win 160 * 2.25 = 360. The division is between
  // whole numbers, so 89 points add nothing.
  int ResultingPrestige(bool win) override {
    CalculateVictoryPoints(FactionTable());
    const WorldData& world = GetData<WorldData>();
    const int earned =
        DAY_COUNT_TO_PRESTIGE_MULTIPLIER * world.day + ScoreOf(Factions::Russet) / VICTORY_POINT_TO_PRESTIGE_DIVIDER;
    // The extra gain is added to the factor and not multiplied into it: 0.25 turns a win's 2.25
    // into 2.5.
    const double factor = (win ? kWinPrestigeFactor : 1.0) + world.extraPrestigeGain;
    return ToInt(ToInt(world.localPrestige + earned) * factor * Mode().PrestigeMultiplier);
  }

  void WinGame(Factions Winner, WinTypes Type) override {
    const bool playerWon = Winner == Factions::Russet;
    // Once the revenge has started, the player can win by Revenge alone, while the other factions
    // can still win in any way.
    if (ending_ || (playerWon && Type != WinTypes::Revenge && RevengeHasStarted())) return;
    // Recorded before anything else happens, so that a listener or page that reports another
    // result during the steps below is ignored.
    End(playerWon, EnumName(Type));
    const int points = ScoreOf(Factions::Russet);
    if (playerWon) {
      Celebrate(Type, points);
    } else {
      Concede(Type);
    }
    Analytics::Send("campaign_finished", {{"difficulty", Mode().CurrentDifficulty},
                                          {"game_mode", Mode().CurrentGameMode},
                                          {"victory_points", points},
                                          {"winner", Winner},
                                          {"win_condition", Type}});
  }

  void PlayerLose(DefeatTypes type) override {
    if (!ending_) Lose(type);
  }

 private:
  // The hold lasts until the scene ends.
  void End(bool won, std::string how) {
    ending_ = CampaignEnding{won, std::move(how)};
    pause_.Take();
  }

  void Celebrate(WinTypes type, int points) {
    // Worked out before the signal, so that what its listeners change cannot alter the prestige
    // that is stored.
    const int prestige = ResultingPrestige(true);
    onRussetVictory_.Emit();
    StoreOutcome(StoredOutcome::Won, prestige);
    Profile().SetGreatestVictoryPoint(Mode().CurrentDifficulty, CampaignMode(), ScoreOf(Factions::Russet));
    if (CampaignMode() == GameModes::Tournament) {
      FinishTournamentRun(points);
    } else {
      pages_->victoryMenu->Manager().SetUpGameWin(type);
    }
    AwardVictoryHonours(type);
  }

  // Another faction has won.
  void Concede(WinTypes type) {
    pages_->defeatMenu->Manager().MenuEnable();
    // Calls Lose directly because PlayerLose would return at once, the ending being set already.
    // Lose records the ending again, so it then carries the defeat's name in place of the win's.
    if (type == WinTypes::Time) Lose(DefeatTypes::Time);
    if (type == WinTypes::Economic) Lose(DefeatTypes::OtherEconomic);
    if (type == WinTypes::Domination) Lose(DefeatTypes::CapitalTaken);
  }

  void Lose(DefeatTypes type) {
    End(/*won=*/false, EnumName(type));
    StoreOutcome(StoredOutcome::Lost, ResultingPrestige(false));
    if (CampaignMode() == GameModes::Tournament) {
      // A tournament run hands in its score after a defeat too, and opens the run's summary in
      // place of setting up the defeat page.
      FinishTournamentRun(ScoreOf(Factions::Russet));
    } else {
      pages_->defeatMenu->Manager().DefeatSetUp(type);
    }
    AwardDefeatHonours();
  }

  Ref<VictorySystemContainer> pages_;
  int timeVictoryDate_ = 0;
  Signal<> onRussetVictory_;
  // Empty while the campaign runs. Nothing here clears it, so an ending holds for the lifetime of
  // this system.
  std::optional<CampaignEnding> ending_;
  PauseHold pause_;
};

}  // namespace

Shared<IManageVictoryOptions> VictorySystemContainer::CreateNewSystem() { return MakeShared<VictorySystem>(*this); }

}  // namespace Kolvane
