/*
 * Three moves look after the player's politics by tapping through the menus: relations with the
 * other factions, policies, and the purge. Each checks the game's data for something to do before
 * it opens a menu, and backs out when it has finished. TendRelations settles one matter a turn, so
 * ally, rival and reform are dealt with on separate visits.
 */
#include <algorithm>

#include "core/api/data_handler.h"
#include "core/api/menu_manager.h"
#include "factions/api/faction_data.h"
#include "factions/api/policies.h"
#include "factions/big_spuder.h"
#include "factions/happiness_effects.h"
#include "factions/player_alignment.h"
#include "factions/policy_catalogue.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "playtest/player.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

using DataReference::PlayerAlignment;
using DataReference::PlayerRival;

// Its gift strengthens every battle.
constexpr Factions kFavouriteAlly = Factions::Green;

// Opens a page of the factions menu, does something there, and closes both.
void OnRelationPage(Driver& game, const char* button, const std::function<void()>& act) {
  if (!game.CanTap("Factions")) return;
  game.Tap("Factions");
  game.Tap(button);
  act();
  // Popups are answered first, so that the two Backs are left for the page and the menu.
  AnswerPopups(game);
  game.Back();
  game.Back();
}

void Choose(Driver& game, const char* page, Factions faction, const char* confirmation) {
  OnRelationPage(game, page, [&] {
    // This counts on the page opening at the faction numbered 0 and on Next moving one along:
    // number 3 takes three taps.
    for (int step = 0; step < ToInt(faction); ++step) {
      game.Tap("Next");
      game.Wait(0.5);
    }
    game.Tap(confirmation);
  });
}

// There is least to lose with whoever is angriest already.
Factions SaltiestStranger() {
  // The ally's -1 ranks it below everyone whose saltiness is 0 or more. Among equals the first in
  // the list wins.
  const auto salt = [](Factions faction) { return faction == PlayerAlignment() ? -1 : FactionOf(faction).saltiness; };
  return std::ranges::max(kOriginalComputerFactions, {}, salt);
}

void TendRelations(Driver& game) {
  if (!GetData<FactionOverarchingData>().RivalriesChosen()) return;
  if (PlayerAlignment() == Factions::NoFaction) {
    // The rival is never asked to be the ally: if the favourite is the rival, Purple takes its
    // place.
    Choose(game, "Our Alignment", PlayerRival() == kFavouriteAlly ? Factions::Purple : kFavouriteAlly, "Align");
  } else if (PlayerRival() == Factions::NoFaction) {
    Choose(game, "Our Rivalry", SaltiestStranger(), "Declare Rival");
  } else if (CanReform()) {
    OnRelationPage(game, "Our Alignment", [&game] {
      game.Tap("Reform");
      game.Tap("Enact");
    });
  }
}

// The first offer that has no drawback; failing that, the first.
int BestOffer() {
  const std::vector<PolicyNames>& offers = GetData<PolicyDataClass>().PoliciesToCurrentlyChooseFrom;
  for (int place = 0; place < Count(offers); ++place) {
    if (!ContainsText(PolicyOf(offers[place]).PolicyViewableEffects, "<color=red>")) return place;
  }
  return 0;
}

void AdoptPolicy(Driver& game) {
  // BestOffer answers 0 even for an empty list, so emptiness has to be ruled out here.
  if (!CanAdoptPolicy() || GetData<PolicyDataClass>().PoliciesToCurrentlyChooseFrom.empty()) return;
  if (!game.CanTap("Research")) return;
  game.Tap("Research");
  game.Tap("Policies");
  // Places count from 0, the labels from 1.
  game.Tap(Format("Offer {0}", BestOffer() + 1));
  game.Tap("Adopt");
  game.Wait(2);
  game.Tap("Dismiss Unlock");
  game.Back();
  game.Back();
}

// Only from a full treasury, and only while unhappiness stirs up unrest.
void Purge(Driver& game) {
  // For a cost of 100, 600 potatoes are enough and 500 are not.
  const bool rich = DataReference::PlayerPotatoCount() / 5 > GetSystem<IBigSpuder>().BigSpuderCostInt();
  if (!CanPurge() || !rich || BandOfHappiness(DataReference::Happiness()).unrest == 0) return;
  for (const char* step : {"Happiness", "Big Spuder", "Terminate"}) {
    if (game.CanTap(step)) game.Tap(step);  // time runs here, so anything may pop up in between
  }
  AnswerPopups(game);
  // A step above may have been skipped, so the open menus are counted instead of assuming a fixed
  // number of Backs.
  for (int open = GetController<IMenuController>().OpenMenuCount(); open > 0; --open) game.Back();
}

const Register<Move> kPolicy({"factions-policy", 5, AdoptPolicy});
const Register<Move> kPurge({"factions-purge", 10, Purge});
const Register<Move> kRelations({"factions-relations", 15, TendRelations});

}  // namespace
}  // namespace Kolvane
