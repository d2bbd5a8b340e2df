/*
 * Pays the player once for a finished tournament and shows the result. At the main menu's start a
 * routine fetches the standing, compares its last tournament with the one stored in the
 * preferences, and closes the week if they differ. The stored name is what prevents a second
 * payment, so it has to change together with the gold. The installer builds the panel and fills
 * the container's references, which the handler uses later.
 */
#include "online/tournament/rewards.h"

#include "core/api/popup.h"
#include "menu/api/profile.h"
#include "online/api/tournament.h"
#include "online/tournament/tournament_client.h"
#include "online/ui/champion.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "theme/potato_rig_controller.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The last finished tournament that the check has seen.
constexpr const char* kSeenTournamentKey = "next_tournament_wipe";

// Adds nothing to the service interface; it gives the container a type to be registered under.
class ITournamentRewardsSystem : public ISystemService {};

class TournamentRewardsSystemContainer final : public SystemContainer<ITournamentRewardsSystem> {
 public:
  Ref<GameObject> tournamentRewardsPanel;
  Ref<Text> goldWonText, placeText, championNameText;
  Ref<Potato_Rig_Controller> tournamentPotato;

 private:
  Shared<ITournamentRewardsSystem> CreateNewSystem() override;
};

class TournamentRewardsHandler final : public ITournamentRewardsSystem {
 public:
  explicit TournamentRewardsHandler(TournamentRewardsSystemContainer& container) : container_(container) {}

  void InitializeService() override { container_.StartRoutine(CheckForRewards()); }

 private:
  Routine CheckForRewards() {
    const std::string seen = Preferences::GetString(kSeenTournamentKey, "none");
    ITournamentHandler& client = GetController<ITournamentHandler>();
    // Fetching first clears the old standing, so the wait below can end only with a fresh one.
    // Offline or after a failed download the standing stays absent, and nothing further is paid or
    // marked.
    client.FetchDataFromServer();
    auto downloaded = Until([&client] { return static_cast<bool>(client.DownloadedData()); });
    co_await downloaded;

    const Shared<TournamentDownloadedData> standing = client.DownloadedData();
    if (!standing->last_tournament) {
      Log::Warning("The tournament standing names no last tournament, and is ignored.");
    } else if (seen == "none") {
      // Nothing is owed for a tournament that ended before the first check.
      Preferences::SetString(kSeenTournamentKey, *standing->last_tournament);
    } else if (seen != *standing->last_tournament) {
      CloseTheWeekOnceItCanBeKept(*standing);
    }
  }

  // The week stays open, and its reward owed, until the profile and the preferences can keep it: a later launch pays
  // it.
  void CloseTheWeekOnceItCanBeKept(const TournamentDownloadedData& standing) {
    // Returns before anything has changed, so the stored name still differs at the next start and
    // the week is tried again.
    if (const std::optional<std::string> why = WhyClaimsWait()) {
      return Log::Warning("The last tournament's reward waits: {0}", *why);
    }
    CloseTheWeek(standing);
  }

  // Expects last_tournament to be present, which CheckForRewards has tested.
  void CloseTheWeek(const TournamentDownloadedData& standing) {
    // Fifth of 40 is 12.5 percent, rounded up to 13, which pays 500; a place of 0 pays nothing.
    const int reward = RewardFor(standing.last_user_place, standing.last_number_of_competitors);
    Profile().goldChips += reward;
    // Written for a reward of 0 too, or the same result would come up at each start.
    Preferences::SetString(kSeenTournamentKey, *standing.last_tournament);
    Preferences::SetInt(kWeeklyBestKey, 0);
    // Comes after the gold, the stored name and the cleared weekly best have all been set, and
    // before the panel announces the payment.
    KeepPayment({"week " + *standing.last_tournament});

    ShowPanel(standing, reward);
    Log::Info("Last User Place: {0}", standing.last_user_place);
    Log::Info("Last User Score: {0}", standing.last_user_score);
    Log::Info("Last Number of Competitors: {0}", standing.last_number_of_competitors);
    Log::Info("Rewards Given: {0}", reward);
  }

  void ShowPanel(const TournamentDownloadedData& standing, int reward) {
    // The panel is shown even without a reward, and then reads "No Rewards".
    container_.tournamentRewardsPanel->SetActive(true);
    DressAsChampion(*container_.tournamentPotato, standing);
    container_.championNameText->SetText("Last Champion: " + standing.last_champion_name);
    container_.placeText->SetText(FinalPlaceText(standing.last_user_place, standing.last_number_of_competitors));
    container_.goldWonText->SetText(reward > 0 ? Format("+ {0} Gold", reward) : "No Rewards");
    Log::Info("Place: {0}", standing.last_user_place);
  }

  TournamentRewardsSystemContainer& container_;
};

Shared<ITournamentRewardsSystem> TournamentRewardsSystemContainer::CreateNewSystem() {
  return MakeShared<TournamentRewardsHandler>(*this);
}

}  // namespace

void InstallTournamentRewards(GameObject& scene) {
  auto& container = AddSystem<TournamentRewardsSystemContainer>(scene);
  // A reference to the container's member, not a copy: it is still empty here, and the button's
  // handler has to see what Into puts there.
  Ref<GameObject>& panel = container.tournamentRewardsPanel;
  Popup(Panel("Tournament Results", ChampionStage(container.tournamentPotato).Aspect(1.9f),
              Heading().Plain().Lines(2).Into(container.championNameText),
              Inset(StatRow("icons/medal", "Your place").Into(container.placeText),
                    StatRow("icons/gold_chips", "Your prize").Into(container.goldWonText)),
              PrimaryButton("On to Next Week").OnTap([&panel] { SetActive(panel, false); })))
      .Layer(UiLayer::Rewards)
      .Into(panel)
      .Build(container);
}

}  // namespace Kolvane
