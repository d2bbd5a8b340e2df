/*
 * Registers the pictures of the capital's screens: the top bar, assassination attempts, visitors,
 * sacrifices, the overview's tabs and the endings. A show function calls the game's systems to
 * cause an event, taps through menus as a player would, or does both. Several build on smaller
 * ones: StartAttempt serves every assassination picture, CommitToTier goes on from ChooseTier, and
 * WinBy and LoseBy produce most of the endings. Data that a screen displays is written before that
 * screen is opened.
 */
#include "capital/api/assassination.h"
#include "capital/api/clay_pot.h"
#include "capital/api/victory.h"
#include "capital/api/visitors.h"
#include "core/api/sacrifice_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

// The number of taps says how far the player has answered the attempt: 3 in the busy court, 2 over
// a panel, and 0 where it is to succeed.
void StartAttempt(Driver& game, int taps) {
  GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(5);
  for (int tap = 0; tap < taps; ++tap) game.Tap("Assassination");
}

// Everything that can stand under the top bar, at once.
void ShowBusyCourt(Driver& game) {
  DataReference::SetPlayerPotatoCount(24680);
  GetData<SacrificeData>().extraSacrifice = 1200;
  GetSystem<IClayPotHandler>().EnableClayPot(ClayPotPlants::LamiiadFlower);
  GetSystem<IClayPotHandler>().SetClayPotLevel(3);
  GetSystem<IManageVisitors>().SpawnResearchVisitor();
  CapitalProvince().SetBeingAttacked(true);
  // The attempt is started last, because it runs against time. The second below, and the one the
  // gallery adds, stay short of the 3.3 seconds that ShowLifeLost lets pass.
  StartAttempt(game, 3);
  game.Wait(1);
}

// In front of a panel that leaves the clock running.
auto AttemptOver(std::string_view land, std::string_view button) {
  // The lambda keeps views, not copies, of both names, so their text must outlive the entry; the
  // callers pass literals. The panel is opened before the attempt starts, so the attempt appears
  // over a panel that is already there.
  return [land, button](Driver& game) {
    TapCell(game, NearestLand(land));
    game.Tap(button);
    StartAttempt(game, 2);
    game.Wait(1);
  };
}

// Nobody taps, so the attempt runs its course. With the gallery's own second, the picture is taken
// about 4.3 seconds after the start.
void ShowLifeLost(Driver& game) {
  StartAttempt(game, 0);
  game.Wait(3.3);
}

void ShowVisitorMessage(Driver& game) {
  GetSystem<IManageVisitors>().SpawnResearchVisitor();
  game.Tap("Visitor");
}

// A visitor who comes as an event's pop-up opens, which stops the clock.
void ShowVisitorUnderPopup(Driver&) {
  StartTree("Doomsday");
  GetSystem<IManageVisitors>().SpawnResearchVisitor();
}

// Clearing the commit time ends the wait between sacrifices; kSacrificeCooldown presses the same
// button without this and shows the wait instead. Both fields must be set before the tap that
// opens the screen.
void ChooseTier(Driver& game) {
  GetData<SacrificeData>().commitTime = 0;
  GetData<SacrificeData>().deityCode = 6;  // the one with the longest texts
  game.Tap("Sacrifice");
  game.Tap("Tier 3 Card");
}

void CommitToTier(Driver& game) {
  ChooseTier(game);
  game.Tap("Commit to Tier");
}

// The modifier is added before the overview opens, so the tab has it to list.
void ShowModifiers(Driver& game) {
  AddPlayerModifier("Russet Boon", ModifierImages::AP, {{FactionModifierEffects::AllAP, 0.1}}, 2);
  game.Tap("Overview");
  game.Tap("Modifiers");
}

void ShowVictoryTab(Driver& game) {
  game.Tap("Overview");
  game.Tap("Victory");
}

// The potatoes are set before the game is won, so whatever the ending reads from them is already
// in place.
void WinBy(WinTypes type) {
  DataReference::SetPlayerPotatoCount(600000);
  GetSystem<IManageVictoryOptions>().WinGame(Factions::Russet, type);
}

// Gives WinBy the signature of a show function, so it can stand in an entry and be called by
// WinWithFlower.
void Win(Driver&) { WinBy(WinTypes::Domination); }

void LoseBy(DefeatTypes type) { GetSystem<IManageVictoryOptions>().PlayerLose(type); }

// The flower has to be in the pot before the win, since the reward is for winning with it.
void WinWithFlower(Driver& game) {
  GetSystem<IClayPotHandler>().EnableClayPot(ClayPotPlants::BlightedFlower);
  Win(game);
}

void InTournament(Driver& game) { StartCampaign(game, GameModes::Tournament); }

// Nothing to do here: the picture is of the setting itself.
const Register<GalleryEntry> kCounters({"capital-counters", InLivedInCampaign, [](Driver&) {}});
const Register<GalleryEntry> kCourt({"capital-court", InCampaign, ShowBusyCourt});
const Register<GalleryEntry> kFewPotatoes({"capital-few-potatoes", InCampaign,
                                           [](Driver&) { DataReference::SetPlayerPotatoCount(14); }});
// This entry and the next differ in what lies beneath the attempt: the build sheet of the player's
// own land, or the attack panel of an enemy's.
const Register<GalleryEntry> kOverSheet({"capital-assassin-over-sheet", InCampaign, AttemptOver("own", "Build")});
const Register<GalleryEntry> kOverPanel({"capital-assassin-over-panel", InCampaign, AttemptOver("enemy", "Attack")});
const Register<GalleryEntry> kLifeLost({"capital-life-lost", InCampaign, ShowLifeLost});
const Register<GalleryEntry> kVisitor({"capital-visitor", InCampaign, ShowVisitorMessage});
const Register<GalleryEntry> kVisitorUnderPopup({"capital-visitor-under-popup", InCampaign, ShowVisitorUnderPopup});
const Register<GalleryEntry> kSacrificeCooldown({"capital-sacrifice-cooldown", InCampaign,
                                                 [](Driver& game) { game.Tap("Sacrifice"); }});
const Register<GalleryEntry> kSacrificeChoice({"capital-sacrifice-choice", InCampaign, ChooseTier});
const Register<GalleryEntry> kSacrificeCommitted({"capital-sacrifice-committed", InCampaign, CommitToTier});
const Register<GalleryEntry> kOverviewRealm({"capital-overview-realm", InLivedInCampaign,
                                             [](Driver& game) { game.Tap("Overview"); }});
const Register<GalleryEntry> kOverviewModifiers({"capital-overview-modifiers", InLivedInCampaign, ShowModifiers});
const Register<GalleryEntry> kOverviewVictory({"capital-overview-victory", InLivedInCampaign, ShowVictoryTab});
const Register<GalleryEntry> kVictory({"capital-victory", InLivedInCampaign, Win});
const Register<GalleryEntry> kFlowerReward({"capital-flower-reward", InLivedInCampaign, WinWithFlower});
// Each ending's picture, and the shortest story, which leaves the picture the most room.
const Register<GalleryEntry> kEndings[] = {
    Register<GalleryEntry>({"capital-victory-economic", InLivedInCampaign, [](Driver&) { WinBy(WinTypes::Economic); }}),
    Register<GalleryEntry>({"capital-victory-time", InLivedInCampaign, [](Driver&) { WinBy(WinTypes::Time); }}),
    Register<GalleryEntry>({"capital-victory-revenge", InLivedInCampaign, [](Driver&) { WinBy(WinTypes::Revenge); }}),
    Register<GalleryEntry>(
        {"capital-defeat-capital-taken", InLivedInCampaign, [](Driver&) { LoseBy(DefeatTypes::CapitalTaken); }}),
};
const Register<GalleryEntry> kDefeat({"capital-defeat", InLivedInCampaign,
                                      [](Driver&) { LoseBy(DefeatTypes::Sacrifice); }});
// The player is Russet, so a win handed to Red is the player's defeat. It goes through WinGame,
// unlike the defeats made by LoseBy.
const Register<GalleryEntry> kTournamentLost({"capital-tournament-lost", InTournament, [](Driver&) {
                                                GetSystem<IManageVictoryOptions>().WinGame(Factions::Red,
                                                                                           WinTypes::Time);
                                              }});

}  // namespace
}  // namespace Kolvane
