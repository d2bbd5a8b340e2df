#pragma once

#include <vector>

#include "core/api/faction_descriptions.h"
#include "core/api/modifier_descriptions.h"
#include "core/api/service.h"
#include "platform/base/shared.h"

// The core's small lookups and calculators, found with `GetProcessor`.
namespace Kolvane {

class GameObject;
class Hex_Info;
class ICoordinate;
struct Hex_Coordinate;
struct Wait;

class IBuildEligibleChecker : public IProcessorService {
 public:
  // True only for a city, the capital or a province with running work, and only while no modifier forbids building.
  virtual bool EligibleToBuild(const Hex_Info& location) const = 0;
  virtual bool EligibleToUpgrade(const Hex_Info& location) const = 0;
};

// One shared coordinate for each cell. Loaded and copied ones are not these, so compare coordinates by value.
class ICacheHexCoordinate : public IProcessorService {
 public:
  // The row comes first.
  virtual Shared<Hex_Coordinate> GetHexCoordinate(int Number, int Column) = 0;
  virtual Shared<Hex_Coordinate> GetHexCoordinate(const ICoordinate& coords) = 0;
};

class ICountLoyalty : public IProcessorService {
 public:
  // The number of provinces loyal to each faction, from Red up to Fingerling or Russet.
  virtual std::vector<int> loyaltyCheck(const std::vector<Ref<Hex_Info>>& ProvinceList, bool ExcludeRussets) const = 0;
  std::vector<int> loyaltyCheck(const std::vector<Ref<GameObject>>& ProvinceList, bool ExcludeRussets) const;
  // A tie goes to the first faction; Russet when no province counts.
  Factions largestLoyalty(const std::vector<Ref<Hex_Info>>& ProvinceList, bool ExcludeRussets) const;
  Factions largestLoyalty(const std::vector<Ref<GameObject>>& ProvinceList, bool ExcludeRussets) const;
};

// A wait is a plain value, so `Seconds(n)` and `RealSeconds(n)` do just as well as these two.
class ICacheWaitForSecond : public IProcessorService {
 public:
  virtual const Wait& GetWaitForSecond(float Seconds) = 0;
};

class ICacheWaitForSecondRealtime : public IProcessorService {
 public:
  virtual const Wait& GetWaitForSecondRealtime(float Seconds) = 0;
};

}  // namespace Kolvane
