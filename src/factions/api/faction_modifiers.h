#pragma once

#include <string>
#include <vector>

#include "core/api/modifier.h"
#include "core/api/service.h"
#include "factions/api/faction_modifier_effects.h"
#include "factions/api/factions.h"

namespace Kolvane {

// Gives factions lasting, named effects. RivalryModifiers and AlignmentModifiers only list theirs, and apply nothing.
class IManageFactionModifiers : public ISystemService {
 public:
  // The faction keeps a copy, whose effects apply at once.
  virtual void AddModifier(Factions faction, const Modifier_Class& mod) = 0;
  // `duration` is in days, and negative for ever.
  virtual void AddModifier(Factions faction, std::string name, ModifierImages image, std::vector<int> effectID,
                           std::vector<double> amount, double duration) = 0;
  // Undoes and drops the first modifier of that name, or all of them.
  virtual void RemoveModifier(Factions faction, const std::string& name, bool all) = 0;
};

}  // namespace Kolvane
