/*
 * Checks that the rects kept for labels and pins on the map equal those measured directly from
 * their widgets. One KeptScreenRects lives through a long list of changes, and after each change
 * the shown world canvases are compared twice. The changes run in order on the same objects and
 * are not undone, so a later one starts from whatever the earlier ones left.
 */
#include "platform/ui/kept_screen_rects.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using KeptScreenRectsTest = GameTest;

// Within a thousandth of a pixel: one that only moved is moved as far, rather than measured anew.
void ExpectSameRect(const Rect& kept, const Rect& fresh, const std::string& what) {
  constexpr float kPixel = 1e-3f;
  EXPECT_NEAR(kept.x, fresh.x, kPixel) << what;
  EXPECT_NEAR(kept.y, fresh.y, kPixel) << what;
  EXPECT_NEAR(kept.width, fresh.width, kPixel) << what;
  EXPECT_NEAR(kept.height, fresh.height, kPixel) << what;
}

// What is kept must be what a fresh measure gives, after whatever may move a label or a pin on the screen or change
// its size, and whatever changes elsewhere.
TEST_F(KeptScreenRectsTest, GivesWhatAFreshMeasureGives) {
  Camera& camera = Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  Ref<Text> text;
  const Ref<GameObject> timer = Bubble(Label("0:18").Into(text)).InWorld().Build();
  // Stands on the screen, not on the map, so its changes must leave the kept rects right without
  // being compared itself.
  Ref<Text> hud;
  Label("Gold 20").Into(hud).Layer(UiLayer::Hud).Build();
  const Ref<GameObject> pin = RoundButton("icons/spyglass", "Report").InWorld().Build();
  const Ref<GameObject> board = Card(Label("NEXT WAVE: 0:56")).Size(300, 200).InWorld().Build();
  pin->SetPosition({2, -2});
  KeptScreenRects kept;
  const auto expectFresh = [&](const std::string& after) {
    game.Wait(0.05);
    // The first look may have to measure anew; the second, with nothing changed since, shows that
    // what was kept is right as well.
    for (int look = 0; look < 2; ++look) {
      for (WorldCanvas* canvas : WorldCanvas::Shown()) {
        // Read without a check, so every canvas shown during the test needs a widget on its own
        // object.
        Widget& widget = *canvas->object().GetComponent<Widget>();
        const KeptScreenRects::Measure measure = kept.Of(*canvas, widget, Camera::MainView());
        ExpectSameRect(measure.rect, widget.screenRect(), canvas->object().name() + " after " + after);
        // The size of one world unit on the screen: with 1.5 pixels to a canvas unit and 60 canvas
        // units to a world unit, it is 90.
        EXPECT_FLOAT_EQ(measure.perUnit, Length(canvas->ToScreen().xAxis) * canvas->unitsPerWorldUnit)
            << canvas->object().name() << " after " << after;
      }
      kept.ForgetTheRest();
    }
  };
  expectFresh("the start");
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a move",
       [&] {
         board->SetPosition({-1.5f, 2});
       }},
      {"a pin that bobs for a long while",
       [&] {
         // Moves the pin 2000 times and asks for its rect each time, with no comparison until the
         // end. If each small move were added to the last kept rect, the rounding errors could
         // pile up past the thousandth of a pixel allowed.
         for (int step = 0; step < 2000; ++step) {
           pin->SetPosition({2 + 0.01f * static_cast<float>(step % 7), -2 + 0.37f * std::sin(0.1f * step)});
           for (WorldCanvas* canvas : WorldCanvas::Shown()) {
             kept.Of(*canvas, *canvas->object().GetComponent<Widget>(), Camera::MainView());
           }
           kept.ForgetTheRest();
         }
       }},
      {"a move of the camera",
       [&] {
         camera.object().SetPosition({1, 1, camera.object().position().z});
       }},
      {"a zoom", [&] { camera.orthographicSize *= 2; }},
      {"a longer text", [&] { text->SetText("RAID! 1:23:45"); }},
      {"a text of the screen's", [&] { hud->SetText("Gold 40"); }},
      {"a shorter text and a move at once",
       [&] {
         // Size and place change before the next look, so shifting the old rect would give the
         // wrong width.
         text->SetText("0:05");
         timer->SetPosition({0.5f, 0.5f});
       }},
      {"its text hidden", [&] { text->SetVisible(false); }},
      {"its text shown", [&] { text->SetVisible(true); }},
      {"a picture added", [&] { Picture("icons/spyglass").Size(200, 200).Build(*timer); }},
      {"a layout edited", [&] { text->EditLayout().minWidth = 400; }},
      {"its text moved to another", [&] { text->object().SetParent(*pin); }},
      {"a component added", [&] { text->object().AddComponent<Canvas>(); }},
      {"its text destroyed", [&] { text->object().Destroy(); }},
      {"the window's size",
       [&] {
         game.Resize({1440, 1920});
       }},
      {"an offset",
       [&] {
         // A plain assignment to a field, unlike the text and layout changes, which go through
         // calls; the kept rect must follow it all the same.
         pin->GetComponent<Widget>()->offset = {0, -30};
       }},
      {"other units", [&] { board->GetComponent<WorldCanvas>()->unitsPerWorldUnit = 60; }},
      {"a scale", [&] { timer->SetLocalScale(2); }},
      {"a new label",
       [] {
         Bubble(Label("Collect 20")).InWorld().Build()->SetPosition({0, -1});
       }},
      {"one gone and another come",
       [&] {
         // No rect is asked for between the board's end and the new card, so the keeper meets both
         // at once and must not give the card the board's rect. The board cannot be used by any
         // change added after this one.
         board->Destroy();
         game.Wait(0.05);
         Card(Label("SIEGE OF X")).Size(200, 100).InWorld().Build()->SetPosition({1, 3});
       }},
  };
  // The order matters: the text is hidden before it is shown, and moved to the pin before it is
  // destroyed there, after which no change may touch it.
  for (const auto& [change, make] : changes) {
    make();
    expectFresh(change);
  }
}

}  // namespace
}  // namespace Kolvane
