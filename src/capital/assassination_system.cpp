/*
 * Runs the attempts on the leader's life from the first roll to the cooldown. A check each second
 * may start an attempt; a routine then waits for the taps, decides the outcome, closes the stage
 * and starts the cooldown. The phase guards this path: an attempt starts only from None, taps and
 * cancelling count only while Waiting, and Finish goes back to None. Lives and the time allowed
 * are kept in WorldData, the rest in the manager.
 */
#include "capital/assassination_system.h"

#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "capital/ui/assassination_stage.h"
#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/happiness_data.h"
#include "core/api/periodic_rng.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

constexpr int kQuietOpeningSeconds = 10;
constexpr double kChancePerSaltiness = 0.8;  // in ten thousand, each second
constexpr int kPropagandaHappiness = 2;
constexpr const char* kSavedCountKey = "total_saved_assassinations";

// Leaves happiness alone at or above its limit, so a higher value is not pulled down to it. Just
// below, the gain is cut short: 99 with a limit of 100 becomes 100, not 101.
void SpreadGloriousPropaganda() {
  auto& mood = GetData<HappinessData>();
  if (!GetData<IntatergenceData>().GloriousPropaganda || mood.happiness >= mood.happinessRegenLimit) return;
  mood.happiness = std::min(mood.happiness + kPropagandaHappiness, mood.happinessRegenLimit);
}

class Assassination_Attempt_Manager final : public IManageAssassinationAttempt,
                                            public DependsOn<IDayPassSystem, IGameSaver> {
 public:
  static constexpr int ASSASSINATION_COOLDOWN = 20;

  explicit Assassination_Attempt_Manager(AssassinationSystemContainer& scene) : scene_(scene) {
    scene.spy1->SetBool("Top", true);
    scene.spy2->SetBool("Top", true);
  }

  void InitializeService() override { StartCheck<AssassinationCheck>(); }

  // Also false while an attempt runs, whatever the menus have set, so the check cannot start a
  // second one on top.
  bool AssassinationAppropriate() const override { return appropriate_ && phase_ == Phase::None; }
  void SetAssassinationAppropriate(bool appropriate) override { appropriate_ = appropriate; }
  int playerHealth() const override { return GetData<WorldData>().playerHealth; }
  void SetPlayerHealth(int lives) override { GetData<WorldData>().playerHealth = lives; }
  int CooldownTime() const override { return cooldownTime_; }

  // A call during a running attempt is dropped. The taps and the cancel mark of the last attempt
  // are cleared before the routine starts, or they would count towards this one.
  void AssassinationAttempt(int save) override {
    if (phase_ != Phase::None) return;
    phase_ = Phase::Waiting;
    canceled_ = false;
    SetTaps(0);
    ShowPrompt(true);
    SendInAssassin();
    host().StartRoutine(RunAttempt(GetData<WorldData>().assassinationTime, save));
    Sounds().PlayMusic("assassination");
  }

  // Only marks the attempt. The routine still waits out its seconds and then counts it as
  // survived, however few taps were made.
  void CancelAssassination() override {
    if (phase_ != Phase::Waiting) return;
    ShowPrompt(false);
    canceled_ = true;
  }

  void CountTap() override {
    if (phase_ == Phase::Waiting) SetTaps(tap_ + 1);
  }

 private:
  enum class Phase { None, Waiting, Decided };

  class AssassinationCheck final : public SecondCheck {
    void DoCheck() override {
      auto& attempts = GetSystem<IManageAssassinationAttempt>();
      if (GetSystem<IDayPassSystem>().SecondsSinceStart() <= kQuietOpeningSeconds) return;
      if (!attempts.AssassinationAppropriate() || attempts.CooldownTime() > 0) return;
      // With a total saltiness of 50 and a modifier of 1 the chance is 40, so an attempt starts on
      // a roll below 40.
      const double chance = GetData<FactionOverarchingData>().TotalSaltiness() * kChancePerSaltiness *
                            GetData<WorldData>().assassinationProbModifier;
      if (chance > PeriodicRNGContainer::R10kSecond) attempts.AssassinationAttempt(DrawAssassinationTaps());
    }
  };

  Routine RunAttempt(float seconds, int save) {
    co_await Seconds(seconds);
    // Asked only after the wait, so a tutorial that begins or moves on during the attempt is taken
    // into account.
    const bool lesson = TutorialOn() && Preferences::GetInt("tutorial", 1) == 1;
    // A later lesson that breaks in leaves the attempt without an outcome.
    const bool interrupted = TutorialOn() && !lesson;
    if (lesson) {
      // A lesson has no time limit. It goes on until one tap more than the outcome needs: with
      // `save` at 7, the eighth tap ends it. Cancelling ends it too, but then the tutorial does
      // not move on.
      auto learnt = Until([this, save] { return tap_ > save || canceled_; });
      co_await learnt;
      if (!canceled_) GetSystem<ITutorialHelper>().NextStage();
    }
    // From here on taps and cancelling are ignored, so the outcome cannot change while the last
    // second passes.
    phase_ = Phase::Decided;
    ShowPrompt(false);
    // No life is lost and no rescue is counted; only the music goes back to normal.
    if (interrupted) {
      Sounds().PlayMusic("normal");
    } else {
      Decide(/*saved=*/tap_ >= save || canceled_);
    }
    co_await Seconds(1);
    Finish();
  }

  void Decide(bool saved) {
    if (saved) {
      FoilAssassin();
    } else {
      // The life is taken before the choice: 2 lives become 1 and the leader is wounded, 1 becomes
      // 0 and the leader dies.
      SetPlayerHealth(playerHealth() - 1);
      playerHealth() > 0 ? WoundLeader() : KillLeader();
    }
    scene_->lifeLossHealthCount->SetText(Format("{0} Left Until Game Ends", playerHealth()));
  }

  void Finish() {
    scene_->spy1->SetBool("Save", true);
    scene_->stage->Close();
    phase_ = Phase::None;
    // An attempt can be started in spite of the cooldown, and so end while the earlier countdown
    // still runs. Two countdowns would lower the same counter twice a second.
    cooldown_.Stop();
    cooldown_ = host().StartRoutine(CoolDown());
  }

  Routine CoolDown() {
    for (cooldownTime_ = ASSASSINATION_COOLDOWN; cooldownTime_ > 0; --cooldownTime_) co_await Seconds(1);
  }

  bool NinjaAttacks() const { return assassinationVisualizationType_ == 1; }

  void SendInAssassin() {
    scene_->stage->Open();
    // The upper bound is excluded, so this gives 0 or 1. It must be drawn before NinjaAttacks is
    // asked, and it stays until the next attempt because CueOutcome needs the same answer.
    assassinationVisualizationType_ = Random::Range(0, 2);
    scene_->PotatoCharacter->SetTrigger("Assassination Trigger");
    if (NinjaAttacks()) {
      scene_->ninja->SetTrigger("Assassin");
      scene_->spy1->SetTrigger("DieAndWait");
    } else {
      scene_->spy1->SetBool("Assassin", true);
    }
  }

  // In the ninja's scene spy1 is the one struck down with DieAndWait, and has to be brought back.
  // In the other scene spy1 is the assassin, and takes the outcome itself.
  void CueOutcome(bool saved) {
    (NinjaAttacks() ? scene_->ninja : scene_->spy1)->SetBool("Save", saved);
    if (NinjaAttacks()) scene_->spy1->SetTrigger("Respawn");
    scene_->spy2->SetTrigger("Saver");
  }

  void FoilAssassin() {
    scene_->PotatoCharacter->SetTrigger("Assassination Saved");
    CueOutcome(/*saved=*/true);
    scene_->spy1->SetTrigger("Saver");
    SpreadGloriousPropaganda();
    Preferences::SetInt(kSavedCountKey, Preferences::GetInt(kSavedCountKey) + 1);
    Sounds().PlayMusic("normal");
  }

  void WoundLeader() {
    scene_->PotatoCharacter->SetTrigger("Injured");
    CueOutcome(/*saved=*/false);
    scene_->lifeLossObject->SetActive(true);
    Sounds().PlayUISound("lead_to_boom");
    Sounds().PlayMusic("normal");
  }

  // The defeat comes as the leader's fall ends.
  void KillLeader() {
    scene_->PotatoCharacter->SetTrigger("Died");
    scene_->spy1->SetBool("Save", false);
    Sounds().PlayMusic("lose");
  }

  void SetTaps(int count) {
    tap_ = count;
    scene_->assassinationText->SetText(Format("x{0}", count));
  }

  void ShowPrompt(bool shown) {
    scene_->assassinationText->SetVisible(shown);
    scene_->assassinationNotification->SetActive(shown);
    scene_->assassinationTapIndicator->SetActive(shown);
  }

  Ref<AssassinationSystemContainer> scene_;
  Phase phase_ = Phase::None;
  bool appropriate_ = true;
  bool canceled_ = false;
  int assassinationVisualizationType_ = 0;  // which of the two scenes is played
  int tap_ = 0;
  // Starts at 0, so no cooldown holds back the first attempt.
  int cooldownTime_ = 0;
  RoutineHandle cooldown_;
};

}  // namespace

// The upper bound is excluded, so 11 is the highest draw.
int DrawAssassinationTaps() { return Random::Range(5, 12); }

Shared<IManageAssassinationAttempt> AssassinationSystemContainer::CreateNewSystem() {
  return MakeShared<Assassination_Attempt_Manager>(*this);
}

}  // namespace Kolvane
