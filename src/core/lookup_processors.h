/*
 * Declares small services derived from ProcessorBase, each offered through the interface it
 * implements. The wait caches are complete here: they store a wait the first time a duration is
 * asked for and hand out that same object from then on. The eligibility checks and the loyalty
 * count add no fields of their own.
 */
#pragma once

#include <array>
#include <map>

#include "core/api/find_interfaces.h"
#include "core/api/processors.h"
#include "map/api/hex_grid.h"
#include "platform/scene/routine.h"

namespace Kolvane {

class BuildEligibleChecker final : public ProcessorBase, public IBuildEligibleChecker {
 public:
  bool EligibleToBuild(const Hex_Info& location) const override;
  bool EligibleToUpgrade(const Hex_Info& location) const override;
};

class HexCoordinateCache final : public ProcessorBase, public ICacheHexCoordinate {
 public:
  Shared<Hex_Coordinate> GetHexCoordinate(int Number, int Column) override;
  Shared<Hex_Coordinate> GetHexCoordinate(const ICoordinate& coords) override;

 private:
  // One slot for each pair of indices, both of which must lie in 0 to HexGrid::kMaxSize - 1.
  std::array<std::array<Shared<Hex_Coordinate>, HexGrid::kMaxSize>, HexGrid::kMaxSize> coordinateMap_;
};

class LoyaltyCountProcessor final : public ProcessorBase, public ICountLoyalty {
 public:
  using ICountLoyalty::loyaltyCheck;
  std::vector<int> loyaltyCheck(const std::vector<Ref<Hex_Info>>& ProvinceList, bool ExcludeRussets) const override;
};

class WaitForSecondCache final : public ProcessorBase, public ICacheWaitForSecond {
 public:
  const Wait& GetWaitForSecond(float seconds) override {
    // An entry already there is left alone, so a second request for 0.5 returns the wait stored by
    // the first. The reference stays valid as the map grows, since std::map does not move its
    // elements.
    return storage_.try_emplace(seconds, Seconds(seconds)).first->second;
  }

 private:
  std::map<float, Wait> storage_;
};

class WaitForSecondRealtimeCache final : public ProcessorBase, public ICacheWaitForSecondRealtime {
 public:
  const Wait& GetWaitForSecondRealtime(float seconds) override {
    return storage_.try_emplace(seconds, RealSeconds(seconds)).first->second;
  }

 private:
  std::map<float, Wait> storage_;
};

class FindInterfacesProcessor final : public ProcessorBase, public IFindActiveInterfaces {};

}  // namespace Kolvane
