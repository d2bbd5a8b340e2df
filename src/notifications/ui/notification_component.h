#pragma once

#include <vector>

#include "notifications/api/notification.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Kolvane {

class Image;
class Text;

// One notification panel. It is free while hidden, and holds the game while shown.
class NotificationComponent : public Component {
 public:
  // Writes the texts and chooses the layout, and applies nothing.
  void Fill(const Notification_Class& notification);
  // Runs the action and advances the tree, once for each filling.
  void Resolve(int decision);

  // The option buttons' handler, and the close button's.
  void decisionOff(int decisionNumber);
  void off() { object().SetActive(false); }
  // Close the panel for good: it leaves the pool. The second taps `aTarget` first.
  void delete_();
  void militaryDelete();

  Ref<Image> RepresentativeImage;
  Ref<Text> TitleText;
  Ref<GameObject> NormalSection;
  Ref<Text> NormalDescription;
  Ref<GameObject> DecisionSection;
  Ref<Text> DecisionDescription;
  std::vector<Ref<GameObject>> options;  // each a button with its effect text
  std::vector<Ref<Text>> EffectButtons;
  std::vector<Ref<Text>> DecisionEffects;
  Ref<GameObject> aTarget;

 private:
  void OnEnable() override { pause_.Take(); }
  void OnDisable() override { pause_.Release(); }

  ChoiceAction DecisionAction_;
  const DecisionGraph* DecisionTree_ = nullptr;
  PauseHold pause_;
};

// Builds a hidden panel as the last child of a widget.
NotificationComponent& BuildNotificationPanel(GameObject& parent);

}  // namespace Kolvane
