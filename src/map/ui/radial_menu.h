#pragma once

#include <vector>

#include "map/api/dingler.h"
#include "platform/base/geometry.h"

namespace Kolvane {

class Button;
class Hex_Info;
class ProvinceInfo_Script;
class Text;
class Widget;

struct RadialInfoPackage {
  Ref<Hex_Info> HexTarget;
};

// The ring of buttons over a tapped province. There is one, which the tap router moves, sets up and activates.
class RadialInfoComponent : public Component, public IDinglerInitializable<RadialInfoPackage> {
 public:
  // Builds the ring, inactive, and its information panel.
  static RadialInfoComponent& Build(GameObject& scene);

  void DinglerInitialize(const RadialInfoPackage& package) override;
  bool IsOpenOn(const Hex_Info& province) const;
  // Its circle, its name tag and the buttons, warnings and icons that it shows, on the screen.
  Rect ShownArea();
  void DisableRadialMenu();

  void AttackButtonAction();
  void BuildButtonAction();
  void SpyButtonAction();
  void InfoButtonAction();
  void InteractButtonAction();

  // A button's word, and the icon that goes with it.
  static void SetFace(Button& button, const std::string& label, const std::string& icon);

  Ref<Hex_Info> HexObject;
  bool attackable = false;
  bool buildable = false;
  bool spyable = false;
  bool interactable = false;

  Ref<ProvinceInfo_Script> moreInfoMenu;
  Ref<Text> nameTextObject;
  Ref<Widget> nameTag;
  Ref<Button> attackButton, buildButton, spyButton, infoButton, interactButton;
  Ref<GameObject> miniModsObject, tooAngryObject, truceObject;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A window that changes its size under the ring brings it into view again, and the name tag keeps off the timers
  // and the cities.
  void OnLateFrame() override;
  void PlaceTag();
  float TagHeightBelow(float perUnit);
  float ClearOfTimers(Rect tag, float way) const;
  std::vector<Rect> CityPictures() const;
  float HiddenAt(const Rect& tag) const;
  bool AcrossACity(const Rect& tag) const;
  void ShowWarnings();
  void ShowModifierIcons();

  Vec2 screenSize_;
  float tagHeight_ = 0;                // where the name tag stands when nothing is under it
  std::vector<Ref<Hex_Info>> cities_;  // and the capital, but not the province under the ring
};

}  // namespace Kolvane
