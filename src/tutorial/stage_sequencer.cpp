#include "tutorial/stage_sequencer.h"

#include <algorithm>

#include "capital/api/assassination.h"
#include "map/api/hex_info.h"
#include "map/api/touch_camera.h"
#include "platform/base/containers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget.h"
#include "tutorial/screen_search.h"
#include "tutorial/ui/tutorial_overlay.h"

namespace Kolvane {
namespace {

// How long a stage's target may be missing before the stage is given up.
constexpr float kPatienceSeconds = 0.3f;
constexpr float kCameraSpeed = 5;
// Half the side of the square in the middle of a tile that holds nothing of its neighbours, in world units.
constexpr float kTileMiddle = 0.8f;

Rect MiddleOf(const Hex_Info& land) {
  const Vec2 centre = land.object().position().xy();
  const Vec2 from = Camera::WorldToCanvas(centre + Vec2{-kTileMiddle, kTileMiddle});
  const Vec2 to = Camera::WorldToCanvas(centre + Vec2{kTileMiddle, -kTileMiddle});
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

void StageSequencer::StartTutorial(int index) {
  script_ = LoadTutorial(index);
  ground_.Survey();
  active_ = 0;
  landInView_ = nullptr;
  waitingForPopup_ = PopupIsOpen();
  if (!waitingForPopup_) BeginLesson(0);
}

void StageSequencer::NextStage() {
  if (!IsRunning() || waitingForPopup_) return;
  Enter(active_ + 1);
}

void StageSequencer::Finish() {
  if (stage().sendsAssassin) GetSystem<IManageAssassinationAttempt>().CancelAssassination();
  overlay->Hide();
  object().SetActive(false);
  if (TutorialOn()) container->EndTutorial();
}

void StageSequencer::BeginLesson(int index) {
  if (index >= Count(script_.lessons)) return Finish();
  const TutorialLesson& next = script_.lessons[index];
  if (!next.overMenu) ReturnToMap();
  backedOut_ = false;
  active_ = next.firstStage;
  Enter(active_);
}

void StageSequencer::Enter(int index) {
  if (index >= Count(script_.stages)) return Finish();
  const TutorialStage& next = script_.stages[index];
  if (next.lesson != stage().lesson) return BeginLesson(next.lesson);
  if (next.onlyIf && !ground_.Reached(*next.onlyIf)) return Enter(index + 1);

  active_ = index;
  secondsLost_ = 0;
  GrantPermissions();
  if (next.land) landInView_ = ground_.Land(*next.land);
  if (next.sendsAssassin) GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(DrawAssassinationTaps());
  overlay->Show(next, lesson().title, static_cast<float>(index + 1) / static_cast<float>(script_.stages.size()));
}

void StageSequencer::GrantPermissions() const {
  container->RemoveAllLandTapPermissions();
  container->RemoveAllLandButtonPermissions();
  container->RemoveAllMenuPermissions();
  for (const TutorialStage::Permission permission : stage().permissions) (*container.*permission)();
}

// Late, so that it sees what this frame's taps and the back key have done, and has the last word on the camera.
void StageSequencer::OnLateFrame() {
  if (!TutorialOn()) return Finish();
  if (PopupIsOpen()) {
    waitingForPopup_ = true;
    return overlay->Hide();
  }
  if (std::exchange(waitingForPopup_, false)) return BeginLesson(stage().lesson);

  backedOut_ |= Input::Pressed(Key::Back);
  FollowLand();
  if (overlay->AsksAboutSkipping()) return;
  // A slider that is still held may yet be pulled back.
  const bool settled = std::ranges::all_of(Input::touches(), &Touch::lifted);
  if (settled && StageIsDone()) NextStage();
  if (!IsRunning()) return;
  secondsLost_ = LightTarget(settled) ? 0 : secondsLost_ + Time::RealDelta();
  if (settled && secondsLost_ > kPatienceSeconds) Recover();
}

bool StageSequencer::StageIsDone() const {
  const TutorialStage& now = stage();
  return ground_.Reached(now.until) || (!now.untilShown.empty() && FindShownWidget(now.untilShown)) ||
         (!now.untilHidden.empty() && !FindShownWidget(now.untilHidden));
}

// A lit control that the player has scrolled away springs back once the finger is lifted, as the lit province does.
bool StageSequencer::LightTarget(bool settled) {
  if (stage().land && landInView_) {
    overlay->LightLand(MiddleOf(*landInView_));
    return true;
  }
  if (Widget* widget = stage().widget.empty() ? nullptr : FindShownWidget(stage().widget)) {
    if (settled && stage().tappable && !TakesTaps(*widget)) {
      ScrollView::BringIntoView(*widget);
      if (Widget* laidOut = FindShownWidget(stage().widget)) widget = laidOut;
    }
    overlay->LightWidget(widget->screenRect());
    return !stage().tappable || TakesTaps(*widget);
  }
  overlay->LightNothing();
  return !stage().HasTarget();
}

// The player can drag the map by the lit province, and it springs back.
void StageSequencer::FollowLand() {
  if (!landInView_) return;
  TouchCamera& camera = TouchCamera::Main();
  camera.JumpTo(
      Lerp(camera.object().position().xy(), landInView_->object().position().xy(), kCameraSpeed * Time::RealDelta()));
}

// The back key has closed the lesson's menu, so it begins again; or else this campaign does not allow the lesson.
void StageSequencer::Recover() { BeginLesson(stage().lesson + (backedOut_ ? 0 : 1)); }

}  // namespace Kolvane
