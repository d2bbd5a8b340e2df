#pragma once

#include "ai/api/diplomacy.h"

namespace Kolvane {

// One thing that the player can do toward a faction. It never refuses: its panel tests the price.
class IDiplomacyAction {
 public:
  virtual ~IDiplomacyAction() = default;
  virtual DiplomacyActions Action() const = 0;
  virtual bool ActionAvailable(Factions faction) const = 0;
  virtual void DoActionEffect(Factions faction) = 0;
};

// An action that has something to restore when the scene starts.
class ILoadable {
 public:
  virtual ~ILoadable() = default;
  virtual void Load(AllSaveClasses& SaveData) = 0;
  virtual bool Loaded() const = 0;
};

// Strictly more than the price, since the last potato would take the campaign with it.
bool PlayerCanPay(int potatoes);
// From the player's potatoes to the faction's; a negative amount goes the other way.
void PayFaction(Factions faction, int potatoes);

}  // namespace Kolvane
