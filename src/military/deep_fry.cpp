/*
 * Raises and lowers the player's fry level, granting or taking back a troop bonus with each step
 * so that the bonuses keep pace with the level.
 */
#include "military/deep_fry.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "military/api/military_data.h"
#include "online/api/achievements.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Over all 30 levels this adds up to 0.45; the attack bonus, counted over the 21 levels from 10 to
// 30, comes to 0.21.
constexpr double kHealthPerLevel = 0.015;
constexpr double kAttackPerLevel = 0.01;

class DeepFryCheck final : public MinuteCheck {
 public:
  void DoCheck() override {
    if (GetData<MilitaryData>().fry) GetSystem<IDeepFry>().LoseFryLevel();
  }
};

// Grants (+1) or takes back (-1) what this level is worth.
void ApplyLevel(int level, int sign) {
  FactionOverarchingData& factions = GetData<FactionOverarchingData>();
  factions.addAllHealth(Factions::Russet, sign * kHealthPerLevel);
  if (level >= DeepFryFunctionality::kFirstAttackLevel) factions.addAllAttack(Factions::Russet, sign * kAttackPerLevel);
}

}  // namespace

void DeepFryFunctionality::InitializeService() { StartCheck<DeepFryCheck>(); }

void DeepFryFunctionality::DoFry() {
  MilitaryData& military = GetData<MilitaryData>();
  if (military.fryLevel >= MAX_FRY_LEVEL) return;
  DataReference::AddPlayerPotatoes(-military.fryTatoCost);
  // The draw runs from 0 to 99, so a probability of 70 succeeds 70 times in 100. A failure costs
  // happiness, but with FryFactories the level still rises.
  if (Random::Range(0, 100) >= military.fryProbability) {
    DataReference::AddHappiness(-military.fryHappinessLoss);
    if (!military.FryFactories) return;
  }
  ApplyLevel(++military.fryLevel, +1);
  if (military.fryLevel == MAX_FRY_LEVEL) UnlockAchievement("Golden and Crispy");
}

void DeepFryFunctionality::LoseFryLevel() {
  MilitaryData& military = GetData<MilitaryData>();
  if (military.fryLevel <= 0 || Random::Range(1, 101) <= military.nofryLossChance) return;
  // The level is read before it drops, so the bonus of the level being left is taken back: going
  // from 10 to 9 removes the attack that reaching 10 gave.
  ApplyLevel(military.fryLevel--, -1);
}

}  // namespace Kolvane
