/*
 * Keeps the list of provinces the player may attack in step with the provinces the player owns. A
 * target is a cell that is not owned but borders an owned one. Adding and removing a province both
 * update `ownedProvinces` first and then look at the cell and its neighbours only, since no other
 * cell's borders have changed. Both lists are searched from end to end and hold a cell once.
 */
#include "military/api/player_targets.h"
#include <algorithm>
#include "map/api/hex_grid.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

bool Holds(const std::vector<Hex_Coordinate>& cells, const ICoordinate& cell) {
  const Hex_Coordinate wanted(cell);
  return std::any_of(cells.begin(), cells.end(),
                     [&](const Hex_Coordinate& held) { return HexCoordinateEquality()(held, wanted); });
}

// The cell is taken by value because it may be an entry of the list, whose entries move while it
// is being erased.
void Erase(std::vector<Hex_Coordinate>& cells, const Hex_Coordinate cell) {
  std::erase_if(cells, [&](const Hex_Coordinate& held) { return HexCoordinateEquality()(held, cell); });
}

}  // namespace

void PlayerTargetsSystem::AddTargetChoice(const ICoordinate& Coords) {
  const Hex_Coordinate cell(Coords);  // the argument may be an entry of `targets`
  if (!Holds(ownedProvinces, cell)) ownedProvinces.push_back(cell);
  Erase(targets, cell);
  // Neighbours that are owned or listed already are turned away by AddTarget.
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) AddTarget(HexGrid::Neighbour(cell, direction));
  LogTargets("After Adding ", cell);
}

void PlayerTargetsSystem::RemoveTargetChoice(const ICoordinate& Coords) {
  const Hex_Coordinate cell(Coords);
  // This must come first, because BordersOwnedLand would otherwise still count the lost province.
  Erase(ownedProvinces, cell);
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    RemoveUnconnectedProvinces(HexGrid::Neighbour(cell, direction));
  }
  // The lost province becomes a target itself if other owned land touches it. If A and B are
  // neighbours and B is lost, B is now a target through A, and B's other neighbours remain targets
  // only where they touch owned land.
  if (BordersOwnedLand(cell)) AddTarget(cell);
  LogTargets("After Removing ", cell);
}

bool PlayerTargetsSystem::IsAvailableTarget(const ICoordinate& Coords) const { return Holds(targets, Coords); }

bool PlayerTargetsSystem::BordersOwnedLand(const ICoordinate& cell) const {
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    if (Holds(ownedProvinces, HexGrid::Neighbour(cell, direction))) return true;
  }
  return false;
}

void PlayerTargetsSystem::AddTarget(const Hex_Coordinate& cell) {
  // A neighbour across the lower edge of the grid has a negative coordinate and is skipped.
  if (cell.c >= 0 && cell.n >= 0 && !Holds(ownedProvinces, cell) && !Holds(targets, cell)) targets.push_back(cell);
}

void PlayerTargetsSystem::RemoveUnconnectedProvinces(const ICoordinate& cell) {
  if (!BordersOwnedLand(cell)) Erase(targets, Hex_Coordinate(cell));
}

void PlayerTargetsSystem::LogTargets(const char* change, const ICoordinate& cell) const {
  // Spares building the whole list as text when it would not be logged.
  if (!Log::Wants(LogLevel::Info)) return;
  Log::Info("{0}{1}, Player Targets Are: \n{2}", change, Hex_Coordinate(cell).ToString(), playerTargetsString());
}

std::string PlayerTargetsSystem::playerTargetsString() const {
  std::string text = Format("Total Targets: {0} \n", targets.size());
  for (const Hex_Coordinate& target : targets) text += target.ToString() + "\n";
  return text;
}

}  // namespace Kolvane
