#include <algorithm>

#include "ai/api/diplomacy_data.h"
#include "ai/api/espionage.h"
#include "ai/api/intatergence_data.h"
#include "ai/diplomacy/actions.h"
#include "ai/diplomacy/loan.h"
#include "capital/api/sacrifice.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/player_targets.h"
#include "playtest/envoy_driving.h"
#include "playtest/player.h"
#include "playtest/registry.h"
#include "playtest/sliders.h"

namespace Kolvane {
namespace {

using DataReference::PlayerAlignment;
using DataReference::PlayerPotatoCount;
using DataReference::PlayerRival;

constexpr int kWorryingSaltiness = 35;
constexpr int kHappinessWorthAnInsult = 40;

// ---- Spies. These call the service under the conditions that the menu sets.

// Land within the army's reach is left alone, since a spy there would hold up an attack.
bool IsOpenToSpies(const Hex_Info& province) {
  const bool busy = province.beingAttacked() || province.beingSpied() || province.construction();
  return province.KnownOnMap() && !province.IsPlayers() && !busy &&
         !GetSystem<IPlayerTargets>().IsAvailableTarget(province);
}

bool HasResearchToSteal(const Hex_Info& province) {
  return FactionOf(province.occupation()).researchLevel > FactionOf(Factions::Russet).researchLevel;
}

bool BordersFog(const Hex_Info& province) {
  return std::ranges::any_of(Extension_Methods::FindSurroundingLand(province),
                             [](const Ref<Hex_Info>& neighbour) { return !neighbour->KnownOnMap(); });
}

bool CanBeAnnexed(const Hex_Info& province) {
  const Factions owner = province.occupation();
  return GetData<IntatergenceData>().Diplomacy && !province.city() && owner != PlayerRival() &&
         owner != PlayerAlignment();
}

bool SendSpy(int type, bool (*isWorthIt)(const Hex_Info&)) {
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (!IsOpenToSpies(*province) || !isWorthIt(*province)) continue;
    GetSystem<IIntatergenceSystem>().StartMission(type, *province);
    return true;
  }
  return false;
}

void UseSpy(Driver&) {
  if (GetData<IntatergenceData>().spyTatoCount <= 0) return;
  if (SendSpy(SpyMission::kResearch, HasResearchToSteal) || SendSpy(SpyMission::kDiplomatic, CanBeAnnexed)) return;
  SendSpy(SpyMission::kExploration, BordersFog);
}

// ---- Envoys

int SparePotatoes() { return PlayerPotatoCount() - 3 * GetSystem<ISacrifice>().PotatoSacrifice(); }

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
