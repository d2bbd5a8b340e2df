#pragma once

#include <string>
#include <vector>

#include "core/api/service.h"
#include "map/api/hex_coordinate.h"

namespace Kolvane {

// Knows which cells border the player's land. It is not saved: the map tells it of every province again.
class IPlayerTargets : public ISystemService {
 public:
  // A province has become the player's, or has stopped being so.
  virtual void AddTargetChoice(const ICoordinate& Coords) = 0;
  virtual void RemoveTargetChoice(const ICoordinate& Coords) = 0;
  virtual bool IsAvailableTarget(const ICoordinate& Coords) const = 0;
  // The live list, oldest first, with the sea's cells in it. Walk a copy when provinces may change hands.
  virtual const std::vector<Hex_Coordinate>& AvailableTargets() const = 0;
};

struct HexCoordinateEquality {
  bool operator()(const ICoordinate& a, const ICoordinate& b) const {
    return a.returnC() == b.returnC() && a.returnN() == b.returnN();
  }
};

// A region of the map and the rim of cells around it. A service that derives from this for a region of its own, as the
// blight does, must be installed after the player's, since a look-up finds the first.
class PlayerTargetsSystem : public IPlayerTargets {
 public:
  void AddTargetChoice(const ICoordinate& Coords) override;
  void RemoveTargetChoice(const ICoordinate& Coords) override;
  bool IsAvailableTarget(const ICoordinate& Coords) const override;
  const std::vector<Hex_Coordinate>& AvailableTargets() const override { return targets; }

 protected:
  // No cell is in both, or twice in either.
  std::vector<Hex_Coordinate> targets;
  std::vector<Hex_Coordinate> ownedProvinces;

 private:
  bool BordersOwnedLand(const ICoordinate& cell) const;
  void AddTarget(const Hex_Coordinate& cell);
  void RemoveUnconnectedProvinces(const ICoordinate& cell);
  void LogTargets(const char* change, const ICoordinate& cell) const;
  std::string playerTargetsString() const;
};

}  // namespace Kolvane
