/*
 * Links the reminder badges of a scene so that writing one updates others. The first badge found
 * for a key stands for that key, later ones hang on it, and some keys feed a broader one.
 */
#include "notifications/reminder_manager.h"

#include "theme/theme.h"

namespace Kolvane {
namespace {

struct Feed {
  Reminders from;
  Reminders into;
};

constexpr Feed kFeeds[] = {{Reminders::ViewAlignment, Reminders::Factions},
                           {Reminders::ViewRival, Reminders::Factions},
                           {Reminders::MilitaryResearch, Reminders::Research},
                           {Reminders::StabilityResearch, Reminders::Research},
                           {Reminders::IntatergenceResearch, Reminders::Research}};

}  // namespace

ReminderDictionary CollectReminders(GameObject& scene, GameObject& unseen) {
  ReminderDictionary badges;
  for (const Ref<Reminder_Component>& badge : scene.GetComponentsInChildren<Reminder_Component>()) {
    if (!badge->key) continue;
    // A key that is shown in several places: the first badge drives the others.
    if (const auto* first = badges.Find(*badge->key)) {
      (*first)->UpdateList.push_back(badge);
    } else {
      // With three badges for one key, the first is stored here and the other two end up in its
      // UpdateList.
      badges.Add(*badge->key, badge);
    }
  }
  for (Reminders key : EnumValues<Reminders>()) {
    if (!badges.contains(key)) ReminderBadge(key).Into(badges[key]).Build(unseen);
  }
  // Comes last because at() throws for an absent key, and only now does every key have a badge.
  for (const Feed& feed : kFeeds) badges.at(feed.from)->UpdateList.push_back(badges.at(feed.into));
  return badges;
}

}  // namespace Kolvane
