#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Node;
class Text;

// The badges that say something is waiting behind a button. ViewAlignment and ViewRival add up in Factions, and the
// three trees' in Research.
KOLVANE_ENUM(Reminders, Settings, Research, Military, Factions, Overview, Happiness, Sacrifice, ViewAlignment,
             ViewRival, MilitaryResearch, StabilityResearch, IntatergenceResearch, SpecialEvents);

// One badge. It shows a number, or a text that counts as 1, and passes every change on to the badges that it feeds.
class Reminder_Component : public Component {
 public:
  void IncrementReminderText() { Step(1); }
  void DecrementReminderText() { Step(-1); }
  void ChangeReminderText(const std::string& text);
  // 0 hides it.
  void ChangeReminderText(int number);

  std::optional<Reminders> key;
  Ref<Text> ReminderTextObject;
  std::vector<Ref<Reminder_Component>> UpdateList;
  bool TextActive = false;
  int ReminderNumber = 0;

 private:
  void Step(int amount);
  void ShowNumber();
};

class IManageFindingReminders {
 public:
  virtual ~IManageFindingReminders() = default;
  virtual Reminder_Component& FindReminder(Reminders RName) = 0;
};

// ReminderOf(Reminders::ViewRival).ChangeReminderText("!");
Reminder_Component& ReminderOf(Reminders key);

// The key's badge, for the corner of one button in the scene: `TileButton(…).Add(ReminderBadge(Reminders::Research))`.
// Without a key it belongs to whoever takes it with `Into`.
Node ReminderBadge(std::optional<Reminders> key = {});

}  // namespace Kolvane
