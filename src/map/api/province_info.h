#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Kolvane {

class Hex_Info;
struct Modifier_Class;
class Node;
class Text;

// Describes one province: its name, people, owner, biome, development, building and modifiers.
class ProvinceInfo_Script : public Component {
 public:
  void setUp(Hex_Info& hexI);
  // Shows the province as it is now: it may change hands, grow or be built on while the panel is open.
  void KeepUp();

  std::vector<std::string> buildingNames{"Farm",         "Fort",        "CIA Building", "Regiment Camp",
                                         "Admin Center", "Manufactory", "M. Research",  "S. Research",
                                         "I. Research",  "Courthouse",  "Hospital",     "Compost Center"};
  Ref<Text> provinceName, loyalty, occupation, biome, development, buildings;
  Ref<GameObject> buildingSection;
  Ref<GameObject> effectRect;
  Ref<GameObject> provinceObject;  // the province shown last

 private:
  void ShowModifiers(const Hex_Info& hexI);

  // Those of `provinceObject` that its rows show, so that they are made again only for a change.
  std::optional<std::vector<const Modifier_Class*>> shownModifiers_;
};

// A hidden panel with a ProvinceInfo_Script on its root: ProvinceInfoPanel().Into(menu.info).Build(menu). Show it with
// `info->object().SetActive(true)`; its close button and the back key hide it again.
Node ProvinceInfoPanel();

}  // namespace Kolvane
