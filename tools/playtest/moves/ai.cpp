#include <algorithm>

#include "ai/api/diplomacy_data.h"
#include "ai/api/intatergence_data.h"
#include "ai/diplomacy/actions.h"
#include "ai/diplomacy/loan.h"
#include "capital/api/sacrifice.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/player_targets.h"
#include "playtest/envoy_driving.h"
#include "playtest/player.h"
#include "playtest/registry.h"
#include "playtest/sliders.h"
#include "playtest/steady_means.h"

namespace Kolvane {
namespace {

using DataReference::PlayerAlignment;
using DataReference::PlayerPotatoCount;
using DataReference::PlayerRival;

constexpr int kWorryingSaltiness = 35;
constexpr int kHappinessWorthAnInsult = 40;

// ---- Spies. The last free one is kept for the army's scouting.

// Land within the army's reach is left alone, since a spy there would hold up an attack.
ProvinceList LandOpenToSpies() {
  ProvinceList land = AllLand();
  std::erase_if(land, [](const Ref<Hex_Info>& province) {
    const bool busy = province->beingAttacked() || province->beingSpied() || province->construction();
    return !province->KnownOnMap() || province->IsPlayers() || busy ||
           GetSystem<IPlayerTargets>().IsAvailableTarget(*province);
  });
  return land;
}

// Nothing shows who is ahead in research, but the Purples are known for it.
int PromiseOfSecrets(const Ref<Hex_Info>& province) {
  return province->IsUnclaimed() ? 0 : province->occupation() == Factions::Purple ? 2 : 1;
}

int DistanceFromHome(const Ref<Hex_Info>& province) { return HexGrid::Distance(*province, CapitalProvince()); }

void UseSpy(Driver&) {
  if (GetData<IntatergenceData>().spyTatoCount < 2) return;
  const ProvinceList land = LandOpenToSpies();
  if (land.empty() || SendSpy(SpyMission::kResearch, *std::ranges::max(land, {}, PromiseOfSecrets))) return;
  SendSpy(SpyMission::kExploration, *std::ranges::max(land, {}, DistanceFromHome));
}

// ---- Envoys

void Confirm(Driver& game, Factions faction, const char* action, const char* button) {
  if (!game.CanTap("Factions")) return;
  OpenDiplomacy(game, faction, action);
  game.Tap(button);
  LeaveDiplomacy(game);
}

// Borrows only to meet the sacrifice, and repays before being asked.
void TendLoan(Driver& game) {
  if (PlayerAlignment() == Factions::NoFaction) return;
  const DiplomacyData& data = GetData<DiplomacyData>();
  const bool borrow = !data.russetsHaveTakenLoan && PlayerPotatoCount() <= GetSystem<ISacrifice>().PotatoSacrifice() &&
                      DataReference::Sec() <= 10;
  const bool repay =
      data.russetsHaveTakenLoan && RequestLoanDAction::DaysLeft() <= 2 && SparePotatoes() > data.amountToReturn;
  if (borrow || repay) Confirm(game, PlayerAlignment(), "Loan", "Loan Button");
}

// The rival cannot be won over anyway.
void InsultRival(Driver& game) {
  const bool cheers = GetData<DiplomacyData>().insultReset <= 0 && DataReference::Happiness() < kHappinessWorthAnInsult;
  if (cheers && PlayerRival() != Factions::NoFaction) Confirm(game, PlayerRival(), "Insult", "Send Insult");
}

// From a full treasury only: a truce where one is to be had, and otherwise the largest gift.
void Appease(Driver& game) {
  for (Factions faction : kOriginalComputerFactions) {
    const FactionData& record = FactionOf(faction);
    if (faction == PlayerRival() || record.saltiness < kWorryingSaltiness || !record.PlayerAllowedToAttack()) continue;
    const int budget = SparePotatoes() / 4;
    if (NegotiateTruceDAction::FactionAllowsTruce(faction) &&
        NegotiateTruceDAction::TruceTributeRequirement(faction) < budget) {
      return Confirm(game, faction, "Truce", "Sign Truce");
    }
    if (record.daysUntilGiftRefreshed > 0 || budget < SendGiftDAction::GIFT_SLIDER_MAX || !game.CanTap("Factions"))
      continue;
    OpenDiplomacy(game, faction, "Gift");
    DragToEnd(game, "Gift Slider");
    game.Tap("Send Gift");
    return LeaveDiplomacy(game);
  }
}

const Register<Move> kAppease({"ai-appease", 60, Appease});
const Register<Move> kInsult({"ai-insult", 30, InsultRival});
const Register<Move> kLoan({"ai-loan", 5, TendLoan});
const Register<Move> kSpy({"ai-spy", 15, UseSpy});

}  // namespace
}  // namespace Kolvane
