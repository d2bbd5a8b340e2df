#pragma once

#include <optional>
#include <string>
#include <vector>

#include "construction/api/building_types.h"
#include "core/api/data_returnable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct BuildingTimerClass;
struct ColonizationData;
struct ResourceBuildingData;

// Construction in the campaign save: everyone's running jobs, and the player's builders, development and permits.
struct BuildingData : IDataReturnable {
  std::vector<Shared<BuildingTimerClass>> InProgressConstruction;
  std::vector<Shared<ColonizationData>> InProgressColonization;
  std::vector<Shared<BuildingTimerClass>> InProgressChopping;
  std::vector<Shared<BuildingTimerClass>> InProgressBlightClear;
  std::vector<Shared<BuildingTimerClass>> InProgressExploitation;
  std::vector<Shared<ResourceBuildingData>> InProgressResourceCollection;
  float devCap = 6;
  float development = 0;
  int upgradeInt = 0;
  int builders = 2;  // the free ones
  int buildersTotal = 2;
  int capitalLevel = 0;
  int exploitDevelopmentRate = 300;
  double devReduction = 0;
  std::optional<Array<float>> developmentCost;    // read it through DevelopmentCost
  std::vector<std::vector<int>> russetBuildTime;  // seconds, by family and by level less one
  bool ciaAllowed = false;
  bool ciaAlreadyBuilt = false;
  bool adminAllowed = false;
  bool manuAllowed = false;
  bool clearJunglesAllowed = false;
  bool clearBlightAllowed = false;
  bool exploitationAllowed = false;
  bool courtHouseAllowed = false;
  bool compostCenterAllowed = false;
  int FarmAddition = 0;
  int CompostAddition = 0;
  bool Agronomy = false;
  bool AgrarianSocietyEligible = true;  // nothing but farms has been ordered
  int researchTimeAddition = 0;

  int Builders() const { return builders; }
  // Never more than there are slots.
  void SetBuilders(int value);
  void AddExtraBuilder();
  // Takes a free builder with the slot; with none free the count goes below 0, and recovers as jobs end.
  void RemoveBuilderSlot();
  // The free builders as every text gives them: those still owed to a lost slot are not counted below none.
  int ShownBuilders() const;

  int FreeDevelopment() const;
  float FreeDevelopmentLeft() const { return devCap - development; }
  // The development that a province has once a building of this type stands on it.
  float DevelopmentCost(int buildingID);

  // The player's seconds for a building of this type, before the province's modifiers.
  int BuildTime(int type) const;
  // Shifts all four levels of the family.
  void AddBuildTime(BuildingFamily family, int seconds);

  void ListFields(FieldList& fields);
};

// Every figure of development is written so: cut toward zero to a tenth, with no decimal when it is whole ("7.3", "7").
std::string DevelopmentText(double development);

}  // namespace Kolvane
