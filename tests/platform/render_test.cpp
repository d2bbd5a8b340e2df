/*
 * Checks the path from scene to picture: how the window sets the canvas, how sprites are culled
 * and sorted into draw commands, and how boxes, text and downloaded pictures come out. Most tests
 * compose a frame and read back the commands rather than pixels; a few paint a screenshot in
 * software and load it again. Sprites carry a number in their tint, so the order of drawing can be
 * compared as a list of integers.
 */
#include <SDL_image.h>

#include <chrono>
#include <memory>
#include <random>

#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/pictures.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

class RenderTest : public GameTest {
 protected:
  // The sprite is told from the others by the red of its tint.
  SpriteRenderer& AddMarked(GameObject& parent, int mark, int order, Vec3 place = {}) {
    SpriteRenderer& sprite = AddSprite(parent, "Sprite", "ui/disc", order, place);
    sprite.SetSize({2.8f, 2.8f});
    sprite.tint.r = static_cast<float>(mark);
    return sprite;
  }

  // Works only while sprites alone are drawn, as std::get throws on a command of another shape.
  std::vector<int> MarksDrawn() {
    std::vector<int> marks;
    for (const DrawCommand& command : game.loop().Compose().commands()) {
      marks.push_back(static_cast<int>(std::get<PictureShape>(command.shape).style.tint.r));
    }
    return marks;
  }

  GameObject& root = Scenes::ActiveRoot();
};

// A taller or wider canvas shows more of the world, at the same size.
TEST_F(RenderTest, TheCanvasGrowsToTheWindowAndThenGetsBars) {
  // Here a window pixel is two canvas units. The canvas stops growing at 2520 high or 1440 wide,
  // and the rest is split into equal bars: 1400 - 1260 leaves 70 above and below, 1600 - 720
  // leaves 440 at each side.
  const struct {
    WindowSize window;
    Vec2 canvas;
    Rect viewport;
  } cases[] = {{{540, 960}, {1080, 1920}, {0, 0, 540, 960}},
               {{540, 1100}, {1080, 2200}, {0, 0, 540, 1100}},
               {{540, 1400}, {1080, 2520}, {0, 70, 540, 1260}},
               {{1600, 960}, {1440, 1920}, {440, 0, 720, 960}}};
  for (const auto& [window, canvas, viewport] : cases) {
    game.Resize(window);
    EXPECT_EQ(Screen::size(), canvas);
    EXPECT_EQ(Screen::viewport(), viewport);
    EXPECT_EQ(Screen::FromWindow(viewport.center()), canvas / 2);
    // One world unit is 192 canvas units, and y is turned over because the canvas counts
    // downwards.
    EXPECT_EQ(Camera::WorldToCanvas({1, 1}) - Camera::WorldToCanvas({0, 0}), Vec2(192, -192));
    EXPECT_EQ(Camera::WorldToCanvas({0, 0}), canvas / 2);
  }
}

TEST_F(RenderTest, SpritesGoByLayerOrderDepthAndHeight) {
  // The marks are added in the reverse of the expected order, so the order of adding cannot pass
  // the test. Each sprite also loses on a later rule what it wins on an earlier one: mark 3 is
  // highest but comes after 1 and 2 because it is nearer, and mark 4 is far away but has the
  // greater order.
  AddMarked(root, 5, -9).sortingLayer = SortingLayer::Foreground;
  AddMarked(root, 4, 1, {0, 0, 9});
  AddMarked(root, 3, 0, {0, 2, -1});
  AddMarked(root, 2, 0, {0, 0});
  AddMarked(root, 1, 0, {0, 1});
  EXPECT_EQ(MarksDrawn(), (std::vector{1, 2, 3, 4, 5}));
}

TEST_F(RenderTest, GroupsDoNotInterleave) {
  // The orders of 50 and -50 count only within a figure. Sorted all together, marks 1 and 3 would
  // both come before 2 and 4. The lower figure is added first, which makes it Child(0), yet is
  // drawn after the higher one.
  for (const int first : {3, 1}) {
    GameObject& figure = root.AddChild("Figure", {0, -static_cast<float>(first)});
    figure.AddComponent<SortingGroup>();
    AddMarked(figure, first + 1, 50);
    AddMarked(figure, first, -50);
  }
  AddMarked(root, 5, 1);
  EXPECT_EQ(MarksDrawn(), (std::vector{1, 2, 3, 4, 5}));
  root.Child(0).GetComponent<SortingGroup>()->drawnElsewhere = true;
  EXPECT_EQ(MarksDrawn(), (std::vector{1, 2, 5}));
}

TEST_F(RenderTest, WhatIsHiddenDestroyedOrOutOfViewIsNotDrawn) {
  AddMarked(root, 1, 0).SetEnabled(false);
  AddMarked(root, 2, 0).object().SetActive(false);
  AddMarked(root, 3, 0).object().Destroy();
  AddMarked(root, 4, 0, {20, 0});
  // A canvas 1080 wide shows about 2.81 world units to each side of the middle, and this sprite
  // reaches from 2.6 to 5.4.
  AddMarked(root, 5, 0, {4, 0});  // only its rim reaches into view
  EXPECT_EQ(MarksDrawn(), std::vector{5});
  // Until a camera exists the view is centred on the origin; this one moves it to mark 4 and away
  // from mark 5.
  root.AddChild("Camera", {20, 0}).AddComponent<Camera>();
  EXPECT_EQ(MarksDrawn(), std::vector{4});
  EXPECT_LT(Camera::WorldToCanvas({20, 1}).y, Screen::size().y / 2);
}

TEST_F(RenderTest, AFullMapIsQuickToCompose) {
  root.AddChild("Camera", {28, 22}).AddComponent<Camera>().orthographicSize = 15;
  // Thirty columns by twenty rows, with ten sprites to a tile, make 6000 sprites. Fewer than 2000
  // commands show that those out of view are left out.
  for (int i = 0; i < 600; ++i) {
    GameObject& tile = root.AddChild("Tile", {i % 30 * 1.9f, i / 30 * 2.2f});
    for (int order = 0; order < 10; ++order) AddMarked(tile, 1, order);
  }
  // The quickest of fifty runs is taken, so that other work on the machine does not fail the test.
  std::chrono::duration<double, std::milli> quickest = std::chrono::hours(1);
  for (int i = 0; i < 50; ++i) {
    const auto start = std::chrono::steady_clock::now();
    game.loop().Compose();
    quickest = std::min<decltype(quickest)>(quickest, std::chrono::steady_clock::now() - start);
  }
  EXPECT_LT(MarksDrawn().size(), 2000u);
#ifndef __SANITIZE_ADDRESS__
  // AddressSanitizer slows the code too much for a time limit to mean anything.
  EXPECT_LT(quickest.count(), 2);
#endif
  RecordProperty("milliseconds", std::to_string(quickest.count()));
}

TEST_F(RenderTest, ParticlesComeAtTheirRateStandUnderAPauseAndDieOut) {
  auto& emitter = root.AddChild("Rain").AddComponent<ParticleEmitter>(ParticleStyle{.perSecond = 16, .seconds = {2}});
  game.Wait(1);
  PauseHold pause;
  pause.Take();
  game.Wait(5);
  // Sixteen a second for one second, each living two seconds, gives 16. The pause outlasts a
  // particle's life, so a clock that ran on would show in the count.
  EXPECT_EQ(emitter.particleCount(), 16);
  pause.Release();
  emitter.Stop();
  // Slightly longer than one life, so even the youngest particle is gone.
  game.Wait(2.1);
  EXPECT_EQ(emitter.particleCount(), 0);
}

// As the tutorial's shade is four boxes around its light, whose edges meet along the light's: where two rounded a
// pixel apart, a light line ran from the light to the window's side. Columns of boxes of odd heights, each begun
// where the one above it ends, are painted in software as a screenshot is, at sizes whose scale is no round fraction
// and at the usual ones. Every pixel must be shaded once.
TEST_F(RenderTest, BoxesThatMeetNeitherPartNorOverlap) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Color shade{0, 0, 0, 0.5f};
  for (const WindowSize window : {WindowSize{611, 1037}, WindowSize{409, 766}, WindowSize{540, 960}}) {
    game.Resize(window);
    const Vec2 canvas = Screen::size();
    DrawList list;
    list.Reset(canvas, {1, 1, 1, 1});
    std::minstd_rand heights(7);
    constexpr float kWidth = 2.7f;
    for (float x = 0; x < canvas.x; x += kWidth) {
      for (float y = 0; y < canvas.y;) {
        // Heights run from 3 to about 13.3, and the last box is cut to end at the canvas's edge.
        const Rect box{x, y, kWidth, std::min(3 + static_cast<float>(heights() % 1000) / 97, canvas.y - y)};
        list.AddBox(box, {shade});
        // The next box starts from the very number this one ends at, so a gap can come only from
        // the painting.
        y = box.yMax();
      }
    }
    const std::string path = Files::PathOf("boxes.png");
    SaveScreenshot(list, window, path);
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    const Surface shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    int unlike = 0;
    for (int y = 0; y < shot->h; ++y) {
      // One channel is enough, as black over white gives grey. Rows are stepped by pitch, which
      // may be more than three bytes a pixel.
      for (int x = 0; x < shot->w; ++x) unlike += pixels[y * shot->pitch + 3 * x] != pixels[0];
    }
    EXPECT_EQ(unlike, 0) << "pixels shaded twice or not at all at " << window.width << "x" << window.height;
  }
}

TEST_F(RenderTest, TextIsMeasuredByCharacterNotByByte) {
  const Font font{.size = 40};
  EXPECT_FLOAT_EQ(MeasureText("Purée", font), MeasureText("Puree", font));
  EXPECT_GT(MeasureText("WWW", font), 3 * MeasureText("iii", font));
  // The text ends in the first two bytes of a three-byte character, which must still be measured.
  EXPECT_GT(MeasureText("cut \xE2\x80", font), MeasureText("cut", font));
}

TEST_F(RenderTest, DownloadedPicturesAreCheckedAndMissingOnesReported) {
  game.Resize({90, 160});
  game.Shot(Files::PathOf("shot.png"));
  std::string png = Files::Read("shot.png");
  EXPECT_EQ(Pictures::Size(Pictures::FromBytes(png)), (Vec2{90, 160}));
  // The length is given because the bytes contain zeros, which would otherwise end the string. A
  // JPEG frame header puts height before width: 0x20 is 32 and 0x30 is 48.
  const std::string jpeg("\xFF\xD8\xFF\xE0\0\4xx\xFF\xC0\0\x11\x08\0\x20\0\x30\x03", 18);
  EXPECT_EQ(Pictures::Size(Pictures::FromBytes(jpeg)), (Vec2{48, 32}));

  // Forty bytes hold the whole PNG header but not the picture data, so the size can be read while
  // decoding cannot succeed; the shot must get through that.
  AddSprite(root, "Cut short", Pictures::FromBytes(png.substr(0, 40)));
  game.Shot(Files::PathOf("shot.png"));
  png[17] = 1;  // 65,626 pixels wide
  for (const std::string& junk : {png, std::string("<html>"), jpeg.substr(0, 9)})
    EXPECT_EQ(Pictures::FromBytes(junk), "");

  // Looking up a missing picture returns null and also logs an error, which has to be announced as
  // expected.
  ExpectError("no/such is missing");
  EXPECT_EQ(Pictures::Find("no/such"), nullptr);
}

}  // namespace
}  // namespace Kolvane
