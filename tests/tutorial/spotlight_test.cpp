#include <set>

#include "platform/base/format.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "playtest/tutorial_driving.h"
#include "support/game_test.h"
#include "theme/theme.h"
#include "tutorial/ui/pointing_hand.h"
#include "tutorial/ui/spotlight.h"

namespace Kolvane {
namespace {

// Overlaps of this much or less are a matter of antialiasing.
constexpr float kTolerance = 3;

bool Covers(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.width > kTolerance && shared.height > kTolerance;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

std::string Describe(const Rect& rect) {
  return Format("({0}, {1}, {2} x {3})", rect.x, rect.y, rect.width, rect.height);
}

class TheLightAndTheHand : public GameTest, public testing::WithParamInterface<WindowSize> {
 protected:
  TheLightAndTheHand() : GameTest({.size = GetParam()}) {}

  // What the stage lights, once the light has settled on it, and where the card and the hand stand.
  void Check(const Spotlight& light) {
    EXPECT_EQ(TutorialCardFaults(), std::vector<std::string>{});
    EXPECT_EQ(TutorialHandFaults(), std::vector<std::string>{});
    const Rect window{0, 0, Screen::size().x, Screen::size().y};
    const std::optional<Rect> rim = light.rim();
    if (!rim) return;
    EXPECT_TRUE(Holds(window, *rim)) << "the rim " << Describe(*rim);
    const std::optional<Rect> opening = light.opening();
    if (!opening) return;
    const std::optional<HandPose> hand = light.hand();
    if (hand) {
      EXPECT_TRUE(Holds(window, SweptBox(*hand))) << "the hand " << Describe(SweptBox(*hand));
      EXPECT_FALSE(opening->Contains(hand->box.center())) << "the hand lies on " << Describe(*opening);
    }
    for (const Ui::Seen& seen : Ui::SeenBelow(static_cast<int>(UiLayer::Tutorial))) {
      if (!seen.text) continue;
      for (const Rect& part : hand ? SweptShape(*hand) : std::array<Rect, 2>{}) {
        EXPECT_FALSE(Covers(part, seen.area)) << "the hand covers words at " << Describe(seen.area);
      }
      if (!Covers(*opening, seen.area)) {
        EXPECT_FALSE(Covers(*rim, seen.area)) << "the rim runs through words at " << Describe(seen.area);
      }
    }
  }
};

TEST_P(TheLightAndTheHand, StayInTheWindowAndLeaveWhatIsToBeReadInSight) {
  for (void (*start)(Driver&) : {StartMainTutorial, StartRivalryTutorial, StartSiegeTutorial}) {
    start(game);
    std::set<int> seen;
    FollowTutorial(game, [&] {
      const int stage = TutorialStageIndex();
      if (seen.insert(stage).second) {
        game.Wait(0.5);
        SCOPED_TRACE(Format("stage {0}", stage));
        Check(*Scenes::FindComponent<Spotlight>());
      }
      return false;
    });
    EXPECT_GE(seen.size(), 3u);
    for (int menu = 0; menu < 3; ++menu) game.Back();
  }
}

TEST(PointingHand, StandsWhereItHidesTheLeast) {
  const Rect window{0, 0, 1080, 1920};
  const Rect wideButton{20, 1760, 1040, 110};
  struct Case {
    const char* what;
    Rect target;
    std::vector<KeepClear> keepClear;
    float degrees;
  };
  const Case cases[] = {
      {"from below, where nothing is", {400, 800, 200, 100}, {}, 0},
      {"from above, over words below", {400, 800, 200, 100}, {{{380, 920, 240, 200}, true}}, 180},
      {"smaller, from the side, between words above and below",
       {400, 800, 200, 100},
       {{{300, 600, 480, 190}, true}, {{300, 910, 480, 190}, true}},
       270},
      {"from above a wide button at the foot of the window, over a row of buttons",
       wideButton,
       {{{20, 1630, 1040, 110}, false}, {{480, 1790, 120, 50}, true}},
       180},
      {"smaller, from above a wide button with words close above", wideButton, {{{20, 1590, 1040, 40}, true}}, 180},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    const std::optional<HandPose> pose = PlaceHand(given.target, window, given.keepClear, 150);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->degrees, given.degrees);
    EXPECT_TRUE(Holds(window, SweptBox(*pose)));
    EXPECT_FALSE(given.target.Contains(pose->box.center()));
    for (const Rect& part : SweptShape(*pose)) {
      for (const KeepClear& thing : given.keepClear) EXPECT_FALSE(thing.words && Covers(part, thing.area));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TheLightAndTheHand,
                         testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}));

}  // namespace
}  // namespace Kolvane
