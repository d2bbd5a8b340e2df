#pragma once

#include "core/api/service.h"
#include "factions/api/factions.h"

namespace Kolvane {

// How well the player gets along with the faction they are aligned with, from -100 to 100.
class IManagePlayerAlignment : public ISystemService {
 public:
  virtual int AlignmentValue() const = 0;
  // Clamps the value and brings the alignment's modifiers in line with it.
  virtual void SetAlignmentValue(int value) = 0;
  virtual void FinalizeAlignment(Factions FactionToAlignTo) = 0;
  virtual void Reform() = 0;

  void AddAlignment(int amount) { SetAlignmentValue(AlignmentValue() + amount); }
};

// The player's feud with their rival, from 0 to 100.
class IManagePlayerRivalry : public ISystemService {
 public:
  // The faction that DecideRival makes the rival.
  virtual Factions LocalChosenFaction() const = 0;
  virtual void SetLocalChosenFaction(Factions faction) = 0;
  virtual int RivalryValue() const = 0;
  // Ignored while the player has no rival.
  virtual void SetRivalryValue(int value) = 0;
  virtual void DecideRival() = 0;

  void AddRivalry(int amount) { SetRivalryValue(RivalryValue() + amount); }
};

}  // namespace Kolvane
