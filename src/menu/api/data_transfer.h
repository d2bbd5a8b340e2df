#pragma once

#include <string>

#include "core/api/mode_information.h"
#include "platform/scene/component.h"

namespace Kolvane {

struct CustomizationObject;

// The choices that the main menu hands to the game scene, on an object that survives the load. Looks are the names of
// pictures, empty for none.
class DataTransferSingleton : public Component {
 public:
  // The one made last; empty when the main menu was skipped.
  static inline Ref<DataTransferSingleton> Instance;

  std::string body;
  std::string specialHat;
  // Worn when there is no special hat.
  std::string centerHat;
  std::string hatFocus;
  // A Custom campaign takes this very record as its options.
  Shared<GameModeCustomizationOptions> customGameModeOptions;
  // The build index of the last scene in which it dressed the leader.
  int lastLevel = 0;

  // Takes the place of the hat carried so far.
  void CarryHat(const CustomizationObject& hat);

 private:
  void OnCreate() override;
  void OnSceneLoaded(const SceneInfo& scene) override;
};

}  // namespace Kolvane
