/*
 * Builds a notification panel and takes it from filling to closing. One panel holds two layouts, a
 * notice with an OK button and an event with up to three options, and Fill switches between them.
 * A tapped option goes through decisionOff to Resolve, which runs the stored action and then
 * advances the decision tree, after which the panel is hidden. Action and tree wait in the panel
 * from Fill until Resolve takes them.
 */
#include "notifications/ui/notification_component.h"

#include "core/api/back_key.h"
#include "map/api/tapping.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/notification_system.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Each call adds one entry to `options`, `EffectButtons` and `DecisionEffects`. Fill reads all
// three with the same index, so they must stay equally long and in the same order.
Node Option(NotificationComponent& panel, int index) {
  return Column(PrimaryButton()
                    .Name(Format("Option {0}", index + 1))
                    .FontSize(38)
                    .Into(panel.EffectButtons)
                    .OnTap(panel, &NotificationComponent::decisionOff, index),
                Label().FontSize(32).Into(panel.DecisionEffects))
      .Gap(8)
      .Into(panel.options);
}

// The OK of a notice is the back key's too; an event's options have no such stand-in.
Node PanelOf(NotificationComponent& panel, BackKeyCard& card) {
  // The OK button only hides the panel. It does not go through Resolve, so tapping it runs no
  // action and advances no tree.
  return Panel("", Picture().Into(panel.RepresentativeImage),
               Column(Label().Into(panel.NormalDescription),
                      PrimaryButton("OK").Name("Dismiss").OnTap(panel, &NotificationComponent::off).Into(card.closer))
                   .Gap(32)
                   .Into(panel.NormalSection),
               Column(Label().Margin(0, 0, 0, 12).Into(panel.DecisionDescription), Option(panel, 0), Option(panel, 1),
                      Option(panel, 2))
                   .Into(panel.DecisionSection))
      .Inline()
      .Fill()
      .Into(panel.TitleText);
}

}  // namespace

void NotificationComponent::Fill(const Notification_Class& notification) {
  DecisionAction_ = notification.UponActivateAction;
  // Only the pointer is kept, so the graph must stay alive until the panel is resolved or filled
  // again.
  DecisionTree_ = notification.decisionTree;
  TitleText->SetText(notification.title);
  RepresentativeImage->SetPicture(NotificationPicture(notification.image));

  const bool isChoice = notification.decisionsEnabled();
  NormalSection->SetActive(!isChoice);
  DecisionSection->SetActive(isChoice);
  (isChoice ? DecisionDescription : NormalDescription)->SetText(notification.description);
  // Goes through every option that was built, so that those left from an earlier filling are
  // hidden. Two names show options 0 and 1 and hide 2; a fourth name has no place to appear.
  for (int index = 0; index < Count(options); ++index) {
    const bool isOffered = isChoice && index < Count(notification.decisionNames);
    options[index]->SetActive(isOffered);
    if (!isOffered) continue;
    EffectButtons[index]->SetText(notification.decisionNames[index]);
    // Each option on offer needs its own effect entry, even if the text is empty, since `at` does
    // not accept a missing index.
    DecisionEffects[index]->SetText(notification.decisionEffects.at(index));
  }
}

// A result that fails must neither strand its tree nor leave the panel open.
void NotificationComponent::Resolve(int decision) {
  // Both are taken out before anything runs. A second call then finds nothing to do, and values
  // that the action itself may fill in are not wiped afterwards.
  const ChoiceAction action = std::exchange(DecisionAction_, nullptr);
  const DecisionGraph* tree = std::exchange(DecisionTree_, nullptr);
  // Composed before the action runs, since that could change the title which the log is to name.
  const std::string what = Format("Option {0} of \"{1}\"", decision, TitleText->text());
  if (action) Guard(what, [&] { action(decision); });
  if (tree) Guard(what, [&] { GetSystem<INotificationSystem>().NotifyTreeManager().IterateDecision(tree, decision); });
}

void NotificationComponent::decisionOff(int decisionNumber) {
  // Hiding releases the pause, so resolving first keeps the game held while the action runs.
  Resolve(decisionNumber);
  off();
}

void NotificationComponent::delete_() {
  // Hiding first lets OnDisable release the pause before the object goes.
  off();
  object().Destroy();
}

void NotificationComponent::militaryDelete() {
  // `aTarget` must be set, as it is used unchecked. The tap comes first because the panel that
  // holds it is destroyed next.
  GetSystem<ITapSystem>().TapTarget(*aTarget);
  delete_();
}

NotificationComponent& BuildNotificationPanel(GameObject& parent) {
  Ref<NotificationComponent> panel;
  Ref<BackKeyCard> card;
  Stack()
      .Name("Notification")
      .Fill()
      .Hidden()
      .With<NotificationComponent>()
      .Into(panel)
      .With<BackKeyCard>()
      .Into(card)
      .Build(parent);
  // Built in a second step, because the inner widgets are written into fields of the component
  // that the first step creates.
  PanelOf(*panel, *card).Build(*panel);
  return *panel;
}

}  // namespace Kolvane
