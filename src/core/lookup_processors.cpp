/*
 * Answers small questions about provinces: whether one can be built on or upgraded, which shared
 * coordinate object belongs to a grid cell, and how loyalties are spread over a list. The
 * `GameObject` overloads fetch each object's `Hex_Info` and then go on to the overloads that do
 * the work.
 */
#include "core/lookup_processors.h"

#include "core/api/modifier.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr int kLevelsOfABuilding = 4;

std::vector<Ref<Hex_Info>> ProvincesOn(const std::vector<Ref<GameObject>>& objects) {
  std::vector<Ref<Hex_Info>> provinces;
  for (const Ref<GameObject>& object : objects) provinces.push_back(object->GetComponent<Hex_Info>());
  return provinces;
}

}  // namespace

bool BuildEligibleChecker::EligibleToBuild(const Hex_Info& location) const {
  return (location.construction() || location.city() || location.capital()) && location.ModifierCanBuild();
}

bool BuildEligibleChecker::EligibleToUpgrade(const Hex_Info& location) const {
  // Building numbers run in groups of four, and the last of a group cannot go higher: 3 and 5
  // pass, 4 and 8 do not. 0 divides evenly too, so it is let through by its own test.
  return EligibleToBuild(location) && (location.building() == 0 || location.building() % kLevelsOfABuilding != 0);
}

Shared<Hex_Coordinate> HexCoordinateCache::GetHexCoordinate(int Number, int Column) {
  if (Number < 0 || Number >= HexGrid::kMaxSize || Column < 0 || Column >= HexGrid::kMaxSize) {
    Log::Warning("Hex_Coordinate for N: {0}, C: {1} is out of bounds for the HexCoordinate cache.", Number, Column);
    // Outside the grid the object is new each time, not shared.
    return MakeShared<Hex_Coordinate>(Number, Column);
  }
  Shared<Hex_Coordinate>& cell = coordinateMap_[Number][Column];
  // Made on first use and shared from then on, so callers asking for the same cell hold the same
  // object.
  if (!cell) cell = MakeShared<Hex_Coordinate>(Number, Column);
  return cell;
}

Shared<Hex_Coordinate> HexCoordinateCache::GetHexCoordinate(const ICoordinate& coords) {
  return GetHexCoordinate(coords.returnN(), coords.returnC());
}

std::vector<int> LoyaltyCountProcessor::loyaltyCheck(const std::vector<Ref<Hex_Info>>& ProvinceList,
                                                     bool ExcludeRussets) const {
  // Indexed by faction, up to and including the last one counted. Excluding the Russets ends the
  // vector at Fingerling, and the range test below drops loyalties beyond it.
  std::vector<int> counts(ToInt(ExcludeRussets ? Factions::Fingerling : Factions::Russet) + 1);
  for (const Ref<Hex_Info>& province : ProvinceList) {
    const int loyalty = ToInt(province->loyalty());
    if (loyalty >= 0 && loyalty < Count(counts)) ++counts[loyalty];
  }
  return counts;
}

std::vector<int> ICountLoyalty::loyaltyCheck(const std::vector<Ref<GameObject>>& ProvinceList,
                                             bool ExcludeRussets) const {
  return loyaltyCheck(ProvincesOn(ProvinceList), ExcludeRussets);
}

Factions ICountLoyalty::largestLoyalty(const std::vector<Ref<Hex_Info>>& ProvinceList, bool ExcludeRussets) const {
  const std::vector<int> counts = loyaltyCheck(ProvinceList, ExcludeRussets);
  const auto largest = std::ranges::max_element(counts);
  // With no loyalty counted, as for an empty list, the answer is Russet, even when Russets are
  // excluded. A tie goes to the faction with the lower number.
  return *largest == 0 ? Factions::Russet : static_cast<Factions>(largest - counts.begin());
}

Factions ICountLoyalty::largestLoyalty(const std::vector<Ref<GameObject>>& ProvinceList, bool ExcludeRussets) const {
  return largestLoyalty(ProvincesOn(ProvinceList), ExcludeRussets);
}

}  // namespace Kolvane
