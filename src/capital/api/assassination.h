#pragma once

#include "core/api/service.h"

namespace Kolvane {

// How many taps a new attempt takes to survive: 5 to 11.
int DrawAssassinationTaps();

// The attempts on the leader's life, which the player fights off by tapping.
class IManageAssassinationAttempt : public ISystemService {
 public:
  // No attempt starts while this is false. Full-screen menus clear it while they are open.
  virtual bool AssassinationAppropriate() const = 0;
  virtual void SetAssassinationAppropriate(bool appropriate) = 0;
  // Starts an attempt that takes `save` taps to survive.
  virtual void AssassinationAttempt(int save) = 0;
  // Breaks off a running attempt, which then counts as survived.
  virtual void CancelAssassination() = 0;
  virtual void CountTap() = 0;
  // The leader's lives.
  virtual int playerHealth() const = 0;
  virtual void SetPlayerHealth(int lives) = 0;
  virtual int CooldownTime() const = 0;
};

}  // namespace Kolvane
