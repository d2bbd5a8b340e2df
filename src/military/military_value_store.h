#pragma once

#include "military/api/military_values.h"

namespace Kolvane {

// The percentages with which a faction's troops fight on a province: its modifiers, the faction's own bonuses and, for
// the attack points, the sea research.
TroopPercentages AttackPercentages(const FactionData& faction, Hex_Info& province, const MilitaryData& military,
                                   BattleSide side);
TroopPercentages HealthPercentages(const FactionData& faction, Hex_Info& province, BattleSide side);

class MilitaryValueStore final : public ProcessorBase, public IStoreMilitaryValues {
 public:
  Ref<GameObject> LargeRadialExplosion(Vec3 position) const override;
  const GenerationTable& genValues() const override;
  double CalculateHP(const ArmyClass& army, const TroopPercentages& percentages) const override;
  double CalculateAP(const ArmyClass& army, const TroopPercentages& percentages) const override;
  double CalculateHP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                     const MilitaryData& military, bool attacker) const override;
  double CalculateAP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                     const MilitaryData& military, bool attacker) const override;
};

struct ArmyStrength {
  double attack = 0;
  double health = 0;
};

// What an army of this faction is worth on a province, in the running campaign.
ArmyStrength StrengthOn(Hex_Info& province, const ArmyClass& army, Factions faction, BattleSide side);

}  // namespace Kolvane
