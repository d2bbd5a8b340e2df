#pragma once

#include "core/api/service.h"
#include "factions/api/factions.h"

namespace Kolvane {

// What the player's happiness does, and what attacking costs of it.
class IHappinessEffects : public ISystemService {
 public:
  virtual void RegenHappiness() = 0;
  // Charges an attack on a province of this owner, and makes the next one dearer.
  virtual void ApplyAggressiveExpansion(Factions occupation) = 0;
  virtual int HappinessLossOnAttack(Factions occupation) const = 0;
  virtual bool HappinessAllowsAttacking() const = 0;
};

// The purge: potatoes for a point of happiness.
class IBigSpuder : public ISystemService {
 public:
  virtual void TerminateBadSpuds() = 0;
  virtual int BigSpuderCostInt() const = 0;
};

}  // namespace Kolvane
