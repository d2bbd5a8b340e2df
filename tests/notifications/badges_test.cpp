/*
 * Checks how reminder badges add up and survive a reload, and how the raid alert leads the camera.
 * Two badges, for the rival and the alignment, feed one sum, which goes dark when both are empty.
 * The alert takes a list of provinces and steps through it tap by tap.
 */
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/touch_camera.h"
#include "notifications/api/raid_alert.h"
#include "notifications/api/reminders.h"
#include "platform/scene/scenes.h"
#include "support/event_test.h"

namespace Kolvane {
namespace {

using Badges = EventTest;

// Setting a text replaces what the badge held, so "!" given twice counts as one. Then 2 from the
// ally and 3 from the rival make 5, and 1 and 0 make 1.
TEST_F(Badges, AddUpInTheBadgeThatTheyFeed) {
  Reminder_Component& rival = ReminderOf(Reminders::ViewRival);
  Reminder_Component& ally = ReminderOf(Reminders::ViewAlignment);
  Reminder_Component& sum = ReminderOf(Reminders::Factions);
  rival.ChangeReminderText("!");
  rival.ChangeReminderText("!");
  EXPECT_EQ(sum.ReminderNumber, 1);
  ally.IncrementReminderText();
  ally.IncrementReminderText();
  rival.ChangeReminderText(3);
  EXPECT_EQ(sum.ReminderNumber, 5);
  ally.DecrementReminderText();
  rival.ChangeReminderText(0);
  EXPECT_EQ(sum.ReminderNumber, 1);
  EXPECT_TRUE(sum.object().activeSelf());
  ally.ChangeReminderText(0);
  EXPECT_FALSE(sum.object().activeSelf() || ally.object().activeSelf() || rival.object().activeSelf());
}

TEST_F(Badges, ComeBackAfterAReloadWhileThePlayerHasYetToChoose) {
  FactionOf(Factions::Red).Rival = Factions::Green;
  FactionOf(Factions::Russet).Rival = Factions::Red;
  Reload();
  EXPECT_FALSE(ReminderOf(Reminders::ViewRival).object().activeSelf());
  EXPECT_TRUE(ReminderOf(Reminders::ViewAlignment).object().activeSelf());
}

// The third tap returns to the first province, so the list wraps round.
TEST_F(Badges, TheRaidAlertVisitsEachRaidInTurn) {
  RaidNotificationButton& alert = *Scenes::FindComponent<RaidNotificationButton>();
  const ProvinceList& land = AllLand();
  EXPECT_FALSE(game.CanTap("Raid!"));
  alert.UpdateObject({Hex_Coordinate(*land[0]), Hex_Coordinate(*land[1])});
  EXPECT_EQ(alert.reminderComponent->ReminderNumber, 2);
  for (int index : {0, 1, 0}) {
    game.Tap("Raid!");
    EXPECT_EQ(TouchCamera::Main().panTarget.Get(), &land[index]->object());
  }
  alert.UpdateObject({});
  EXPECT_FALSE(game.CanTap("Raid!"));
}

}  // namespace
}  // namespace Kolvane
