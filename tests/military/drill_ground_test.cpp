#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widget.h"
#include "playtest/campaign.h"
#include "support/game_test.h"
#include "support/screenshot.h"

namespace Kolvane {
namespace {

// The steel of the infantry's blade.
constexpr Screenshot::Color kSteel = {0xc9, 0xd2, 0xda};
constexpr int kShadesOfIt = 12;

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
    const Screenshot shot(game);
    if (!shot) return -1;
    int count = 0;
    for (int y = static_cast<int>(ground.y); y < static_cast<int>(ground.yMax()); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (x < ground.x || x >= ground.xMax()) count += shot.IsNear(x, y, kSteel, kShadesOfIt);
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
