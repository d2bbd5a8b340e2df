/*
 * Declares the service through which the game reaches notifications, trees, event functions and
 * reminders. It owns these parts and hands them out by reference, and the tree manager calls back
 * into the service to find the registry and the panels. The registry, panels and reminders come
 * into being in InitializeService; before that, asking for them throws std::bad_optional_access.
 */
#pragma once

#include <optional>

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/mode_information.h"
#include "notifications/event_registry.h"
#include "notifications/fire_manager.h"
#include "notifications/reminder_manager.h"
#include "notifications/tree_manager.h"

namespace Kolvane {

class Notification_Singleton final : public INotificationSystem,
                                     public ISaveable,
                                     public DependsOn<IDayPassSystem, IGameSaver, IManageGameModeSetUp> {
 public:
  // `UI` is the screen on which the panels are stacked.
  explicit Notification_Singleton(GameObject& UI) : UI_(UI) {}

  void InitializeService() override;
  // Only the running trees are written; open panels and badges are not.
  void Save(AllSaveClasses& SaveData) override { trees_.Save(SaveData); }

  void Notification(std::string newNote, std::string titleText, NotificationImages image) override;
  void Notification(const Notification_Class& nC) override { FireNotificationManager().FireNotification(nC); }
  SpecialEventTable& SpecialEvents() override { return specialEvents_; }
  IManageDecisionFunctions& DecisionGenerator() override { return registry_.value(); }
  IManageNotificationTrees& NotifyTreeManager() override { return trees_; }
  IManageNotificationFire& FireNotificationManager() override { return panels_.value(); }
  IManageFindingReminders& RemindersManager() override { return reminders_.value(); }

 private:
  void RemindOfOpenRelations();

  Ref<GameObject> UI_;
  // Receives the service while that is still under construction, so its constructor may keep the
  // reference but must not call through it.
  NotificationTreeManager trees_{*this};
  std::optional<EventFunctionGenerator> registry_;
  std::optional<NotificationFireManagerV2> panels_;
  std::optional<Reminder_Manager> reminders_;
  SpecialEventTable specialEvents_;  // filled by the special-event service
};

}  // namespace Kolvane
