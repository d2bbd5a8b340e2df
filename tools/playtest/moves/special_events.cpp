/*
 * Five moves deal with the special events, the blight and the wandering merchant. The event moves
 * check that their event runs, open its menu through InEventMenu and tap through TryTap, which
 * clears popups before each tap because time does not stop. Spending is bounded twice: by a test
 * of what can be spared, repeated before each tap of TapWhile, and by a limit on taps. ClearBlight
 * works on the map instead, through the ring of a province.
 */
#include <algorithm>

#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "platform/base/format.h"
#include "playtest/player.h"
#include "playtest/popups.h"
#include "playtest/special_event_driving.h"
#include "playtest/steady_means.h"
#include "research/api/research.h"
#include "special_events/api/blight.h"
#include "special_events/russet_revenge.h"
#include "special_events/volcanic_crusade.h"
#include "special_events/wanderers/merchant.h"
#include "special_events/wanderers/merchant_shop.h"

namespace Kolvane {
namespace {

using DataReference::PlayerPotatoCount;

// A purchase or a sacrifice may take this share of the store.
constexpr double kSpareShare = 0.25;
// Kept back in each tree separately, so donations leave something for the player's own research.
constexpr int kResearchPointsKept = 25;
// Ends a visit even if the wish to go on lasts.
constexpr int kMostTaps = 10;

// Of 1000 potatoes, 250 can be spared and 251 cannot.
bool CanSpare(double potatoes) { return potatoes <= kSpareShare * PlayerPotatoCount(); }

// Time runs beneath an event's menu, so anything may pop up between two taps.
bool TryTap(Driver& game, const std::string& label) {
  AnswerPopups(game, ChooseByEffects);
  if (!game.CanTap(label)) return false;
  game.Tap(label);
  return true;
}

void InEventMenu(Driver& game, const char* button, const std::function<void()>& act) {
  if (!TryTap(game, button)) return;
  game.Wait(0.5);
  act();
  // The menu may have gone while act ran, and then there is nothing to close.
  if (IsSpecialEventMenuOpen()) TryTap(game, "Close");
}

void TapWhile(Driver& game, const std::string& label, const std::function<bool()>& wanted) {
  // wanted is asked before the tap, so nothing more is spent once it says no.
  for (int taps = 0; taps < kMostTaps && wanted() && TryTap(game, label);) ++taps;
}

// Only toward the end, and only when the lead is within its means.
bool IsWorthASacrifice() {
  using Crusade = VolcanoSpecialEvent;
  // The order matters: the event's data is read only when the event is known to run.
  if (!SpecialEventRuns(SpecialEventTypes::VolcanicCrusade) || Crusade::VolcanoData().TimeLeft > 60) return false;
  int best = 0;
  for (const Factions faction : kOriginalComputerFactions) best = std::max(best, FactionOf(faction).VolcanoEventPoints);
  const int behind = best - FactionOf(Factions::Russet).VolcanoEventPoints;
  // The 1 added makes the sacrifices pass the leader, not just draw level. If one gave 10 points,
  // being 20 behind would take 20 / 10 + 1 = 3. A player level with the best still makes one, and
  // a player ahead makes none.
  return behind >= 0 && CanSpare((behind / Crusade::kPotatoSacrificePoints + 1) * Crusade::kPotatoSacrifice);
}

void Crusade(Driver& game) {
  if (IsWorthASacrifice())
    InEventMenu(game, "Crusade", [&] { TapWhile(game, "Sacrifice Potatoes", IsWorthASacrifice); });
}

// Once the revenge has begun there is no other way to win.
void Subjugate(Driver& game) {
  const auto isSpared = [](Factions faction) {
    return !RevengeRussetsSpecialEvent::revengeData().subjugationEnabled.at(ToInt(faction));
  };
  if (!SpecialEventRuns(SpecialEventTypes::RussetRevenge) || std::ranges::none_of(kOriginalComputerFactions, isSpared))
    return;
  InEventMenu(game, "Revenge", [&] {
    for (const Factions faction : kOriginalComputerFactions) {
      // The flag is read anew for each faction, so those already subjugated are passed over.
      if (isSpared(faction)) TryTap(game, Format("Subjugate {0}", faction));
    }
  });
}

void Donate(Driver& game) {
  for (const ResearchTree tree : EnumValues<ResearchTree>()) {
    // The event itself is part of the test, since it may end between two taps.
    const auto hasSpare = [tree] {
      return SpecialEventRuns(SpecialEventTypes::BlightCure) &&
             GetSystem<IResearchMaster>().Points(tree) > kResearchPointsKept;
    };
    // Each tree with points to spare gets its own visit to the menu, and its own limit on taps.
    if (hasSpare()) InEventMenu(game, "Cure", [&] { TapWhile(game, Format("Donate {0}", tree), hasSpare); });
  }
}

// One builder stays free for building.
void ClearBlight(Driver&) {
  const BuildingData& building = GetData<BuildingData>();
  if (!building.clearBlightAllowed || building.builders < 2) return;
  for (const Ref<Hex_Info>& province :
       GetSystem<IBlightSystem>().BlightTileList(Factions::Russet, /*alsoCenters=*/false)) {
    if (province->construction() || province->beingAttacked() || province->capital() || province->city()) continue;
    // Only land that its modifier keeps from being built on is pressed, and the first press that
    // succeeds ends the turn.
    if (!province->ModifierCanBuild() && PressOnRing(*province, RingButton::Build)) return;
  }
}

void Shop(Driver& game) {
  const Ref<DaveWanderer> dave = TheMerchant();
  if (!dave || !dave->Interactable()) return;
  // The list has to outlive the taps below, because bargain points into it and its title names the
  // button to buy with.
  const std::vector<DaveOffer> offers = GetSystem<IDaveShop>().GetDaveOffers(dave->Data().savedDaveOffers);
  const auto bargain = std::ranges::find_if(offers, [&](const DaveOffer& offer) {
    // The first offer that fits is taken, not the cheapest. Offers with a relative price are
    // passed over, so Cost can be held against the store as it stands.
    return offer.Price == ResourceEnum::Potatoes && !offer.RelativePrice && CanSpare(offer.Cost) &&
           !dave->Data().EventPurchased(offer.OfferID) && offer.CanBeGrantedOn(*dave->CurrentLocation);
  });
  if (bargain == offers.end() || !TryTap(game, "Dave")) return;
  game.Wait(0.5);
  if (!game.CanTap("Show me your wares.")) return;
  game.Tap("Show me your wares.");
  game.Wait(0.5);
  TryTap(game, "Buy " + bargain->Title);
  TryTap(game, "Close");
}

const Register<Move> kClearBlight({"special-events-clear-blight", 20, ClearBlight});
const Register<Move> kCrusade({"special-events-crusade", 15, Crusade});
const Register<Move> kCure({"special-events-cure", 60, Donate});
const Register<Move> kRevenge({"special-events-revenge", 30, Subjugate});
const Register<Move> kShop({"special-events-shop", 120, Shop});

}  // namespace
}  // namespace Kolvane
