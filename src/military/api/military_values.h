#pragma once

#include <array>

#include "core/api/service.h"
#include "military/api/army.h"
#include "platform/base/geometry.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class GameObject;
class Hex_Info;
struct FactionData;
struct MilitaryData;

// One soldier's attack points (0) and health points (1), by generation and troop type.
using GenerationTable = std::array<std::array<std::array<int, 2>, 3>, kGenerationCount>;

// Values an army in attack points and health points. Percentages are fractions: 0.25 is +25 %.
class IStoreMilitaryValues : public IProcessorService {
 public:
  // Sets off a large explosion, which removes itself.
  virtual Ref<GameObject> LargeRadialExplosion(Vec3 position) const = 0;
  virtual const GenerationTable& genValues() const = 0;
  virtual double CalculateHP(const ArmyClass& army, const TroopPercentages& percentages) const = 0;
  virtual double CalculateAP(const ArmyClass& army, const TroopPercentages& percentages) const = 0;
  // These gather the percentages from the faction, the province where the army would fight, and the sea research.
  virtual double CalculateHP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                             const MilitaryData& military, bool attacker) const = 0;
  virtual double CalculateAP(const ArmyClass& army, const FactionData& faction, Hex_Info& province,
                             const MilitaryData& military, bool attacker) const = 0;
};

}  // namespace Kolvane
