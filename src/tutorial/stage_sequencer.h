#pragma once

#include "core/api/tutorial_system.h"
#include "tutorial/practice_ground.h"
#include "tutorial/tutorial_script.h"

namespace Kolvane {

class TutorialOverlay;

// Plays the tutorials of assets/data/tutorials/. It trusts no tap to have worked: each frame it looks at the game to
// see whether the stage is done, and whether what it points at is still there.
class StageSequencer final : public TutorialSequencer {
 public:
  void StartTutorial(int index) override;
  void NextStage() override;
  int ActiveStageIndex() const override { return active_; }
  // Ends the tutorial wherever it stands.
  void Finish();

  Ref<TutorialSystemContainer> container;
  Ref<TutorialOverlay> overlay;

 private:
  void OnLateFrame() override;

  const TutorialStage& stage() const { return script_.stages.at(active_); }
  const TutorialLesson& lesson() const { return script_.lessons.at(stage().lesson); }

  void BeginLesson(int index);
  // The first stage from this one on that has something to say.
  void Enter(int index);
  void GrantPermissions() const;
  bool StageIsDone() const;
  // Tells whether the target is there.
  bool LightTarget(bool settled);
  void FollowLand();
  void Recover();

  TutorialScript script_;
  PracticeGround ground_;
  int active_ = 0;
  Ref<Hex_Info> landInView_;
  bool waitingForPopup_ = false;
  bool backedOut_ = false;  // the back key was pressed in this lesson
  float secondsLost_ = 0;
};

}  // namespace Kolvane
