/*
 * Checks that the tutorial's light and pointing hand stay inside the window and off the things a
 * player has to read or tap. One test plays the three tutorials at several window sizes and
 * inspects each stage the first time it appears. The others hand PlaceHand made-up rectangles,
 * with no game running. Both kinds judge overlap by Covers, so its tolerance applies throughout.
 */
#include <set>

#include "core/api/tutorial_system.h"
#include "platform/base/format.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "playtest/tutorial_driving.h"
#include "support/game_test.h"
#include "theme/theme.h"
#include "tutorial/tutorial_script.h"
#include "tutorial/ui/pointing_hand.h"
#include "tutorial/ui/spotlight.h"

namespace Kolvane {
namespace {

// Overlaps of this much or less are a matter of antialiasing.
constexpr float kTolerance = 3;

// The overlap must exceed the tolerance in both directions: a shared strip of 240 by 3 does not
// count, one of 240 by 4 does.
bool Covers(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.width > kTolerance && shared.height > kTolerance;
}

std::string Describe(const Rect& rect) {
  return Format("({0}, {1}, {2} x {3})", rect.x, rect.y, rect.width, rect.height);
}

class TheLightAndTheHand : public GameTest, public testing::WithParamInterface<WindowSize> {
 protected:
  // The window size is needed when the base is constructed; GoogleTest sets the parameter before
  // it creates the fixture, so GetParam can be used here.
  TheLightAndTheHand() : GameTest({.size = GetParam()}) {}

  // What the stage lights, once the light has settled on it, and where the card and the hand stand.
  void Check(const Spotlight& light) {
    EXPECT_EQ(TutorialStageFaults(), std::vector<std::string>{});
    const Rect window{0, 0, Screen::size().x, Screen::size().y};
    const std::optional<Rect> rim = light.rim();
    // A stage may light nothing, and then only the stage faults and no geometry are checked.
    if (!rim) return;
    EXPECT_TRUE(window.Holds(*rim)) << "the rim " << Describe(*rim);
    const std::optional<Rect> opening = light.opening();
    if (!opening) return;
    if (const std::optional<HandPose> hand = light.hand()) {
      // The swept box is tested, not the resting pose, so the hand must stay in the window
      // throughout its movement.
      EXPECT_TRUE(window.Holds(SweptBox(*hand))) << "the hand " << Describe(SweptBox(*hand));
    }
    for (const Ui::Seen& seen : Ui::SeenBelow(static_cast<int>(UiLayer::Tutorial))) {
      // Words that the opening already reaches are part of what is lit, so the rim around it may
      // touch them. Only words outside the opening count against the rim.
      if (seen.text && !Covers(*opening, seen.area)) {
        EXPECT_FALSE(Covers(*rim, seen.area)) << "the rim runs through words at " << Describe(seen.area);
      }
    }
  }
};

TEST_P(TheLightAndTheHand, StayInTheWindowAndLeaveWhatIsToBeReadInSight) {
  const std::pair<void (*)(Driver&), int> tutorials[] = {{StartMainTutorial, TutorialSequencer::kMainTutorial},
                                                         {StartRivalryTutorial, TutorialSequencer::kRivalryTutorial},
                                                         {StartSiegeTutorial, TutorialSequencer::kSiegeTutorial}};
  for (const auto& [start, index] : tutorials) {
    start(game);
    const std::vector<TutorialStage> stages = LoadTutorial(index).stages;
    std::set<int> seen;
    FollowTutorial(game, [&] {
      const int stage = TutorialStageIndex();
      // The callback can run many times within a stage; insert reports true only for the first, so
      // each stage is checked once. Returning false lets the tutorial play on to its end.
      if (seen.insert(stage).second) {
        game.Wait(0.5);
        SCOPED_TRACE(Format("stage {0}: {1}", stage, stages.at(stage).text.substr(0, 50)));
        Check(*Scenes::FindComponent<Spotlight>());
      }
      return false;
    });
    // Guards against an empty pass: a tutorial that ended at once would otherwise have nothing to
    // fail.
    EXPECT_GE(seen.size(), 3u);
    // The same game goes on to the next tutorial, so menus left open by this one are backed out of
    // first.
    for (int menu = 0; menu < 3; ++menu) game.Back();
  }
}

TEST(PointingHand, StandsWhereItHidesNoWordsAndNoOtherControl) {
  const Rect window{0, 0, 1080, 1920};
  const Rect wideButton{20, 1760, 1040, 110};
  const Rect middle{400, 800, 200, 100};
  const Rect corner{20, 1760, 490, 118};
  struct Case {
    const char* what;
    Rect target;
    std::vector<KeepClear> keepClear;
    float degrees;
    bool onTarget = false;
  };
  // In each thing to keep clear, the first flag marks words and the second a control. In the
  // second case the target spans 800 to 900 in height and the words begin at 920, leaving 20 below
  // it, so the hand turns to 180 and comes from above.
  const Case cases[] = {
      {"from below, where nothing is", middle, {}, 0},
      {"from above, over words below", middle, {{{380, 920, 240, 200}, true}}, 180},
      {"smaller, from the side, between words above and below",
       middle,
       {{{300, 600, 480, 190}, true}, {{300, 910, 480, 190}, true}},
       270},
      {"from farther below, past a row of buttons close under it, between words and buttons",
       middle,
       {{{380, 905, 240, 40}, false, true},
        {{380, 600, 240, 195}, true},
        {{250, 800, 145, 100}, false, true},
        {{605, 800, 145, 100}, false, true}},
       0},
      {"on a wide button at the foot of the window, beside its words, under a row of buttons",
       wideButton,
       {{{20, 1630, 1040, 110}, false, true}, {{420, 1790, 240, 50}, true}},
       270,
       true},
      {"on a button in the corner, beside its words, with a button above and another beside it",
       corner,
       {{{20, 1620, 1040, 110}, false, true}, {{534, 1760, 526, 118}, false, true}, {{180, 1795, 270, 50}, true}},
       90,
       true},
      {"smaller, from above a wide button with words close above", wideButton, {{{20, 1590, 1040, 40}, true}}, 180},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    const std::optional<HandPose> pose = PlaceHand(given.target, window, given.keepClear, 150);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->degrees, given.degrees);
    // Compares two booleans, so it fails both when the hand strays onto a target it should point
    // at from outside and when it misses one it should stand on.
    EXPECT_EQ(given.target.Contains(pose->box.center()), given.onTarget);
    EXPECT_TRUE(window.Holds(SweptBox(*pose)));
    // Overlap is tested part by part, because the enclosing box would also count the space between
    // the parts.
    for (const Rect& part : SweptShape(*pose)) {
      for (const KeepClear& thing : given.keepClear)
        EXPECT_FALSE((thing.words || thing.control) && Covers(part, thing.area)) << Describe(thing.area);
    }
  }
}

// Where every place hides something, it hides words last.
TEST(PointingHand, HidesAControlRatherThanWordsWhereNothingIsClear) {
  const Rect window{0, 0, 1080, 1920};
  const Rect target{20, 1840, 1040, 60};
  // The control fills the window's width from 1500 to 1838, just above the target at 1840, and
  // only 20 remains beneath the target. The words lie on the target itself.
  const std::vector<KeepClear> keepClear{{{0, 1500, 1080, 338}, false, true}, {{420, 1845, 240, 50}, true}};
  const std::optional<HandPose> pose = PlaceHand(target, window, keepClear, 150);
  ASSERT_TRUE(pose);
  bool hidesTheControl = false;
  for (const Rect& part : SweptShape(*pose)) {
    EXPECT_FALSE(Covers(part, keepClear[1].area));
    hidesTheControl = hidesTheControl || Covers(part, keepClear[0].area);
  }
  // Confirms that the case is as tight as intended: the hand did have to cover something, and it
  // chose the control.
  EXPECT_TRUE(hidesTheControl);
}

// Where the whole screen takes the tap, as after a discovery, a hand would point at nothing in particular.
TEST(PointingHand, StaysAwayFromATargetAsLargeAsTheWindow) {
  const Rect window{0, 0, 1080, 1920};
  EXPECT_FALSE(PlaceHand(window, window, {}, 150));
  const std::vector<KeepClear> words{{{100, 900, 880, 120}, true}};
  // Half a unit of inset must change nothing, so the refusal cannot rest on the target being
  // exactly equal to the window.
  EXPECT_FALSE(PlaceHand(window.Inset(0.5f), window, words, 150));
}

// Only the played test varies in size; the PlaceHand tests use a fixed window of 1080 by 1920.
INSTANTIATE_TEST_SUITE_P(Sizes, TheLightAndTheHand,
                         testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}));

}  // namespace
}  // namespace Kolvane
