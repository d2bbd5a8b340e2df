#pragma once

#include <vector>

#include "core/api/service.h"
#include "factions/api/factions.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Hex_Info;

inline constexpr char BLIGHT_MODIFIER_NAME[] = "Blight Infected";
inline constexpr char BLIGHT_CENTER_MODIFIER_NAME[] = "Center of the Blight";
// A province is infected from this blightProgress on.
inline constexpr double kInfectedBlightProgress = 100;

// Infects and cures provinces, and spreads the blight each day.
class IBlightSystem : public ISystemService {
 public:
  // At a random city or capital.
  virtual void CreateBlightCenter() = 0;
  virtual void CreateBlightCenter(Hex_Info& blightCenter) = 0;
  // Does not ask whether the province is infected already.
  virtual void AddBlightToTile(Hex_Info& tile) = 0;
  virtual void RemoveBlightFromTile(Hex_Info& blightedTile) = 0;
  virtual void SpreadBlightTiles() = 0;
  // Whether the blight is growing there: it borders an infected province and is not one itself.
  virtual bool HasBlight(Hex_Info& tile) = 0;
  virtual std::vector<Ref<Hex_Info>> BlightTileList(Factions faction, bool alsoCenters) = 0;
};

inline constexpr int kBlightClearSeconds = 75;

// Sends a builder to cure a province, for kBlightClearSeconds. The caller makes sure that one is free and that the
// province is not busy.
class IManageBlightClear : public ISystemService {
 public:
  virtual void StartBlightClear(Hex_Info& clearTarget) = 0;
};

// Raises the Blighted faction, once in a campaign.
class IBlightedFactionSystem : public ISystemService {
 public:
  virtual void CreateBlight() = 0;
};

}  // namespace Kolvane
