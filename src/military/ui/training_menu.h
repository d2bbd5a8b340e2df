#pragma once

#include <array>

#include "military/ui/military_menu.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class Button;
class Node;
class Text;

class IMenuManageTrain : public IMenuManager, public IUpdateable<>, public ISwipeReactable {
 public:
  virtual void train() = 0;
  // 0, 1 and 2 train 1, 10 and 100 at a time.
  virtual void changeMultiplier(int level) = 0;
};

// The page on which the player swipes to a troop type and trains it.
class Training_Menu final : public MilitaryPage<IMenuManageTrain>, public ISwipeReactable {
 public:
  void SwipeResult(int currentSwipe) override { Manager().SwipeResult(currentSwipe); }
  void changeMultiplier(int level) { Manager().changeMultiplier(level); }
  void train() { Manager().train(); }

  Ref<GameObject> TrainingSection;
  std::array<Ref<Widget>, 3> trainMultiplierImages;
  Ref<Text> totalCost;
  Ref<Text> limitCount;
  Ref<Text> trainType;
  Ref<Text> currentTroopAmount;
  Ref<Text> trainTroopButtonText;
  Ref<Button> trainButton;

 private:
  Shared<IMenuManageTrain> CreateManager() override;
};

Node TrainingPage(Training_Menu& menu);

}  // namespace Kolvane
