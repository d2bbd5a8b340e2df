#pragma once

#include "construction/api/building.h"
#include "core/api/modifier.h"

namespace Kolvane {

// Puts a modifier on its own province and another on its owner's neighbouring ones, whoever that owner is. They are
// removed by name, so two such buildings side by side can take each other's.
class RingBuilding : public Building, public IChangeSurroundingOccupationBuilding {
 public:
  explicit RingBuilding(Template particles) : particles_(std::move(particles)) {}

  void ApplyBuilding() override;
  void RemoveBuilding() override;
  void TransferBuilding(Factions newFaction, Factions oldFaction) override;
  void AddProvinceToSurroundings(Hex_Info& province) override;
  void RemoveProvinceFromSurroundings(Hex_Info& province) override;

 protected:
  struct Modifiers {
    Modifier_Class own;
    Modifier_Class ring;
  };

 private:
  // Both are for the completed level.
  virtual Modifiers BuiltModifiers() const = 0;
  virtual Modifiers CapturedModifiers() const { return BuiltModifiers(); }
  void PlaceEffects(Factions owner, const Modifiers& modifiers);
  void RemoveEffects(Factions owner);
  void Reach(Hex_Info& neighbour, const Modifier_Class& modifier) const;

  Template particles_;
};

// Toughens defenders.
class Fortress final : public RingBuilding {
 public:
  using RingBuilding::RingBuilding;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  Modifiers BuiltModifiers() const override;
  Modifiers CapturedModifiers() const override;
  static Modifiers Defences(double fortified, double guarded);
};

// Keeps rebellions small.
class Courthouse final : public RingBuilding {
 public:
  static constexpr const char* COURTHOUSE_MODIFIER_NAME = "Lawful";

  using RingBuilding::RingBuilding;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  Modifiers BuiltModifiers() const override;
};

// Slows the blight.
class Hospital final : public RingBuilding {
 public:
  static constexpr const char* HOSPITAL_MODIFIER_NAME = "Healthy";
  static constexpr double BLIGHT_REMOVAL_MULTIPLIER = -2;

  using RingBuilding::RingBuilding;
  void ChangeBuildingCount(Factions fac, int buildCountValue) override;

 private:
  Modifiers BuiltModifiers() const override;
};

// The province's neighbours that this faction holds.
std::vector<Ref<Hex_Info>> RingOf(const Hex_Info& province, Factions owner);

}  // namespace Kolvane
