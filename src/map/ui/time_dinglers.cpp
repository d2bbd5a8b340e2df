#include "core/api/extension_methods.h"
#include "map/api/graphics.h"
#include "map/api/large_time_dingler.h"
#include "map/api/scene_components.h"
#include "map/api/small_time_dingler.h"
#include "map/ui/popup_order.h"
#include "theme/theme.h"

namespace Kolvane {

void LargeTimeDinglerComponent::DinglerInitialize(const LargeTimerPackage& package) {
  SetMaxSliderValue(package.MaxSliderValue);
  ChangeTimeText(package.Seconds);
  ChangeDescription(package.Description);
  if (!package.Icon.empty()) ChangeIcon(package.Icon);
}

void LargeTimeDinglerComponent::ChangeTimeText(int sec, int min) {
  timeSlider->SetValue(timeSlider->maxValue() - static_cast<float>(min * 60 + sec));
  ChangeTimeText(SecMinString(sec, min));
}

void LargeTimeDinglerComponent::ChangeTimeText(int sec) { ChangeTimeText(sec % 60, sec / 60); }

void LargeTimeDinglerComponent::ChangeTimeText(const std::string& text) { timeText->SetText(text); }

void LargeTimeDinglerComponent::ChangeIcon(const std::string& picture) { icon->SetPicture(picture); }

void LargeTimeDinglerComponent::ChangeDescription(const std::string& text) {
  description->SetText(text);
  description->SetVisible(!text.empty());
}

void LargeTimeDinglerComponent::SetMaxSliderValue(float value) { timeSlider->SetMaxValue(value); }

GameObject& BuildLargeTimerWidgets(LargeTimeDinglerComponent& timer, GameObject& parent, std::string icon) {
  GameObject& widgets = *Column(OutlinedLabel("", 30).Into(timer.description).MaxWidth(250).Hidden(),
                                Bubble(Icon(icon.empty() ? "icons/hourglass" : std::move(icon), 52).Into(timer.icon),
                                       Column(Heading().FontSize(34).Into(timer.timeText),
                                              ProgressBar().Into(timer.timeSlider).Height(16).MinWidth(100))
                                           .Gap(0))
                                    .AlignSelf(Alignment::Center))
                             .Name("Timer Widgets")
                             .Tag(kDinglerTag)
                             .Gap(2)
                             .InWorld(PopupOrder::kTimer)
                             .With<Automatic_Renderer_Reference_Component>()
                             .With<KeepInsideTheWindow>()
                             .Build(parent);
  widgets.SetLocalPosition({0, 0.55f});
  return widgets;
}

void SmallTimeDingler::DinglerInitialize(const SmallDinglerPackage& package) {
  ChangeTimeText(package.Seconds);
  if (!package.icon.empty()) ChangeIcon(package.icon);
}

void SmallTimeDingler::ChangeTimeText(int sec, int min) { ChangeTimeText(SecMinString(sec, min)); }

void SmallTimeDingler::ChangeTimeText(int sec) { ChangeTimeText(Extension_Methods::timeDescription(sec)); }

void SmallTimeDingler::ChangeTimeText(const std::string& text) { timeText->SetText(text); }

void SmallTimeDingler::ChangeIcon(const std::string& picture) { IconImage->SetPicture(picture); }

void SmallTimeDingler::ActivateDinglerGraphics(bool enable) {
  timeText->SetEnabled(enable);
  Background->SetActive(enable);
  IconBackground->SetActive(enable);
}

void SmallTimerTemplate(GameObject& object) {
  object.SetName("Small Timer");
  object.SetTag(kDinglerTag);
  auto& timer = object.AddComponent<SmallTimeDingler>();
  // Dark and slim: a realm has dozens, and they must not outshine the bubbles that want a tap.
  Row(Box(Palette::kWell.WithAlpha(0.62f), 22).Fill().Into(timer.Background),
      Stack(Box(Palette::kPaper, 19).Fill().Into(timer.IconBackground),
            Icon("icons/hourglass", 32).At(Place::Center).Into(timer.IconImage))
          .Size(38),
      Caption().Tint(Palette::kPaper).Into(timer.timeText))
      .Padding(3, 3, 14, 3)
      .Gap(6)
      .InWorld(PopupOrder::kTimer)
      .With<KeepInsideTheWindow>()
      .Build(object)
      ->SetLocalPosition({0, -0.82f});
  object.AddComponent<Automatic_Renderer_Reference_Component>();
}

}  // namespace Kolvane
