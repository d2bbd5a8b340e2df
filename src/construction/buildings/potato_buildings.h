/*
 * Splits potato production into a shared routine and a few hooks. PotatoBuilding fixes the daily
 * period, the pop-up and the payout, and its final subclasses supply the yield, the log name and
 * the faction counter to change.
 */
#pragma once

#include "construction/api/building.h"

namespace Kolvane {

// Pays potatoes once a day, when the player taps it.
class PotatoBuilding : public ResourceCollectionBuilding {
 public:
  PotatoBuilding(Template dingler, Template tatoExplosion)
      : dingler_(std::move(dingler)), tatoExplosion_(std::move(tatoExplosion)) {}

  void UpgradeCheck() override;

 protected:
  void BeginCollection() override;

 private:
  virtual const char* LogName() const = 0;
  virtual int Yield() const = 0;
  int CollectionSeconds() const override { return kSecondsPerDay; }
  CollectionPopUp& CreatePopUp() override;
  void PayOut() override;

  // Must carry a CollectionPopUp, which CreatePopUp dereferences without a check.
  Template dingler_;
  Template tatoExplosion_;
};

class Farm final : public PotatoBuilding {
 public:
  using PotatoBuilding::PotatoBuilding;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  const char* LogName() const override { return "Farm"; }
  int Yield() const override;
};

// Lives off the player's blighted provinces, its own and those around it.
class Compost_Center final : public PotatoBuilding {
 public:
  // Potatoes for one blighted province and one level, before CompostAddition. Without that
  // addition, one such province gives 45 at level 3.
  static constexpr int BLIGHT_TO_POTATOES_MULTIPLIER = 15;

  using PotatoBuilding::PotatoBuilding;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  const char* LogName() const override { return "Compost"; }
  int Yield() const override;
};

}  // namespace Kolvane
