#pragma once

#include "core/api/service.h"

namespace Kolvane {

// What each day adds to the sacrifice, before its multipliers.
inline constexpr int kDailySacrificeRise = 5;

// The daily sacrifice to the campaign's deity.
class ISacrifice : public ISystemService {
 public:
  // What the next sacrifice takes; never below 0.
  virtual int PotatoSacrifice() const = 0;
  // Commits to tier 1, 2 or 3.
  virtual void SwitchSacrificeAmount(int SacrificeLevel) = 0;
  virtual void DoSacrifice() = 0;
};

}  // namespace Kolvane
