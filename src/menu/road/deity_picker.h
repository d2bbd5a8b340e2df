#pragma once

#include <array>

#include "capital/api/deity_class.h"
#include "platform/base/dictionary.h"
#include "theme/node.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class SwipeMenuComponent;

// The page on which the next campaign's deity is chosen, or bought. It keeps the preference "deityCode".
class DeitySelectionScript final : public Component, public ISwipeReactable {
 public:
  static const std::array<const char*, 11> dietyNames;

  void SwipeResult(int currentSwipe) override;

  Ref<Text> titleText, effect1, effect2, effect3;
  Ref<SwipeMenuComponent> selector;
  Ref<GameObject> ToggleGameModeSwiper;
  Ref<GameObject> chooseDeityButton;
  Dictionary<Deities, Ref<GameObject>> purchaseButtons;
  Ref<GameObject> notForSaleNotice;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

DeitySelectionScript& InstallDeityPicker(GameObject& scene);
// Names the chosen deity, and opens the picker. It is called "Deity".
Node ChosenDeityRow(DeitySelectionScript& picker);

}  // namespace Kolvane
