#pragma once

#include "construction/api/job_records.h"
#include "core/api/large_dingler_timer_container.h"
#include "factions/api/factions.h"

namespace Kolvane {

class CollectionPopUp;
class Hex_Info;
class ResourceBuildingTimer;

// The component on a province's build slot: a timer while it is being built or upgraded, and afterwards the building.
// It is not saved, but rebuilt from the province's `building` and the running jobs. See docs/construction.md.
class Building : public LargeDinglerTimerContainer<BuildingTimerClass> {
 public:
  // During an upgrade these are already the new ones.
  int level = 0;
  int type = 0;
  int cLocation = 0;
  int nLocation = 0;
  Template dust;
  Template constructionAnimation;
  Ref<Hex_Info> target;
  Ref<GameObject> localConstruction;  // the scaffold, while there is one
  bool EventFired = false;            // a construction of this building has had its stroke of luck

  const std::string& buildingName() const;
  bool IsBeingBuilt() const { return static_cast<bool>(localConstruction); }

  virtual void StartConstruction();
  void TickDownTime() override;
  void FinishTimer() override;
  void Abort() override;
  // Runs once for each level that is completed.
  virtual void ApplyBuilding();
  // An upgrade starts; `level` is still the old one.
  virtual void UpgradeCheck();
  // Undoes the building's effects, clears the province and destroys the component. Call Hex_Info::TryRemoveBuilding.
  virtual void RemoveBuilding();
  // Both are called before the province's owner changes; the second when no level has been completed yet.
  virtual void TransferBuilding(Factions newFaction, Factions oldFaction);
  void TransferSite(Factions newFaction, Factions oldFaction);
  // Adds to the faction's count of this family's levels.
  virtual void ChangeBuildingCount(Factions fac, int buildCountValue) = 0;
  std::string ClassLogableInfo() const override;

 protected:
  bool IsPlayers() const;
  // The level whose effects are in force; 0 during the first construction.
  int CompletedLevel() const;

 private:
  void RollDeforestation();
  void ReturnBuilder(Factions payer);
  void AbandonConstruction();
};

// A building that has to be applied again when a campaign is continued.
class ApplyBuildingOnLoad : public Building {
 public:
  // Lists the standing building among the saved constructions, unless its province is busy.
  virtual void NonConstructionSave();
  virtual void LoadBuilding();

 protected:
  bool isLoadingIn = false;
};

// A farm, compost center or research tower: the player taps it when its countdown has run out. The countdown runs only
// while the building is the player's and is not being upgraded.
class ResourceCollectionBuilding : public ApplyBuildingOnLoad {
 public:
  Shared<ResourceBuildingData> resourceData;
  Shared<ResourceBuildingTimer> resourceTimer;  // absent while the countdown stands still

  bool CollectionTimeIsFinished() const;
  // Pays and starts the next countdown; does nothing until this one has finished.
  void CollectResource();

  // Lays the pop-up and makes the timer, for the collection service.
  Ref<ResourceBuildingTimer> InstantiateResourceCollection(Shared<ResourceBuildingData> TimerData);
  // Comes every second for as long as the countdown stays finished.
  void FinishResourceCollectionTime();
  virtual void PerSecondAction() {}

  void ApplyBuilding() override;
  void UpgradeCheck() override;
  void RemoveBuilding() override;
  void TransferBuilding(Factions newFaction, Factions oldFaction) override;
  void LoadBuilding() override;
  void Abort() override;

 protected:
  virtual void BeginCollection();

 private:
  virtual int CollectionSeconds() const = 0;
  virtual CollectionPopUp& CreatePopUp() = 0;
  virtual void PayOut() = 0;
  void SuspendCollection();

  Ref<CollectionPopUp> popUp_;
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
