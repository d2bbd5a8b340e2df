#pragma once

#include <array>
#include <string>

#include "map/api/dingler.h"

namespace Kolvane {

class Button;
class Hex_Info;
class Image;

struct IDinglerClickableMixin {
  static void SetUpClicker(IDinglerClickable& dingler, Button& trigger);
};

// A reward that floats over a province until the player taps it.
class GainResourceDingler : public Component, public IDinglerClickable {
 public:
  Ref<Button> Trigger;

 protected:
  void OnCreate() override;
};

class GainDevelopmentDingler : public GainResourceDingler {
 public:
  void DinglerOnClick() override;
};

class GainHappinessDingler : public GainResourceDingler {
 public:
  void DinglerOnClick() override;
};

// One point for a research tree, drawn when it appears.
class GainRandomResearchDingler : public GainResourceDingler {
 public:
  void DinglerOnClick() override;

  std::array<std::string, 3> ResearchImageTypes;  // military, stability, intatergence
  Ref<Image> imgRenderer;
  int randomResearchType = 0;

 protected:
  void OnCreate() override;
};

// Each puts its pop-up on the province and lists it there.
GainResourceDingler& DropDevelopmentReward(Hex_Info& province);
GainResourceDingler& DropHappinessReward(Hex_Info& province);
GainResourceDingler& DropResearchReward(Hex_Info& province);

// An outlined text and an optional icon that rise from a province, fade and remove themselves: "+20".
GameObject& ShowFloatingText(Hex_Info& province, const std::string& text, const std::string& icon = "");

}  // namespace Kolvane
