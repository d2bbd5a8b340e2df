/*
 * Starts and ends the main tutorial and the two later ones, and keeps which land, ring button and
 * menu the player may tap meanwhile. CreateNewSystem() builds the helper from the container, whose
 * sequencer runs the stages and whose scene objects are shown while a tutorial is on. Each start
 * ends in Start(int), and EndTutorial() undoes it and writes the outcome to the preferences. Those
 * preferences decide whether the main tutorial is due and which name a quit is reported under.
 */
#include "core/api/tutorial_system.h"

#include "ai/api/intatergence_data.h"
#include "capital/api/assassination.h"
#include "core/api/day_pass.h"
#include "core/data_registry.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

// Index of the timeModifier entry that SetMilitaryIntatergencePercent() writes.
constexpr int kMilitaryMission = 1;

// A tutorial that comes up in the course of a campaign, with its two preferences.
struct LaterTutorial {
  int index;
  // Holds 1 from the start of this tutorial until EndTutorial() sets it to 0.
  const char* running;
  const char* done;
};

constexpr LaterTutorial kRivalry{TutorialSequencer::kRivalryTutorial, "rivalry_tutorial", "rivalTutorialDone"};
constexpr LaterTutorial kSiege{TutorialSequencer::kSiegeTutorial, "siege_tutorial", "siegeTutorialDone"};

// A missing preference counts as 1, so a new player is due the tutorial until EndTutorial() writes
// 0.
bool MainTutorialIsDue() { return Preferences::GetInt("tutorial", 1) == 1; }

// Null when no preference says which tutorial this is.
const char* QuitEventName() {
  // The main tutorial is asked about first, so while it is due a quit is put down to it even if a
  // later one is marked as running.
  if (MainTutorialIsDue()) return "quit_during_main_tutorial";
  if (Preferences::GetInt(kRivalry.running) == 1) return "quit_during_rivalry_tutorial";
  return Preferences::GetInt(kSiege.running) == 1 ? "quit_during_siege_tutorial" : nullptr;
}

class Tutorial_Helper final : public ITutorialHelper {
 public:
  explicit Tutorial_Helper(TutorialSystemContainer& container)
      : tutorialManager_(container.TutorialManager), tutorialSceneObjects_(container.TutorialSceneObjects) {
    container.onPlayerQuit.Connect(*this, [this] { PlayerSessionEnd(); });
  }

  void InitializeService() override {
    // A nonzero "load" keeps the main tutorial from starting, even when it is still due.
    if (Preferences::GetInt("load") == 0 && MainTutorialIsDue()) host().StartRoutine(TurnOnAfterStartUp());
  }

  // The access queries below do not look at this flag. They are false until a permission is given,
  // so their answer means a ban only while this is true.
  bool TutorialOn() const override { return tutorialOn_; }
  bool PlayerLandAccess() const override { return land_ == Land::Player; }
  bool EnemyLandAccess() const override { return land_ == Land::Enemy; }
  bool CapitalLandAccess() const override { return land_ == Land::Capital; }
  bool BuildButtonAccess() const override { return button_ == RingButton::Build; }
  bool AttackButtonAccess() const override { return button_ == RingButton::Attack; }
  bool SpyButtonAccess() const override { return button_ == RingButton::Spy; }
  bool MenuResearchAccess() const override { return menu_ == Screen::Research; }
  bool MenuMilitaryAccess() const override { return menu_ == Screen::Military; }
  bool MenuFactionAccess() const override { return menu_ == Screen::Factions; }

  // Each setter replaces the choice in its own group and leaves the other two alone. After
  // TapOnlyEnemyLand() and then OnlyAttack(), enemy land and the attack button are allowed and the
  // menu choice is as before.
  void TapOnlyPlayerLandAccess() override { land_ = Land::Player; }
  void TapOnlyEnemyLand() override { land_ = Land::Enemy; }
  void TapOnlyCapital() override { land_ = Land::Capital; }
  void RemoveAllLandTapPermissions() override { land_ = Land::None; }
  void OnlyBuild() override { button_ = RingButton::Build; }
  void OnlyAttack() override { button_ = RingButton::Attack; }
  void OnlySpy() override { button_ = RingButton::Spy; }
  void RemoveAllLandButtonPermissions() override { button_ = RingButton::None; }
  void MenuOnlyResearch() override { menu_ = Screen::Research; }
  void MenuOnlyMilitary() override { menu_ = Screen::Military; }
  void MenuOnlyFactions() override { menu_ = Screen::Factions; }
  void RemoveAllMenuPermissions() override { menu_ = Screen::None; }

  // Writes no preference: "tutorial" stays 1 until EndTutorial(), so a main tutorial that is
  // broken off is still due.
  void TurnOnTutorial() override { Start(TutorialSequencer::kMainTutorial); }
  void EnableRivalAlignmentTutorial() override { Start(kRivalry); }
  void EnableSiegeTutorial() override { Start(kSiege); }
  void NextStage() override { tutorialManager_->NextStage(); }
  void EnableTutorialObjects() override { SetTutorialOn(true); }

  void EndTutorial() override {
    SetTutorialOn(false);
    Preferences::SetInt("tutorial", 0);
    for (const LaterTutorial& tutorial : {kRivalry, kSiege}) {
      // A later tutorial is marked as done only if it was running, so ending the main one does not
      // use up the others.
      if (Preferences::GetInt(tutorial.running) != 1) continue;
      Preferences::SetInt(tutorial.running, 0);
      Preferences::SetInt(tutorial.done, 1);
    }
  }

  void SetMilitaryIntatergencePercent(float percent) override {
    // The instance has to be tested before HasRecords(), which is called through it.
    if (!DataHandler::Instance) {
      Log::Warning(
          "SetMilitaryIntatergencePercent() cannot be called because the DataHandler hasn't been initialized.");
    } else if (!DataHandler::Instance->HasRecords()) {
      Log::Warning("SetMilitaryIntatergencePercent() cannot be called because IntatergenceData cannot be found.");
    } else {
      GetData<IntatergenceData>().timeModifier.at(kMilitaryMission) = percent;
    }
  }

 private:
  // At most one of each group is allowed at a time.
  enum class Land { None, Player, Enemy, Capital };
  enum class RingButton { None, Build, Attack, Spy };
  enum class Screen { None, Research, Military, Factions };

  Routine TurnOnAfterStartUp() {
    // Puts the start off until InitializeService() has returned and the frame is over.
    co_await EndOfFrame();
    TurnOnTutorial();
  }

  void Start(int index) {
    tutorialManager_->object().SetActive(true);
    tutorialManager_->StartTutorial(index);
    EnableTutorialObjects();
  }

  void Start(const LaterTutorial& tutorial) {
    Preferences::SetInt(tutorial.running, 1);
    // An assassination attempt under way is called off before the first stage begins; without that
    // system there is nothing to cancel.
    if (auto* assassination = FindSystem<IManageAssassinationAttempt>()) assassination->CancelAssassination();
    Start(tutorial.index);
  }

  // The flag and the scene objects change together here, so TutorialOn() agrees with what was last
  // shown or hidden.
  void SetTutorialOn(bool on) {
    tutorialOn_ = on;
    for (const Ref<GameObject>& object : tutorialSceneObjects_) SetActive(object, on);
  }

  void PlayerSessionEnd() const {
    const char* event = QuitEventName();
    // Reports nothing unless a tutorial is on and a preference names it. Both are needed, since
    // "tutorial" can still be 1 while none is showing.
    if (!tutorialOn_ || !event) return;
    Analytics::Send(event, {{"seconds_since_start", GetSystem<IDayPassSystem>().SecondsSinceStart()},
                            {"tutorial_stage", tutorialManager_->ActiveStageIndex()}});
  }

  Ref<TutorialSequencer> tutorialManager_;
  std::vector<Ref<GameObject>> tutorialSceneObjects_;
  bool tutorialOn_ = false;
  Land land_ = Land::None;
  RingButton button_ = RingButton::None;
  Screen menu_ = Screen::None;
};

}  // namespace

Shared<ITutorialHelper> TutorialSystemContainer::CreateNewSystem() { return MakeShared<Tutorial_Helper>(*this); }

}  // namespace Kolvane
