#pragma once

#include "notifications/api/reminders.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

using ReminderDictionary = Dictionary<Reminders, Ref<Reminder_Component>>;

// Gathers the scene's keyed badges and connects them. A key that no screen shows gets a badge below `unseen`, so that
// it can be written and passes its count on.
ReminderDictionary CollectReminders(GameObject& scene, GameObject& unseen);

class Reminder_Manager final : public IManageFindingReminders {
 public:
  explicit Reminder_Manager(ReminderDictionary badges) : RDict_(std::move(badges)) {}
  Reminder_Component& FindReminder(Reminders RName) override { return *RDict_.at(RName); }

 private:
  ReminderDictionary RDict_;
};

}  // namespace Kolvane
