#include <cmath>

#include "main_menu_test.h"
#include "menu/road/difficulty_picker.h"
#include "platform/render/screen.h"
#include "platform/ui/figure_view.h"
#include "support/screenshot.h"

namespace Kolvane {
namespace {

class DifficultyCard : public MainMenuTest, public testing::WithParamInterface<WindowSize> {
 protected:
  DifficultyCard() : MainMenuTest({.size = GetParam()}) {}

  // The card in the middle of the picker, in the pixels of the window.
  Rect ShownCard() const {
    const float pixels = static_cast<float>(GetParam().width) / Screen::size().x;
    const GameObject& picker = Scenes::FindComponent<DifficultySelectionScript>()->object();
    for (const Ref<FigureView>& view : picker.GetComponentsInChildren<FigureView>()) {
      const Rect card = view->screenRect();
      if (std::abs(card.x + card.width / 2 - Screen::size().x / 2) > 1) continue;
      return {card.x * pixels, card.y * pixels, card.width * pixels, card.height * pixels};
    }
    ADD_FAILURE() << "No card is in the middle.";
    return {};
  }

  // Of the few columns of paper on either side of the card, along its height.
  int InkBeside(const Rect& card) {
    const Screenshot shot(game);
    if (!shot) return -1;
    const Screenshot::Color paper = {0xf8, 0xed, 0xd3};
    const int left = static_cast<int>(card.x), right = static_cast<int>(card.xMax());
    int count = 0;
    for (int y = static_cast<int>(card.y) + 40; y < static_cast<int>(card.yMax()) - 40; ++y) {
      for (const int x : {left - 6, left - 5, left - 4, right + 3, right + 4, right + 5}) {
        count += !shot.IsNear(x, y, paper, 24);
      }
    }
    return count;
  }
};

// A card that a tall screen grows shows its opponent bigger, but the opponent's weapon never reaches past the card,
// where the next card lies.
TEST_P(DifficultyCard, EachOpponentStaysInsideItsCard) {
  OpenMenu();
  game.Tap("New Campaign");
  game.Wait(1);
  for (int difficulty = 0; difficulty < 6; ++difficulty) {
    EXPECT_EQ(InkBeside(ShownCard()), 0) << "at " << difficulty;
    game.Tap("Next");
    game.Wait(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DifficultyCard,
                         testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}));

}  // namespace
}  // namespace Kolvane
