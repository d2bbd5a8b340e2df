/*
 * Prices and carries out a round of recruiting for a computer faction. The test compares the
 * faction's potatoes with the price of a round of infantry, the cheapest kind. The action then
 * draws a kind within the faction's means, pays for the whole realm at once and goes through the
 * provinces, adding troops or giving potatoes back where the limit would be passed.
 */
#include <algorithm>

#include "ai/decisions/faction_actions.h"
#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int CITY_ADDITIONAL_TRAIN_LIMIT = 500;
constexpr int AI_INF_COST = 1;
constexpr int AI_RANGED_COST = 2;
constexpr int AI_ARTILLERY_COST = 4;
constexpr float BASE_AI_TRAINING_COST_MODIFIER = 1.5f;
// Indexed by the number of the troop type, so the order must follow that enum.
constexpr TroopCounts kCostMultipliers = {AI_INF_COST, AI_RANGED_COST, AI_ARTILLERY_COST};
constexpr int kFuriousSaltiness = 150;

// One of the kinds that the faction can pay for.
TroopType ChooseTroopType(int potatoes, int cost) {
  const int draw = Random::Range(0, 100);
  // With 1000 potatoes and a cost of 300, artillery at 1200 is out and ranged at 600 is in, so two
  // kinds remain. The remainder below picks from the front of kTroopTypes, which therefore has to
  // run from cheap to dear.
  const int kinds = potatoes >= AI_ARTILLERY_COST * cost ? 3 : potatoes >= AI_RANGED_COST * cost ? 2 : 1;
  return kTroopTypes.at(draw % kinds);
}

// The extra troops for each province: anger adds some, and so does being richer than the player or the rival.
int TrainingDesire(const FactionData& record) {
  // The result lies between -15 and 55, so it can lower the round as well as raise it.
  int desire = record.saltiness >= kFuriousSaltiness ? 25 : 0;
  const double players = DataReference::PlayerPotatoCount();
  if (record.Potatoes >= 5 * players) {
    desire += 20;
  } else if (record.Potatoes <= 0.75 * players) {
    desire -= 5;
  }
  if (record.Rival == Factions::NoFaction) return desire;
  const double rivals = FactionOf(record.Rival).Potatoes;
  // Against a rival with 800 potatoes, 1000 are just enough for the bonus; against one with 1400,
  // they bring the penalty, since 0.75 * 1400 is 1050.
  if (1.25 * rivals <= record.Potatoes) return desire + 10;
  return 0.75 * rivals >= record.Potatoes ? desire - 10 : desire;
}

}  // namespace

float TrainDecision_Manager::PotatoCost(Factions faction) {
  // Ten provinces at a trainAmount of 20 cost 10 * 20 * 1.5 = 300.
  return static_cast<float>(Count(LandOf(faction)) * FactionOf(faction).trainAmount) * BASE_AI_TRAINING_COST_MODIFIER;
}

bool TrainDecision_Manager::IsActionAppropriate(Factions faction) {
  return PotatoCost(faction) <= static_cast<float>(FactionOf(faction).Potatoes);
}

void TrainDecision_Manager::DoAction(Factions faction) {
  FactionData& record = FactionOf(faction);
  const int limit = record.TrainLimit();
  Log::Info("{0} troop limit: {1}. Decided to train.", faction, limit);

  const int cost = ToInt(PotatoCost(faction));
  const TroopType type = ChooseTroopType(record.Potatoes, cost);
  const int multiplier = kCostMultipliers.at(ToInt(type));
  record.Potatoes -= multiplier * cost;

  // Worked out after the payment, so the comparison with the player and the rival uses what the
  // faction has left. A strongly negative desire stops at no recruits.
  const int recruits = std::max(record.trainAmount + TrainingDesire(record), 0);
  for (const Ref<Hex_Info>& province : LandOf(faction)) {
    const int amount = recruits + province->WholeSumOfEffect(HexModifierEffects::TrainAddition);
    // With a limit of 500, an army of 480 and 30 recruits have an excess of 10 and the province
    // gets no troops; in a city the same sum is -490 and they join.
    const int excess = province->armySize() + amount - limit - (province->city() ? CITY_ADDITIONAL_TRAIN_LIMIT : 0);
    if (excess > 0) {
      record.Potatoes += multiplier * excess;
    } else {
      ArmyClass& army = *province->army();
      army.SetCount(type, std::max(army.Count(type) + amount, 0));  // a province's modifiers can make it negative
    }
  }
}

}  // namespace Kolvane
