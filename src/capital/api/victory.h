#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/api/mode_information.h"
#include "core/api/service.h"
#include "factions/api/factions.h"
#include "platform/base/enums.h"
#include "platform/base/signal.h"

namespace Kolvane {

class FactionDataDictionary;

KOLVANE_ENUM(WinTypes, Domination, Economic, Time, Revenge);
KOLVANE_ENUM(DefeatTypes, Assassination, Sacrifice, Time, CapitalTaken, OtherEconomic, BurningSkies);

// The victory points for the first, second and third star, for the modes Standard to Infinite.
using StarThresholds = std::array<int, 3>;
inline constexpr std::array<StarThresholds, 5> VICTORY_POINTS_TO_STARS = {{{15000, 40000, 75000},
                                                                           {10000000, 10000000, 10000000},
                                                                           {15000, 30000, 50000},
                                                                           {15000, 40000, 75000},
                                                                           {40000, 10000, 500000}}};

// A custom campaign is judged like a standard one.
constexpr const StarThresholds& StarThresholdsOf(GameModes mode) {
  return VICTORY_POINTS_TO_STARS.at(ToInt(mode == GameModes::Custom ? GameModes::Standard : mode));
}

struct CampaignEnding {
  bool won = false;
  std::string how;  // the name of a WinTypes or of a DefeatTypes
};

// Counts the victory points and ends the campaign. Only the first ending counts.
class IManageVictoryOptions : public ISystemService {
 public:
  virtual void CalculateVictoryPoints(FactionDataDictionary& table) = 0;
  // The day on which the highest score wins; 0 or less without a time limit.
  virtual int TimeVictoryDate() const = 0;
  // Once the revenge has begun, the Russets can win in no other way.
  virtual void WinGame(Factions Winner, WinTypes Type) = 0;
  virtual void PlayerLose(DefeatTypes type) = 0;
  virtual int ResultingPrestige(bool win) = 0;
  virtual Signal<>& OnRussetVictory() = 0;
  // Empty while the campaign goes on.
  virtual const std::optional<CampaignEnding>& Ending() const = 0;
};

}  // namespace Kolvane
