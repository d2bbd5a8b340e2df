/*
 * Works out how many troops the player may have, how many there are, and what training more costs.
 * Costs and bonuses are read from MilitaryData at each call, so a change made through a setter
 * counts from the next calculation on. Training takes potatoes from the player and puts the troops
 * into the capital's army.
 */
#include "military/training_manager.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/military_data.h"
#include "military/api/sieges.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

MilitaryData& Record() { return GetData<MilitaryData>(); }

}  // namespace

// The percentage applies to the whole sum, the default included. With development 12.5, an
// additive bonus of 25 and a percentage bonus of 0.5, it is (25 + 125 + 250) * 1.5 = 600.
int TrainingManager::ForceLimit() const {
  const float development = GetData<BuildingData>().development;
  Log::Info("Troop Limit Breakdown: ({0} + ({1} * 10) + {2}) * (1 + {3}))", DEFAULT_FORCE_LIMIT, development,
            ForceLimitAdditiveBonus(), ForceLimitPercentageBonus());
  return ToInt((1 + ForceLimitPercentageBonus()) *
               (ForceLimitAdditiveBonus() + ToInt(development * 10.0f) + DEFAULT_FORCE_LIMIT));
}

// Adds the troops in battles and those standing by at sieges to the capital's, since the capital's
// army alone would leave them out.
int TrainingManager::CurrentTroopCount() const {
  const int battleTroops = GetSystem<IHandleBattles>().RussetTroopsInBattles();
  const int siegeTroops = GetSystem<ISiegeHandler>().RussetTroopsInSiegeStandby();
  const int storedTroops = CapitalProvince().armySize();
  Log::Info("Current Troop Breakdown: battleTroops - {0}, siegeTroops - {1}, storedTroops - {2}", battleTroops,
            siegeTroops, storedTroops);
  return battleTroops + siegeTroops + storedTroops;
}

// Compares nothing with the player's potatoes or with ForceLimit(), so a caller that wants those
// limits kept has to check them first.
void TrainingManager::TrainTroops(TroopType type, int amount) {
  const int cost = TrainCost(type, amount);
  Log::Info("train cost: {0}, type: {1}, amount: {2}", cost, type, amount);
  DataReference::AddPlayerPotatoes(-cost);
  CapitalProvince().army()->Add(type, amount);
}

int TrainingManager::TrainCost(TroopType type, int amount) const {
  switch (type) {
    case TroopType::Infantry:
      return amount * InfTrainCost();
    case TroopType::Ranged:
      return amount * RangeTrainCost();
    case TroopType::Artillery:
      return amount * ArtTrainCost();
  }
  // Reached only by a value outside the three troop types, which is charged at 2 for each troop.
  return amount * 2;
}

// The percentage bonus is a fraction, where 0.1 adds a tenth. The setters replace the stored value
// rather than add to it.
int TrainingManager::ForceLimitAdditiveBonus() const { return Record().forceLimitAddBonus; }
void TrainingManager::SetForceLimitAdditiveBonus(int bonus) { Record().forceLimitAddBonus = bonus; }
double TrainingManager::ForceLimitPercentageBonus() const { return Record().forceLimitPercentBonus; }
void TrainingManager::SetForceLimitPercentageBonus(double bonus) { Record().forceLimitPercentBonus = bonus; }
int TrainingManager::InfTrainCost() const { return Record().InfTrainCost; }
void TrainingManager::SetInfTrainCost(int cost) { Record().InfTrainCost = cost; }
int TrainingManager::RangeTrainCost() const { return Record().RangeTrainCost; }
void TrainingManager::SetRangeTrainCost(int cost) { Record().RangeTrainCost = cost; }
int TrainingManager::ArtTrainCost() const { return Record().ArtTrainCost; }
void TrainingManager::SetArtTrainCost(int cost) { Record().ArtTrainCost = cost; }

}  // namespace Kolvane
