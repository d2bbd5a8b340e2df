/*
 * Finds the open notification or dialogue, has a Chooser pick among its shown buttons and taps the
 * pick by its label through the Driver. Both answer functions share TapOneOf and fall back on
 * Dismiss or Leave when no button is shown. Nothing is remembered between calls: each looks its
 * panel up afresh, and AnswerPopups repeats them until neither finds anything.
 */
#include "playtest/popups.h"

#include <algorithm>

#include "notifications/api/notification_system.h"
#include "notifications/ui/dialogue_page.h"
#include "notifications/ui/notification_component.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "playtest/only_component.h"

namespace Kolvane {
namespace {

// Among the active panels, the highest sibling index counts as the top. Null when the system is
// missing or no panel is active.
NotificationComponent* TopPanel() {
  auto* notifications = FindSystem<INotificationSystem>();
  if (!notifications) return nullptr;
  NotificationComponent* top = nullptr;
  for (const Ref<NotificationComponent>& panel : notifications->FireNotificationManager().notificationObjects()) {
    if (!panel->object().activeSelf()) continue;
    if (!top || panel->object().SiblingIndex() > top->object().SiblingIndex()) top = panel.Get();
  }
  return top;
}

// Taps one of the shown buttons, which are named after their number from 1. False when none is shown.
bool TapOneOf(Driver& game, const std::vector<Ref<GameObject>>& buttons, std::string_view name, const Text& title,
              const Chooser& choose) {
  // With three buttons shown and no chooser, button 3 is tapped; a chooser's 0 becomes button 1.
  // The number comes from counting, so the shown buttons have to be the first ones.
  const int count = static_cast<int>(std::ranges::count_if(buttons, [](const auto& one) { return one->activeSelf(); }));
  if (count > 0) game.Tap(Format("{0} {1}", name, choose ? choose(title.text(), count) + 1 : count));
  return count > 0;
}

}  // namespace

int ChooseByEffects(const std::string&, int count) {
  const NotificationComponent* panel = TopPanel();
  // A gain adds 1 and a cost takes 2, so an option with both scores -1: worse than no effect at 0,
  // better than a cost alone at -2.
  const auto appeal = [panel](int option) {
    const std::string& effect = panel->DecisionEffects.at(option)->text();
    return ContainsText(effect, "<color=green>") - 2 * ContainsText(effect, "<color=red>");
  };
  // Going down from the last with a strict comparison keeps the later of equals: scores 1, 0, 1
  // give option 2. Without a notification, as when a dialogue asks, the last stands.
  int best = count - 1;
  for (int option = count - 2; panel && option >= 0; --option) {
    if (appeal(option) > appeal(best)) best = option;
  }
  return best;
}

std::string TopNotificationTitle() {
  const NotificationComponent* panel = TopPanel();
  return panel ? panel->TitleText->text() : "";
}

bool AnswerNotification(Driver& game, const Chooser& choose) {
  const NotificationComponent* panel = TopPanel();
  if (panel && !TapOneOf(game, panel->options, "Option", *panel->TitleText, choose)) game.Tap("Dismiss");
  return panel != nullptr;
}

bool AnswerDialogue(Driver& game, const Chooser& choose) {
  auto* dialogues = FindSystem<IManageFactionCommunication>();
  if (!dialogues || !dialogues->CommunicationControls().MenuIsEnabled()) return false;
  const Menu_FactionCommunication& page = OnlyComponent<Menu_FactionCommunication>();
  if (!TapOneOf(game, page.ButtonResponses, "Reply", *page.LeaderTitle, choose)) game.Tap("Leave");
  return true;
}

// A dialogue is tried only when no notification is open. Whatever an answer opens is met in the
// next round.
int AnswerPopups(Driver& game, const Chooser& choose) {
  int answered = 0;
  while (AnswerNotification(game, choose) || AnswerDialogue(game, choose)) ++answered;
  return answered;
}

}  // namespace Kolvane
