#pragma once

#include <array>
#include <string>

#include "platform/scene/scenes.h"

namespace Kolvane {

class Slider;
class Text;

// Covers the menu with a bar and a tip while a scene loads.
class Loading_Script final : public Component {
 public:
  static const std::array<const char*, 6> tips;

  void LoadWithLoadingScreen(const std::string& SceneName);

  Ref<Slider> loadSlider;
  Ref<GameObject> loadingScreenObj;
  Ref<Text> tipText;

 private:
  Routine Load(std::string sceneName);

  Shared<SceneLoad> aSync_;
};

Loading_Script& InstallLoadingScreen(GameObject& scene);

}  // namespace Kolvane
