#pragma once

#include <vector>

#include "core/api/menu.h"

namespace Kolvane {

class Image;
class Slider;
class Text;

// One row of the rebellion panel.
class RebelProgressInfoMenuComponent final : public Component {
 public:
  Ref<Image> banner;
  Ref<Text> rebellionProgress;
  Ref<Slider> slider;
};

// Lists the factions that are close to rebelling. Its button is on the main screen for as long as there is one.
class RebellionPanel final : public Menu<IMenuManager> {
 public:
  static RebellionPanel& AddTo(GameObject& scene);

  void SetUpMenu();
  // Until the campaign is next loaded.
  void DontShowAgain();

  std::vector<Ref<RebelProgressInfoMenuComponent>> rebelProgressObjects;
  Ref<GameObject> rebellionInfoButton, actualPanel;
  bool dontShowAgain = false;

 private:
  Shared<IMenuManager> CreateManager() override;
  void OnFrame() override;
};

// The rebel who rages for a while on the province that has risen, under the flag of its new owner.
void BuildRebellionFigure(GameObject& figure);

}  // namespace Kolvane
