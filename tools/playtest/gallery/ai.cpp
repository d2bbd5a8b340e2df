/*
 * Registers the pictures of diplomacy, spying and a battle. They all start from AmongNeighbours,
 * which fixes the player's ally and rival, the potatoes and the neighbours at the capital. OfPanel
 * makes most of the diplomacy entries from a faction, a button and an optional change to the data;
 * the others have a show function of their own. Those functions look the neighbouring provinces up
 * again through EnemyNextDoor and RedLand, and they change data before opening the menu that
 * displays it.
 */
#include "ai/api/diplomacy.h"
#include "ai/api/diplomacy_data.h"
#include "ai/api/espionage.h"
#include "ai/api/faction_ai.h"
#include "ai/api/intatergence_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "notifications/api/event_effects.h"
#include "platform/base/random.h"
#include "playtest/campaign.h"
#include "playtest/envoy_driving.h"
#include "playtest/gallery.h"
#include "playtest/popups.h"
#include "playtest/registry.h"
#include "playtest/sliders.h"
#include "playtest/war_driving.h"

namespace Kolvane {
namespace {

using enum Factions;

// Yellow is the ally and Red the rival, and both stand at the capital's gates.
void AmongNeighbours(Driver& game) {
  // Must come first: everything below writes into the campaign that this starts.
  InCampaign(game);
  FactionOf(Russet).Alignment = Yellow;
  FactionOf(Russet).Rival = Red;
  DataReference::SetPlayerPotatoCount(6400);
  FactionOf(Green).SetRebelValues({46, 60, 215, 1});
  EnemyNextDoor(Yellow, {40, 10, 0}, 2);
  EnemyNextDoor(Red, {140, 60, 12});
  AnswerPopups(game);
}

// Passes the same values as AmongNeighbours does for Red, so change the two together.
Hex_Info& RedLand() { return EnemyNextDoor(Red, {140, 60, 12}); }

// The name is a suffix that brings its own dash: "-loan" becomes "ai-diplomacy-loan". The lambda
// keeps only the pointer to the action's text, so pass a literal or something else that outlives
// the entry.
GalleryEntry OfPanel(
    const std::string& name, Factions faction, const char* action, void (*before)() = [] {}) {
  // The change runs here, after the setting and before the panel opens, so it touches this picture
  // alone and the panel already shows it.
  return {"ai-diplomacy" + name, AmongNeighbours, [=](Driver& game) {
            before();
            OpenDiplomacy(game, faction, action);
          }};
}

void Borrow() { GetSystem<IDiplomacySystem>().DoAction(DiplomacyActions::RequestLoan, Yellow); }

void ChooseGift(Driver& game) {
  OpenDiplomacy(game, Green, "Gift");
  DragToEnd(game, "Gift Slider");
}

// The loan is taken first and then dated back to day -10, which makes it ten days old even on day
// 0. The clock then runs for three seconds, in which the request is to appear.
void BeAskedForLoan(Driver& game) {
  Borrow();
  GetData<DiplomacyData>().dayLoanWasTaken = -10;
  DataReference::SetSec(2);
  game.Wait(3);
}

// The flags lie in two data classes and must be set before the menu opens, as it is to offer the
// missions they stand for.
void OpenWithEveryMission(Driver& game) {
  IntatergenceData& data = GetData<IntatergenceData>();
  data.Diplomacy = data.AlignmentGeneration = GetData<WorldData>().blightFired = true;
  data.spyTatoCount = 0;
  OpenSpyMenu(game, EnemyNextDoor(Yellow, {}, 2));
  game.Tap("Steal");
}

// Leaves one mission under way and resolves another at once, so a single picture holds both
// states.
void SpyAndScout(Driver&) {
  GetSystem<IIntatergenceSystem>().StartMission(SpyMission::kResearch, EnemyNextDoor(Yellow, {}, 1));
  GetSystem<IIntatergenceSystem>().ResolveMission(SpyMission::kMilitary, RedLand());
}

void ReadReport(Driver& game) {
  GetData<IntatergenceData>().EconomicEspionage = true;
  SpyAndScout(game);
  game.Tap("Report");
}

// The chance is raised to 100 before the mission is resolved, so the picture does not hang on
// luck.
void Assassinate(Driver& game) {
  GetData<IntatergenceData>().assassinationChance = 100;
  GetSystem<IIntatergenceSystem>().ResolveMission(SpyMission::kAssassination, RedLand());
  AnswerPopups(game);
}

void Fight(Driver&) { GetSystem<IManageFactionAttacking>().FactionAttackIfPossible(Yellow, RedLand()); }

const Register<GalleryEntry> kMenu(OfPanel("", White, ""));
const Register<GalleryEntry> kGift({"ai-diplomacy-gift", AmongNeighbours, ChooseGift});
const Register<GalleryEntry> kLoan(OfPanel("-loan", Yellow, "Loan"));
// The same button as in kLoan, but pressed when a loan has already been taken.
const Register<GalleryEntry> kDebt(OfPanel("-debt", Yellow, "Loan", Borrow));
// Replaces the 6400 potatoes of the setting with 800.
const Register<GalleryEntry> kMaps(OfPanel("-maps", Fingerling, "Maps",
                                           [] { DataReference::SetPlayerPotatoCount(800); }));
const Register<GalleryEntry> kTruce(OfPanel("-truce", Purple, "Truce"));
const Register<GalleryEntry> kRefusal(OfPanel("-truce-refused", Green, "Truce"));
// The truce is put in place as a modifier before the panel opens, so the button is pressed while
// one is running.
const Register<GalleryEntry> kPeace(OfPanel("-truce-running", White, "Truce", [] {
  AddFactionModifier(White, "Truce", ModifierImages::Allied, {{FactionModifierEffects::Truce, 1}}, 10);
}));
const Register<GalleryEntry> kInsult(OfPanel("-insult", Red, "Insult",
                                             [] { GetData<DiplomacyData>().insultReset = 2; }));
const Register<GalleryEntry> kYield(OfPanel("-yield", Red, "Yield"));
const Register<GalleryEntry> kYielded(OfPanel("-yielded", Red, "Yield",
                                              [] { GetData<DiplomacyData>().inferiorityAdmitted = true; }));
const Register<GalleryEntry> kRequest({"ai-loan-request", AmongNeighbours, BeAskedForLoan});
const Register<GalleryEntry> kSpy({"ai-spy-menu", AmongNeighbours, [](Driver& game) { OpenSpyMenu(game, RedLand()); }});
const Register<GalleryEntry> kSpyFull({"ai-spy-menu-full", AmongNeighbours, OpenWithEveryMission});
const Register<GalleryEntry> kMissions({"ai-spy-missions", AmongNeighbours, SpyAndScout});
const Register<GalleryEntry> kReport({"ai-spy-report", AmongNeighbours, ReadReport});
const Register<GalleryEntry> kChaos({"ai-spy-chaos", AmongNeighbours, Assassinate});
const Register<GalleryEntry> kBattle({"ai-battle", AmongNeighbours, Fight});

}  // namespace
}  // namespace Kolvane
