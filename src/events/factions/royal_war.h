#pragma once

#include "factions/api/factions.h"

// The war between the Reds and the Purples, as its outbreak, its course and its end all see it.

namespace Kolvane {

// One of the two, and what the player has promised it. The promises are preferences, and not in the campaign's save.
struct RoyalWarSide {
  Factions faction;
  Factions enemy;
  const char* supportKey;
  const char* returnKey;

  bool IsSupported() const;
  bool OwesReturn() const;
  void RecordSupport(bool expectReturn) const;
};

inline constexpr RoyalWarSide kRedSide = {Factions::Red, Factions::Purple, "supported_reds_in_war",
                                          "expect_red_return"};
inline constexpr RoyalWarSide kPurpleSide = {Factions::Purple, Factions::Red, "supported_purples_in_war",
                                             "expect_purple_return"};

// Each wants to attack the other, and need not rest between attacks.
void OpenRoyalHostilities();
void CloseRoyalHostilities();
void ForgetRoyalWarSupport();

}  // namespace Kolvane
