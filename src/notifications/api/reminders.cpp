/*
 * Keeps reminder badges and the badges they feed in step, passing each change on through
 * UpdateList. Those links must not form a circle, or the calls would never end.
 */
#include "notifications/api/reminders.h"

#include "notifications/api/notification_system.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {

void Reminder_Component::ChangeReminderText(const std::string& text) {
  TextActive = true;
  // A text counts as one in the badges it feeds, and only if the badge was hidden, so this must be
  // asked before SetActive.
  if (!object().activeSelf()) {
    for (const Ref<Reminder_Component>& fed : UpdateList) fed->IncrementReminderText();
  }
  object().SetActive(true);
  ReminderTextObject->SetText(text);
}

void Reminder_Component::ChangeReminderText(int number) {
  // What this badge gave before is taken out first: if it showed a text and now gets 3, a fed
  // badge at 5 goes to 5 - 1 + 3 = 7.
  const int fedBefore = TextActive ? 1 : ReminderNumber;
  ReminderNumber = number;
  for (const Ref<Reminder_Component>& fed : UpdateList) {
    fed->ChangeReminderText(fed->ReminderNumber - fedBefore + number);
  }
  ShowNumber();
}

void Reminder_Component::Step(int amount) {
  ReminderNumber += amount;
  for (const Ref<Reminder_Component>& fed : UpdateList) fed->Step(amount);
  ShowNumber();
}

void Reminder_Component::ShowNumber() {
  TextActive = false;
  object().SetActive(ReminderNumber != 0);
  ReminderTextObject->SetText(ToText(ReminderNumber));
}

Reminder_Component& ReminderOf(Reminders key) {
  return GetSystem<INotificationSystem>().RemindersManager().FindReminder(key);
}

Node ReminderBadge(std::optional<Reminders> key) {
  return Badge().With<Reminder_Component>([key](Reminder_Component& badge) {
    badge.key = key;
    badge.ReminderTextObject = badge.object().GetComponentInChildren<Text>();
  });
}

}  // namespace Kolvane
