#include "playtest/player.h"

#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/menu_manager.h"
#include "core/api/time_left.h"
#include "core/api/tutorial_helper.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_system.h"
#include "playtest/campaign.h"
#include "playtest/popups.h"
#include "playtest/special_event_driving.h"
#include "playtest/tutorial_driving.h"

namespace Kolvane {
namespace {

// Simulated minutes pass in a moment, and the disk would set the pace.
constexpr float kSecondsBetweenPreferenceSaves = 600;
constexpr double kLongestStandstill = 600;
// In game seconds. A reload starts the running second again.
constexpr double kLongestTick = 3;
// How often the obvious way out of a screen is tried.
constexpr int kPatience = 12;
constexpr int kStepsBetweenFits = 160;
constexpr int kLongestFit = 24;
constexpr std::array<std::string_view, 4> kAnswers = {"Option 1", "Dismiss", "Reply 1", "Leave"};

std::vector<Ui::TapTarget> ControlsInReach() {
  Ui::FinishAnimations();
  std::vector<Ui::TapTarget> controls = Ui::TapTargets();
  std::erase_if(controls, [](const Ui::TapTarget& control) {
    return !control.interactable || !control.point || EndsTheRun(control);
  });
  return controls;
}

bool IsAnswer(const Ui::TapTarget& control) { return Contains(kAnswers, control.name); }

// Whatever holds the pause lies over the main interface, or hides it.
// The guide has a page called "Sacrifice" too, but none called "Overview".
bool MainInterfaceIsInReach() {
  const std::vector<Ui::TapTarget> controls = ControlsInReach();
  const auto inReach = [&controls](std::string_view tile) {
    return std::ranges::any_of(controls, [tile](const Ui::TapTarget& control) { return control.name == tile; });
  };
  return inReach("Sacrifice") && inReach("Overview");
}

// A monkey finds the way to the main menu sooner or later, and whoever plays on wants the campaign back first.
bool InCampaign() { return Scenes::Active().name == kGameScene; }

}  // namespace

int SecondOfCampaign() { return (DataReference::Day() + 1) * kSecondsPerDay - DataReference::Sec(); }

void Player::PlayUntilDay(int day) { PlayUntil(day * kSecondsPerDay); }

void Player::PlaySeconds(int seconds) { PlayUntil(SecondOfCampaign() + seconds); }

void Player::PlayUntil(int second) {
  const float usualFrame = game_.host().frameSeconds();
  game_.host().SetFrameSeconds(frameSeconds_);
  const float usualSaves = std::exchange(game_.loop().secondsBetweenPreferenceSaves, kSecondsBetweenPreferenceSaves);
  int lastSecond = SecondOfCampaign();
  double lastTickAt = Time::RealNow();
  double lastTickInGameTime = Time::Now();
  for (NoteEnding(); !IsOver() && (lastSecond < second || Time::IsPaused() || !InCampaign()); NoteEnding()) {
    Step();
    if (std::exchange(lastSecond, SecondOfCampaign()) != lastSecond) {
      lastTickAt = Time::RealNow();
      lastTickInGameTime = Time::Now();
      game_.RunFrames();  // a tick's checks run in the frame after it
    } else {
      // The main menu and a tutorial hold the clock, which goes on a second after them.
      if (!InCampaign() || TutorialOn()) lastTickInGameTime = Time::Now();
      if (Time::RealNow() - lastTickAt > kLongestStandstill || Time::Now() - lastTickInGameTime > kLongestTick)
        throw PlayError(Format("The clock stands still on day {0}.\n{1}", DataReference::Day(), game_.Look()));
    }
  }
  game_.host().SetFrameSeconds(usualFrame);
  game_.loop().secondsBetweenPreferenceSaves = usualSaves;
}

void Player::NoteEnding() {
  if (const auto* victory = FindSystem<IManageVictoryOptions>(); victory && !ending_) ending_ = victory->Ending();
}

void Player::Step() {
  if (!InCampaign()) return ReturnToCampaign();
  stepsWhilePaused_ = Time::IsPaused() ? stepsWhilePaused_ + 1 : 0;
  if (fitLeft_ > 0) {
    --fitLeft_;
    stepsWhilePaused_ = 0;
    return monkey_.Act();
  }
  if (Time::IsPaused() && AnswerEvent()) return;
  // On a first launch, or after a monkey switched them back on.
  if (TutorialOn()) return ObeyTutorial(game_);
  if (Time::IsPaused()) return CloseScreen();
  if (kind_ == PlayerKind::monkey) return PlayTheMonkey();
  if (kind_ == PlayerKind::steady || !alsoMakes_.empty()) MakeMoves();
  game_.RunFrames();
}

bool Player::AnswerEvent() {
  // Another screen may lie over it.
  if (std::ranges::none_of(ControlsInReach(), IsAnswer)) return false;
  Chooser choose;
  if (kind_ == PlayerKind::steady) choose = ChooseByEffects;
  if (kind_ == PlayerKind::monkey) choose = [this](const std::string&, int count) { return dice_.Range(0, count); };
  if (!AnswerNotification(game_, choose) && !AnswerDialogue(game_, choose)) return false;
  ++events_;
  stepsWhilePaused_ = 0;
  return true;
}

void Player::CloseScreen() {
  if (Time::IsPaused() && MainInterfaceIsInReach())
    throw PlayError("Nothing visible holds the pause.\n" + game_.Look());
  const std::vector<Ui::TapTarget> controls = ControlsInReach();
  if (controls.empty()) return game_.RunFrames();
  // A screen that the obvious control does not close gets the others, and the back key.
  if (stepsWhilePaused_ > kPatience) {
    const int choice = dice_.Range(0, Count(controls) + 1);
    return choice == Count(controls) ? game_.Back() : game_.TapAt(*controls[choice].point);
  }
  const auto wayOut = std::ranges::find(controls, "Close", &Ui::TapTarget::name);
  game_.TapAt(*(wayOut == controls.end() ? controls.front() : *wayOut).point);
}

void Player::MakeMoves() {
  for (const Move& move : Register<Move>::All()) {
    if (kind_ == PlayerKind::idle && std::ranges::find(alsoMakes_, move.name) == alsoMakes_.end()) continue;
    int& dueAt = nextMoveAt_[move.name];
    if (Time::IsPaused() || SecondOfCampaign() < dueAt) continue;
    // A special event opens its menu by itself, and time goes on beneath it.
    if (IsSpecialEventMenuOpen()) return CloseScreen();
    dueAt = SecondOfCampaign() + move.everySeconds;
    move.make(game_);
  }
}

// In fits, between which it plays like `steady`, so that there is a realm to make a mess of.
void Player::PlayTheMonkey() {
  if (dice_.Range(0, kStepsBetweenFits) == 0) fitLeft_ = dice_.Range(0, kLongestFit);
  if (GetController<IMenuController>().OpenMenuCount() > 0) return game_.Back();
  try {
    MakeMoves();
  } catch (const PlayError&) {
    // A move may find something in its way that a sensible player would not have left there.
  }
  game_.RunFrames();
}

void Player::ReturnToCampaign() {
  leftCampaign_ = !Files::Exists(SAVE_FILE_NAME);
  if (!leftCampaign_) ContinueCampaign(game_);
}

}  // namespace Kolvane
