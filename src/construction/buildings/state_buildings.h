#pragma once

#include "construction/api/building.h"

// The buildings that change the player's state. Their effects live in the save's records, and are not applied again
// when a campaign is continued.

namespace Kolvane {

// Raises the capital's harvest by the development on and around it. A computer faction's pays its owner instead.
class Administration_Building final : public Building,
                                      public IChangeSurroundingOccupationBuilding,
                                      public IChangeSurroundingFriendlyDevelopmentBuilding {
 public:
  explicit Administration_Building(Template adminParticles) : adminParticles_(std::move(adminParticles)) {}

  void ApplyBuilding() override;
  void RemoveBuilding() override;
  void TransferBuilding(Factions newFaction, Factions oldFaction) override;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;
  void AddProvinceToSurroundings(Hex_Info& province) override { CountShare(province, 1); }
  void RemoveProvinceFromSurroundings(Hex_Info& province) override { CountShare(province, -1); }
  void AddProvinceToSurroundingDevelopment(Hex_Info& province) override { CountShare(province, 1); }
  void RemoveProvinceToSurroundingDevelopment(Hex_Info& province) override { CountShare(province, -1); }

 private:
  int Bonus(int atLevel) const;
  void CountShare(const Hex_Info& province, int sign) const;
  void ShowReach() const;

  Template adminParticles_;
};

// Taps the capital by itself, more often with each level.
class Manufactory final : public Building {
 public:
  void StartConstruction() override;
  void ApplyBuilding() override;
  void RemoveBuilding() override;
  void TransferBuilding(Factions newFaction, Factions oldFaction) override;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  void RollProductionCurve();
};

// Raises the force limit.
class Regimental_Camp final : public Building {
 public:
  void ApplyBuilding() override;
  void RemoveBuilding() override;
  void TransferBuilding(Factions newFaction, Factions oldFaction) override;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;
};

// A spy for each level. They stay with the player whoever holds the building, and its removal costs only one.
class CIA_Building final : public Building {
 public:
  void ApplyBuilding() override;
  void RemoveBuilding() override;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;
};

}  // namespace Kolvane
