/*
 * Registers the gallery's notification entries, all of which start in a campaign whose popups have
 * been answered. The step functions then raise a plain notice, a speech, an event tree or a set of
 * alerts by calling the notification functions directly. One of them first opens an attack panel,
 * to show what happens when an event arrives over it.
 */
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/notify.h"
#include "notifications/api/raid_alert.h"
#include "notifications/api/reminders.h"
#include "notifications/ui/rad_statue.h"
#include "platform/scene/scenes.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

// Answers the campaign's own popups, so that what an entry raises is not mixed up with them.
void InQuietCampaign(Driver& game) {
  InCampaign(game);
  AnswerPopups(game);
}

void ShowPlain(Driver&) {
  Notify("We are replacing the trees with the sprouts of our eyes! <color=green>+2 Development Cap</color>",
         "Deforestation", NotificationImages::Agriculture);
}

void ShowLeader(Driver&) {
  // The replies grow from a few words to a full sentence, which shows how the buttons cope with
  // longer text.
  Speak(Factions::Red, {.message = "Your farmers have been whistling near my border. <color=red>+10 Salt</color>",
                        .mood = "angry",
                        .replies = {"It will not happen again.", "It is a very catchy tune.",
                                    "Tell me more about this border, and how well it is guarded."}});
}

void ShowMerchant(Driver&) {
  // This speaker is given by a key and a name, where ShowLeader passes a faction.
  Speak("dave", "Dave", {.message = "Everything must go, and so must I.", .mood = "happy"});
}

void ShowAlerts(Driver&) {
  Scenes::FindComponent<RaidNotificationButton>()->UpdateObject({Hex_Coordinate(CapitalProvince())});
  // A reminder takes either a text or a number, and the two lines show one of each.
  ReminderOf(Reminders::ViewRival).ChangeReminderText("!");
  ReminderOf(Reminders::MilitaryResearch).ChangeReminderText(2);
  UncoverRadStatue();
}

// An event that comes while a panel that leaves the clock running is open: the panel gives way to it.
void ShowOverAttack(Driver& game) {
  TapCell(game, NearestLand("enemy"));
  game.Tap("Attack");
  // Must come last, while the attack panel is still open.
  StartTree("Doomsday");
}

const Register<GalleryEntry> kPlain({"notifications-plain", InQuietCampaign, ShowPlain});
const Register<GalleryEntry> kChoice({"notifications-choice", InQuietCampaign,
                                      [](Driver&) { StartTree("Mash Al Ghul"); }});
const Register<GalleryEntry> kLeader({"notifications-leader", InQuietCampaign, ShowLeader});
const Register<GalleryEntry> kMerchant({"notifications-merchant", InQuietCampaign, ShowMerchant});
const Register<GalleryEntry> kAlerts({"notifications-alerts", InQuietCampaign, ShowAlerts});
const Register<GalleryEntry> kOverPanel({"notifications-over-panel", InQuietCampaign, ShowOverAttack});

}  // namespace
}  // namespace Kolvane
