#include "map/api/scene_components.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using LabelPlacementTest = GameTest;

Rect ScreenRectOf(const Ref<GameObject>& object) { return object->GetComponent<Widget>()->screenRect(); }

// What a label has gathered to stand clear of is kept while the map stands still, and mended where only some pins and
// labels move or change within, and it must still see whatever comes onto it: a pin that moves there alone, one from
// far out of sight, its own text grown onto a pin, a zoom, the window's side, another label put on the same spot.
TEST_F(LabelPlacementTest, ALabelStandsAsideForWhatComesOntoItOnAStillMap) {
  Camera& camera = Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  Ref<Text> countdown;
  const Ref<GameObject> timer =
      Bubble(Label("RAID! 0:18").Into(countdown)).InWorld().With<KeepInsideTheWindow>().Build();
  const Ref<GameObject> pin = RoundButton("icons/spyglass", "Report").InWorld().Build();
  pin->SetPosition({3, -3});
  game.Wait(0.2);
  const Vec3 home = timer->localPosition();
  const Ref<GameObject> farOut = RoundButton("icons/spyglass", "Far").InWorld().Build();
  farOut->SetPosition({400, 400});
  const auto expectClear = [&](const std::string& after) {
    game.Wait(0.2);
    EXPECT_FALSE(ScreenRectOf(timer).Overlaps(ScreenRectOf(pin))) << after;
    EXPECT_FALSE(ScreenRectOf(timer).Overlaps(ScreenRectOf(farOut))) << after;
    EXPECT_EQ(Ui::MapLabelFaults(), std::vector<std::string>{}) << after;
  };
  expectClear("the start");
  EXPECT_EQ(timer->localPosition(), home);
  pin->SetPosition({0, 0});
  expectClear("the pin came onto it");
  EXPECT_NE(timer->localPosition(), home);
  timer->SetLocalPosition(home);
  expectClear("put back onto the pin");
  farOut->SetPosition(timer->position());
  expectClear("a pin from far out of sight came onto it");
  farOut->SetPosition({400, 400});
  pin->SetPosition({0, -0.5f});
  expectClear("the pin moved down onto it");
  // The pin beside it, clear of it until its text grows.
  pin->SetPosition({0, 0});
  const Rect onIt = ScreenRectOf(pin);
  pin->SetPosition({1, 0});
  const float perUnit = ScreenRectOf(pin).x - onIt.x;
  pin->SetPosition({100, 0});
  game.Wait(0.2);
  const Vec3 clear = timer->localPosition();
  const Rect beside = ScreenRectOf(timer);
  pin->SetPosition({(beside.xMax() + 14 - onIt.x) / perUnit, 0});
  game.Wait(0.2);
  ASSERT_EQ(timer->localPosition(), clear);
  countdown->SetText("RAID! 0:18 left");
  expectClear("its text grew onto the pin");
  EXPECT_NE(timer->localPosition(), clear);
  camera.orthographicSize /= 2;
  expectClear("a zoom");
  // The camera brings its province to the window's side: the label slides in.
  const Vec2 toTheSide = timer->position().xy() - Camera::CanvasToWorld({5, 480});
  camera.object().SetPosition(camera.object().position() + Vec3{toTheSide.x, toTheSide.y, 0});
  expectClear("a move of the camera");
  EXPECT_GE(ScreenRectOf(timer).x, 0);
  const Ref<GameObject> later = Bubble(Label("Collect 20")).InWorld().With<KeepInsideTheWindow>().Build();
  expectClear("another label on the spot");
  EXPECT_FALSE(ScreenRectOf(later).Overlaps(ScreenRectOf(timer)));
  EXPECT_FALSE(ScreenRectOf(later).Overlaps(ScreenRectOf(pin)));
  // A canvas that loses its widget stays shown, with nothing to stand clear of.
  later->GetComponent<Widget>()->DestroyComponent();
  expectClear("a label's widget taken off");
}

}  // namespace
}  // namespace Kolvane
