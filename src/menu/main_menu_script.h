#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace Kolvane {

class DataTransferSingleton;
class Loading_Script;
class PotatoCustomization_Menu;
class Potato_Rig_Controller;

// Starts the main menu: sends a first launch into the tutorial, pays for a campaign that has ended, or offers to
// continue one that has not.
class Main_Menu_Script final : public Component {
 public:
  static inline Ref<Main_Menu_Script> Instance;

  void chooseNormalHat(int chosenHat);
  void chooseSpecialHat(int chosenHat);

  Ref<GameObject> continueButton;
  Ref<PotatoCustomization_Menu> CustomizeUI;
  Ref<DataTransferSingleton> Transfer;
  Ref<Loading_Script> load;
  Ref<Potato_Rig_Controller> mainMenuPotato;
  std::vector<std::string> normalHats = {"figure/hats/triangle_crown"};
  std::vector<std::string> normalHatFoci = {"figure/hats/triangle_crown_focus"};
  std::vector<std::string> specialHats = {"figure/hats/straw_hat"};

 private:
  void OnCreate() override { Instance = *this; }
  void OnStart() override;
};

}  // namespace Kolvane
