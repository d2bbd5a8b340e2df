/*
 * Checks an Animator built from two one-second states, a looping Idle and a Strike that leads back
 * to it, by stepping frames of chosen length. The states' callbacks write into the fixture's
 * counters and last pose, and the tests compare these with what the elapsed time should have
 * caused.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    animator_.AddState({.name = "Idle", .seconds = 1, .loops = true, .events = {{0.5f, [this] { ++rounds_; }}}})
        .AddState({.name = "Strike",
                   .seconds = 1,
                   .pose = [this](float t) { posed_ = t; },
                   .next = "Idle",
                   .events = {{0.1f, [this] { ++blows_; }}, {1, [this] { ++blows_; }}},
                   .tag = "Busy"})
        .OnTrigger("Go", "Strike", "Idle");
  }
  // The states' callbacks capture this fixture, so the scene that holds the animator goes while
  // the counters still exist.
  ~AnimatorTest() override { Scenes::DestroyAll(); }

  Animator& animator_ = Scenes::ActiveRoot().AddChild("Figure").AddComponent<Animator>();
  int rounds_ = 0;
  int blows_ = 0;
  float posed_ = -1;
};

TEST_F(AnimatorTest, NoEventIsSkippedByALongFrameOrCalledTwiceByShortOnes) {
  // Eight frames of 0.25 make two seconds, so the event at 0.5 falls due once in each of two
  // loops.
  for (int frame = 0; frame < 8; ++frame) StepFrame(0.25f);
  EXPECT_EQ(rounds_, 2);
  animator_.SetTrigger("Go");
  StepFrame(5);
  EXPECT_EQ(blows_, 2);
  EXPECT_EQ(posed_, 1);
  EXPECT_TRUE(animator_.IsIn("Idle"));
}

TEST_F(AnimatorTest, OnlyUnscaledTimeGoesOnUnderAPause) {
  PauseHold hold;
  hold.Take();
  animator_.Play("Strike");
  StepFrame(0.5f);
  // The pose starts at -1, so 0 shows that Strike was posed at its start although no scaled time
  // passed.
  EXPECT_EQ(posed_, 0);
  animator_.unscaledTime = true;
  StepFrame(0.5f);
  EXPECT_EQ(posed_, 0.5f);
}

TEST_F(AnimatorTest, DeactivationForgetsStateAndTriggersUnlessKept) {
  for (const bool keep : {false, true}) {
    animator_.keepStateWhenDisabled = keep;
    animator_.Play("Strike");
    animator_.SetTrigger("Go");
    animator_.object().SetActive(false);
    animator_.object().SetActive(true);
    StepFrame(0.1f);
    EXPECT_EQ(animator_.HasTag("Busy"), keep);
  }
}

}  // namespace
}  // namespace Kolvane
