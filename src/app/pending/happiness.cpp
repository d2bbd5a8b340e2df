/*
 * Gives happiness no effects of its own: nothing regenerates, and attacks cost nothing.
 */
#include "factions/api/happiness.h"

#include "app/pending/stand_in.h"
#include "core/api/data_handler.h"

namespace Kolvane {
namespace {

class PlainHappiness final : public IHappinessEffects {
 public:
  void RegenHappiness() override {}
  void ApplyAggressiveExpansion(Factions) override {}
  int HappinessLossOnAttack(Factions) const override { return 0; }
  // The limit itself is excluded: at 25 attacking is refused, at 26 it is allowed.
  bool HappinessAllowsAttacking() const override { return DataReference::Happiness() > 25; }
};

const StandIn<PlainHappiness> kHappiness;

}  // namespace
}  // namespace Kolvane
