/*
 * Finds provinces by kind and taps them on the map. NearestLand tries each known province against
 * IsKind, which refines the single label that KindOf gives. Taps aim at the centre of a cell.
 */
#include "playtest/map_driving.h"

#include <algorithm>

#include "construction/api/building_types.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_grid.h"
#include "map/api/map_list.h"
#include "platform/base/format.h"

namespace Kolvane {
namespace {

// The first match wins, so the order matters: a player's province under attack is "attacked"
// whatever stands on it, and "ready" must be tried before the wider "built".
std::string_view KindOf(const Hex_Info& province) {
  if (province.IsUnclaimed()) return "unclaimed";
  if (!province.IsPlayers()) return province.city() ? "city" : "enemy";
  if (province.beingAttacked()) return "attacked";
  if (province.building() != 0 && !province.construction() && !IsFullyUpgraded(province.building())) return "ready";
  if (province.building() != 0) return "built";
  return province.capital() || province.city() || province.monument() || province.construction() ? "taken" : "own";
}

bool IsKind(const Hex_Info& province, std::string_view kind) {
  // These cut across the labels, since an ally's city is also a "city", so they are settled before
  // KindOf. Unclaimed land is ruled out because the side may be NoFaction.
  if (kind == "ally" || kind == "rival") {
    const Factions side = kind == "ally" ? DataReference::PlayerAlignment() : DataReference::PlayerRival();
    return !province.IsUnclaimed() && province.occupation() == side;
  }
  const std::string_view found = KindOf(province);
  if (kind == "frontier") {
    const auto players = [](const Ref<Hex_Info>& land) { return land->IsPlayers(); };
    return found == "unclaimed" && std::ranges::any_of(Extension_Methods::FindSurroundingLand(province), players);
  }
  if (kind == "blighted") return found == "own" && province.IsBlighted();
  return found == kind || (kind == "built" && found == "ready");
}

}  // namespace

void TapCell(Driver& game, const ICoordinate& cell) { game.TapWorld(HexGrid::Centre(cell)); }

void TapCapital(Driver& game, int times) {
  for (int tap = 0; tap < times; ++tap) {
    TapCell(game, CapitalProvince());
    game.Wait(0.1);
  }
}

Hex_Info& NearestLand(std::string_view kind) {
  auto distance = [](const Ref<Hex_Info>& province) { return HexGrid::Distance(*province, CapitalProvince()); };
  Ref<Hex_Info> nearest;
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (!province->KnownOnMap() || !IsKind(*province, kind)) continue;
    // The strict comparison keeps the first of equally near provinces, so ties follow the order of
    // AllLand.
    if (!nearest || distance(province) < distance(nearest)) nearest = province;
  }
  if (!nearest) throw PlayError(Format("No known province is \"{0}\".", kind));
  return *nearest;
}

}  // namespace Kolvane
