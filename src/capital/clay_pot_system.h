#pragma once

#include <string>
#include <vector>

#include "capital/api/clay_pot.h"
#include "core/api/service_container.h"

namespace Kolvane {

class Image;

// Puts the clay pot into the scene, and holds its widgets and pictures.
class ClayPotSystemContainer final : public SystemContainer<IClayPotHandler> {
 public:
  Ref<GameObject> clayPotObject;
  Ref<Image> growthImage;
  Ref<GameObject> unlockOnPlayerWin;  // the reward panel
  Ref<Image> finalUnlockDisplay, finalUnlockFlowerDisplay;
  std::vector<std::string> lamiiadGrowthStages, blightedGrowthStages;
  std::string lamiiadImage, blightedSwordImage;

 private:
  Shared<IClayPotHandler> CreateNewSystem() override;
};

}  // namespace Kolvane
