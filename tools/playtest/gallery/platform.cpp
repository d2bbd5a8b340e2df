/*
 * Draws a sample of what the renderer offers, on an otherwise empty stage. Sampler puts boxes,
 * pictures and texts in three rows through one draw list, and ShowDrawing places it in the upper
 * part of the view. A turned sprite, a line and a particle emitter are added below it as objects
 * of their own.
 */
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "playtest/gallery.h"

namespace Kolvane {
namespace {

constexpr Color kInk = Color::FromRgb(0x3a2618);
constexpr Color kGold = Color::FromRgb(0xf2b632);
constexpr const char* kPicture = "portraits/builder";

// One of everything that a draw list can hold.
class Sampler : public Renderer {
  // Has to enclose all that Draw puts down. The third row starts at 560 and its lowest picture
  // ends 320 further on, at 880.
  Rect LocalBounds() const override { return {0, 0, 1080, 1100}; }

  void Draw(DrawList& list) override {
    // The translations add up, so the rows start at 0, 280 and 560.
    for (const auto row : {DrawBoxes, DrawPictures, DrawTexts}) {
      row(list);
      list.Translate({0, 280});
    }
  }

  static void DrawBoxes(DrawList& list) {
    list.AddBox({40, 60, 240, 140}, {kGold, 28, kInk, 6});
    list.AddBox({310, 60, 140, 140}, {kWhite, 99, kInk, 6});
    list.AddBox({480, 90, 240, 80}, {kBlack.WithAlpha(0.4f), 99});
    // Ends the rotation when the row returns. Without it the next rows would be turned as well.
    const DrawList::Scope scope(list);
    // The point is the centre of the box below: 780 + 220 / 2 is 890, and 70 + 120 / 2 is 130.
    list.RotateAbout({890, 130}, 20);
    list.AddBox({780, 70, 220, 120}, {kGold, 28, kInk, 6});
  }

  static void DrawPictures(DrawList& list) {
    const PictureStyle styles[] = {{.flipX = true}, {.grey = true}, {.fill = 0.6f}, {.tint = {1, 0.5f, 0.5f, 0.6f}}};
    // The count has to match `styles`. The pictures start at 20, 280, 540 and 800, and the last
    // ends at 1060, within the width of 1080.
    for (int i = 0; i < 4; ++i) list.AddPicture(kPicture, {20 + 260.0f * i, 0, 260, 260}, styles[i]);
  }

  static void DrawTexts(DrawList& list) {
    list.AddText("Outlined, in Black", {40, 0}, {{FontWeight::Black, 64}, kWhite, kInk, 5});
    const std::string_view line = "Ten tidy taters toil away; the rule marks their measured width.";
    const Font font{.size = 34};
    list.AddText(line, {40, 90}, {font, kInk});
    // Measured with the same font as the text above, so the rule ends where the text does if
    // measuring and drawing agree.
    list.AddBox({40, 135, MeasureText(line, font), 4}, {kGold});
    list.AddPicture("ui/disc", {680, 160, 360, 160}, {.slice = 99});
    const DrawList::Scope scope(list);
    list.Clip({40, 160, 400, 80});
    list.AddText("Purée in italics, and clipped", {40, 170}, {{.size = 44, .italic = true}, kInk});
  }
};

void ShowDrawing(Driver&) {
  GameObject& root = Scenes::ActiveRoot();
  root.AddComponent<Camera>().background = Color::FromRgb(0x8fbf5a);
  // At 192 drawing units to one scene unit, the width of 1080 becomes 5.625. Starting at -540 /
  // 192, or -2.8125, centres it.
  GameObject& sampler = root.AddChild("Sampler", {-540.0f / 192, 5});
  sampler.SetLocalScale(1.0f / 192);
  sampler.AddComponent<Sampler>();

  AddSprite(root, "Turned", kPicture, 1, {-1.2f, -1.3f}).object().SetLocalRotation(20);
  auto& river = root.AddComponent<LineRenderer>();
  river.SetPoints({{-2.3f, -3.2f}, {-1, -4}, {0.2f, -3.6f}, {1, -4.4f}, {2.3f, -4.4f}});
  river.width = 0.22f;
  river.color = Color::FromRgb(0x7ccbea);
  river.outlineWidth = 0.05f;
  root.AddChild("Fountain", {1.5f, -2.5f})
      .AddComponent<ParticleEmitter>(
          ParticleStyle{.perSecond = 60, .speed = {3, 4}, .direction = {75, 105}, .gravity = {0, -4}, .color = kGold});
}

const Register<GalleryEntry> kDrawing({"platform-drawing", EmptyStage, ShowDrawing});

}  // namespace
}  // namespace Kolvane
