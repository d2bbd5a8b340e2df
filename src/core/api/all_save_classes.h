#pragma once

#include <vector>

#include "core/api/data_returnable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct BuildingData;
struct DiplomacyData;
struct FactionOverarchingData;
struct HappinessData;
struct IntatergenceData;
struct MapData;
struct MilitaryData;
struct NotificationSaveData;
struct PolicyDataClass;
struct ResearchData;
struct SacrificeData;
struct WandererData;
struct WorldData;

// Everything that is saved of a campaign. No record is ever replaced while the campaign runs.
struct AllSaveClasses {
  // Every record at its defaults.
  AllSaveClasses();

  Shared<MapData> Map_Data;
  Shared<WorldData> World_Data;
  Shared<FactionOverarchingData> Faction_Data;
  Shared<BuildingData> Building_Data;
  Shared<MilitaryData> Military_Data;
  Shared<IntatergenceData> Intatergence_Data;
  Shared<ResearchData> Research_Data;
  Shared<HappinessData> Happiness_Data;
  Shared<NotificationSaveData> Notification_Data;
  Shared<SacrificeData> Sacrifice_Data;
  Shared<PolicyDataClass> Policy_Data;
  Shared<DiplomacyData> Diplomacy_Data;
  Shared<WandererData> Wanderer_Data;

  // The thirteen records in this order. One that a file lacked is made and kept, so that it is saved from then on.
  std::vector<Shared<IDataReturnable>> AllReturnableClasses();

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
