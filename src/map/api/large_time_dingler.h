#pragma once

#include <string>

#include "map/api/dingler.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Image;
class Slider;
class Text;

// Without a MaxValue the countdown is at its start. An empty image keeps the icon that is there.
struct LargeTimerPackage {
  LargeTimerPackage(int Sec, std::string Desc, std::string Image, float MaxValue)
      : MaxSliderValue(MaxValue), Description(std::move(Desc)), Seconds(Sec), Icon(std::move(Image)) {}
  LargeTimerPackage(int Min, int Sec, std::string Desc, std::string Image, float MaxValue)
      : LargeTimerPackage(Min * 60 + Sec, std::move(Desc), std::move(Image), MaxValue) {}
  LargeTimerPackage(int Sec, std::string Desc, std::string Image)
      : LargeTimerPackage(Sec, std::move(Desc), std::move(Image), static_cast<float>(Sec)) {}
  LargeTimerPackage(int Min, int Sec, std::string Desc, std::string Image)
      : LargeTimerPackage(Min * 60 + Sec, std::move(Desc), std::move(Image)) {}

  float MaxSliderValue;
  std::string Description;
  int Seconds;
  std::string Icon;
};

// The timer over a province: an icon, what is being done, the time left, and a bar that fills as it passes.
class LargeTimeDinglerComponent : public TimeDingler<LargeTimerPackage> {
 public:
  void DinglerInitialize(const LargeTimerPackage& package) override;
  void ChangeTimeText(int sec, int min) override;
  void ChangeTimeText(int sec) override;
  void ChangeTimeText(const std::string& text) override;
  void ChangeIcon(const std::string& picture) override;
  void ChangeDescription(const std::string& text);
  void SetMaxSliderValue(float value);

  Ref<Slider> timeSlider;
  Ref<Image> icon;
  Ref<Text> description;
  Ref<Text> timeText;
};

// Builds the pop-up's widgets as a child of `parent`, tagged "Dingler", and links `timer` to them. For a timer that
// lives on another object than its pop-up, as a building does.
GameObject& BuildLargeTimerWidgets(LargeTimeDinglerComponent& timer, GameObject& parent, std::string icon = "");

// The template of a timer pop-up with the component T: Instantiate(LargeTimerTemplate<Chopper_Component>, tile).
template <class T = LargeTimeDinglerComponent>
void LargeTimerTemplate(GameObject& object) {
  object.SetName("Timer");
  object.SetTag(kDinglerTag);
  BuildLargeTimerWidgets(object.AddComponent<T>(), object);
}

}  // namespace Kolvane
