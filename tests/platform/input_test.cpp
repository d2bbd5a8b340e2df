/*
 * Posts raw finger, wheel and focus events to the test host, runs frames, and checks what the
 * Input class and the hit areas make of them. Events wait in the host until a frame runs, so a
 * test can put a whole gesture into one frame and watch it unfold over the next ones. Tiles append
 * their names to one string, which records both the number and the order of clicks.
 */
#include "platform/input/input.h"

#include "platform/host/application.h"
#include "platform/render/camera.h"
#include "platform/render/hit_area.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

using Kind = HostEvent::Kind;

class InputTest : public GameTest {
 protected:
  void Post(Kind kind, Vec2 position, int finger = 0) { game.host().Post({kind, finger, position}); }

  void AddTile(const std::string& name, Vec3 place) {
    HitArea& area = Scenes::ActiveRoot().AddChild(name, place).AddComponent<HitArea>(HitShape::Hexagon({2, 1.732f}));
    area.clicked.Connect([this, name] { clicks += name; });
  }

  std::string clicks;
};

TEST_F(InputTest, AGestureWithinOneFrameStillShowsEveryPhase) {
  Post(Kind::FingerDown, {10, 10});
  Post(Kind::FingerMove, {20, 10});
  Post(Kind::FingerMove, {30, 15});
  Post(Kind::FingerUp, {30, 15});
  // Each phase gets a frame of its own, while the two moves merge into one: from (10, 10) to (30,
  // 15) is a delta of (20, 5).
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    game.RunFrames();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, phase);
    EXPECT_EQ(Input::touches()[0].delta, (phase == TouchPhase::Moved ? Vec2{20, 5} : Vec2{}));
  }
  game.RunFrames();
  EXPECT_TRUE(Input::touches().empty());
}

// A touchpad's double tap can come whole within one frame; each tap is still a click of its own.
TEST_F(InputTest, TwoQuickTapsWithinOneFrameAreTwoClicks) {
  AddTile("tile", {});
  const Vec2 middle = Camera::WorldToCanvas({});
  for (int tap = 0; tap < 2; ++tap) {
    Post(Kind::FingerDown, middle);
    Post(Kind::FingerUp, middle);
  }
  game.RunFrames(5);
  EXPECT_EQ(clicks, "tiletile");
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, TwoFingersAndTheWheelPinchAndNeverClick) {
  AddTile("tile", {});
  Post(Kind::FingerDown, {540, 960});
  Post(Kind::FingerDown, {640, 960}, 1);
  Post(Kind::FingerMove, {600, 960}, 1);
  game.RunFrames(2);
  // The fingers close from 100 to 60 apart, so closing counts as positive; a positive wheel notch
  // goes the other way.
  EXPECT_FLOAT_EQ(Input::pinch(), 40);
  Post(Kind::FingerUp, {540, 960});
  Post(Kind::FingerUp, {600, 960}, 1);
  game.RunFrames(3);
  EXPECT_EQ(clicks, "");

  game.host().Post({.kind = Kind::Wheel, .notches = 1});
  game.RunFrames();
  EXPECT_LT(Input::pinch(), 0);
}

TEST_F(InputTest, AClickGoesToTheNearestHexagonItBeganAndEndedOn) {
  AddTile("a", {0, 0});
  AddTile("b", {1.5f, 0.866f});
  AddTile("near", {0, -1, -1});
  game.TapAt(Camera::WorldToCanvas({0.4f, 0.7f}));
  // The edge of a falls to a height of about 0.35 at x = 0.8, so 0.7 is outside it and inside b.
  game.TapAt(Camera::WorldToCanvas({0.8f, 0.7f}));  // within the bounds of a, but past its edge
  // Both a and near cover this point, and near wins by its smaller z.
  game.TapAt(Camera::WorldToCanvas({0, -0.5f}));
  game.Drag(Camera::WorldToCanvas({0, 0.5f}), Camera::WorldToCanvas({1.5f, 1}));
  EXPECT_EQ(clicks, "abnear");
}

TEST_F(InputTest, LosingFocusCancelsATouch) {
  AddTile("tile", {});
  Post(Kind::FingerDown, Screen::size() / 2);
  game.RunFrames();
  game.LoseFocus();
  // Without the cancelling, this release at the same spot would complete a click.
  Post(Kind::FingerUp, Screen::size() / 2);
  game.RunFrames(2);
  EXPECT_EQ(clicks, "");
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, OnlyWebAndMailAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.org/"}) Application::OpenUrl(url);
  EXPECT_EQ(game.host().openedUrls(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace Kolvane
