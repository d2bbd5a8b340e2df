/*
 * Builds the parts of the notification service and brings a campaign's stories to life. A
 * continued campaign resumes its saved trees and marks relations still to be chosen, while a new
 * one has checks generated for all trees. The parts are built first, since resuming a tree already
 * asks the registry for conditions and marking relations needs the badges.
 */
#include "notifications/notification_singleton.h"

#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/notification_save_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"

namespace Kolvane {

void Notification_Singleton::InitializeService() {
  registry_.emplace(*this);
  panels_.emplace(*UI_);
  GameObject& unseen = host().object().AddChild("Unseen Badges");
  unseen.SetActive(false);
  // The inactive parent keeps badges without a place on screen invisible, yet they can be written
  // to.
  reminders_.emplace(CollectReminders(Scenes::ActiveRoot(), unseen));

  if (IsContinuedCampaign()) {
    trees_.LoadDecisionTrees(GetData<NotificationSaveData>().DecisionTrees);
    RemindOfOpenRelations();
  } else {
    registry_->GenerateDecisionTreeChecks(DecisionTrees::All());
  }
}

void Notification_Singleton::Notification(std::string newNote, std::string titleText, NotificationImages image) {
  // The order changes here: callers give the text first, Notification_Class takes the title first.
  Notification(Notification_Class(std::move(titleText), std::move(newNote), image));
}

void Notification_Singleton::RemindOfOpenRelations() {
  const FactionOverarchingData& factions = GetData<FactionOverarchingData>();
  // Until rivalries have been chosen, a missing rival is normal and gets no mark.
  if (!factions.RivalriesChosen()) return;
  if (factions.PlayerRival() == Factions::NoFaction) {
    reminders_->FindReminder(Reminders::ViewRival).ChangeReminderText("!");
  }
  if (factions.PlayerAlignment() == Factions::NoFaction) {
    reminders_->FindReminder(Reminders::ViewAlignment).ChangeReminderText("!");
  }
}

}  // namespace Kolvane
