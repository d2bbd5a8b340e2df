#pragma once

#include "construction/api/job_records.h"
#include "core/api/large_dingler_timer_container.h"
#include "factions/api/factions.h"

namespace Kolvane {

class Hex_Info;

// The component on a province's build slot: a timer while it is being built or upgraded, and afterwards the building.
// It is not saved, but rebuilt from the province's `building` and the running jobs.
class Building : public LargeDinglerTimerContainer<BuildingTimerClass> {
 public:
  int level = 0;
  int type = 0;

  // Undoes the building's effects, clears the province and destroys the component. Call Hex_Info::TryRemoveBuilding.
  virtual void RemoveBuilding() = 0;
  // Called before the province's owner changes.
  virtual void TransferBuilding(Factions newFaction, Factions oldFaction) = 0;
  // Adds to the faction's count of this family's levels.
  virtual void ChangeBuildingCount(Factions fac, int buildCountValue) = 0;
};

// A building that has to be applied again when a campaign is continued.
class ApplyBuildingOnLoad : public Building {
 public:
  virtual void LoadBuilding() = 0;
};

// A farm, compost center or research tower: the player taps it when its countdown has run out.
class ResourceCollectionBuilding : public ApplyBuildingOnLoad {
 public:
  virtual bool CollectionTimeIsFinished() const = 0;
  virtual void CollectResource() = 0;
};

// A building whose effect reaches its owner's neighbouring provinces, and is told when one joins or leaves.
class IChangeSurroundingOccupationBuilding {
 public:
  virtual ~IChangeSurroundingOccupationBuilding() = default;
  virtual void AddProvinceToSurroundings(Hex_Info& province) = 0;
  virtual void RemoveProvinceFromSurroundings(Hex_Info& province) = 0;
};

// A building that follows the development around it. Remove comes before a change and Add after it.
class IChangeSurroundingFriendlyDevelopmentBuilding {
 public:
  virtual ~IChangeSurroundingFriendlyDevelopmentBuilding() = default;
  virtual void AddProvinceToSurroundingDevelopment(Hex_Info& province) = 0;
  virtual void RemoveProvinceToSurroundingDevelopment(Hex_Info& province) = 0;
};

}  // namespace Kolvane
