/*
 * Gives a new champion his numbers, with some luck in health and morale, and turns what he sees
 * around him into four scores, of which Champion_Script::DecisionValue takes the highest.
 */
#include "military/champions/champion_class.h"
#include <algorithm>
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int kImpossible = -10000;
// A champion without any morale is as keen to train as one with this much.
constexpr double kLeastMorale = 0.001;

// Whole-number division, with 0 in place of a division by zero: 25 troops against 10 count as 2,
// and 9 against 10 as 0.
int Quotient(int dividend, int divisor) { return divisor == 0 ? 0 : dividend / divisor; }

}  // namespace

Champion_Class::Champion_Class(double healthMax, double moraleMax, double mRegen, double aModifier, double hModifier,
                               Factions fac, int c, int n)
    : faction(fac), coordinates{c, n}, moraleRegen(mRegen), baseHealthGain(hModifier), baseAttackGain(aModifier) {
  championHealth = MaxHealth = healthMax + Random::Range(0, 15);
  morale = MaxMorale = moraleMax + Random::Range(0, 10);
}

std::array<int, 4> ScoreChampionActions(const ChampionOutlook& outlook, const std::array<int, 4>& daysDidAction) {
  const int capital = outlook.capitalTroops;
  const int own = outlook.ownTroops;
  int attackPlayer = kImpossible;
  if (outlook.bordersPlayer)
    attackPlayer = ToInt((outlook.morale + 0.2) * (own - capital)) - daysDidAction[kAttackPlayer];

  // With 20 troops in the capital, 10 of his own and half his morale this starts at 20 - 8 + 20 =
  // 32. The floor on morale keeps the last term from dividing by zero.
  int train = ToInt(capital - 0.8 * own + 10 / std::max(outlook.morale, kLeastMorale)) - daysDidAction[kTrainTroops];

  int attackRival = kImpossible;
  if (outlook.bordersRival) {
    attackRival = (outlook.bordersPlayer ? 0 : 10) + ToInt(15 * Quotient(outlook.rivalTroops, own) - 0.3 * train) -
                  daysDidAction[kAttackRival];
  } else {
    // Added before moveAway is worked out, so having no rival next door also takes 3 points off
    // his wish to leave.
    train += 10;
  }
  const int moveAway = ToInt(15 * Quotient(own, capital - 4) - 0.3 * train) - daysDidAction[kMoveAway];
  return {attackPlayer, train, attackRival, moveAway};
}

}  // namespace Kolvane
