#pragma once

#include <string>
#include <vector>

#include "core/api/menu_manager.h"
#include "platform/scene/game_object.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class IWorldMenu;
class Image;
class SwipeMenuComponent;
class Text;

// The last page before a campaign: the difficulties, each with the best score reached on it in the chosen mode.
class DifficultySelectionScript final : public Component, public ISwipeReactable, public IUpdateable<int> {
 public:
  void SwipeResult(int currentSwipe) override;
  void UpdateObject(int currentSwipe) override;

  Ref<SwipeMenuComponent> gameModeSwipeMenu;
  Ref<Text> difficultyNameText, difficultyDescriptionText, topScore, pointsUntilNextScore;
  std::vector<Ref<Image>> starImages;
  std::string star = "icons/star";
  std::string noStar = "icons/star_empty";
  std::vector<std::string> difficultyNames, difficultyDescriptions;
  int SelectedDifficulty = 0;

 private:
  void OnEnable() override;
};

DifficultySelectionScript& InstallDifficultyPicker(GameObject& scene, IWorldMenu& world, SwipeMenuComponent& modes);

}  // namespace Kolvane
