#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widget.h"
#include "playtest/campaign.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

// The steel of the infantry's blade.
constexpr int kSteel[] = {0xc9, 0xd2, 0xda};
constexpr int kShadesOfIt = 12;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class DrillGround : public GameTest, public testing::WithParamInterface<WindowSize> {
 protected:
  DrillGround() : GameTest({.size = GetParam()}) {}

  // The drill ground that is in view, in the pixels of the window.
  Rect Ground() const {
    const float pixels = static_cast<float>(GetParam().width) / Screen::size().x;
    for (const Ref<Widget>& widget : Scenes::ActiveRoot().GetComponentsInChildren<Widget>()) {
      const Rect rect = widget->screenRect();
      if (widget->object().name() != "Diorama" || !widget->IsRunning() || rect.x < 0 || rect.xMax() > Screen::size().x)
        continue;
      return {rect.x * pixels, rect.y * pixels, rect.width * pixels, rect.height * pixels};
    }
    ADD_FAILURE() << "No drill ground is in view.";
    return {};
  }

  // Of the rows beside the ground.
  int SteelOutside(const Rect& ground) {
    // Tests run side by side, each in a process of its own.
    const std::string name = "drill-" + std::to_string(getpid()) + ".png";
    const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
    game.Shot(path);
    const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    std::filesystem::remove(path);
    if (!loaded) {
      ADD_FAILURE() << "Could not read " << path;
      return -1;
    }
    const Surface shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    int count = 0;
    for (int y = static_cast<int>(ground.y); y < static_cast<int>(ground.yMax()); ++y) {
      const auto* row = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
      for (int x = 0; x < shot->w; ++x) {
        if (x >= ground.x && x < ground.xMax()) continue;
        const Uint8* pixel = row + 3 * x;
        bool steel = true;
        for (int channel = 0; channel < 3; ++channel) steel &= std::abs(pixel[channel] - kSteel[channel]) < kShadesOfIt;
        count += steel;
      }
    }
    return count;
  }
};

TEST_P(DrillGround, TheInfantrysThrustStaysInsideItsFrame) {
  StartCampaign(game);
  game.Tap("Military");
  game.Wait(1);
  const Rect ground = Ground();
  // A thrust and its return take about a second.
  for (int moment = 0; moment < 10; ++moment) {
    EXPECT_EQ(SteelOutside(ground), 0) << "at " << moment;
    game.Wait(0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DrillGround,
                         testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}));

}  // namespace
}  // namespace Kolvane
