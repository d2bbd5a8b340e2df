#pragma once

#include <string>
#include <vector>

#include "core/api/data_returnable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct BlightCureEventData;
struct BlightFactionEventData;
struct MagnaEventData;
struct RevengeRussetData;
struct SpecialEventData;
struct VolcanoEventData;

// A running tree: its name, and the options taken from its root.
struct SavedActiveNotificationTree {
  std::string DecisionTreeName;
  std::vector<int> ChosenOptions;

  void ListFields(FieldList& fields);
};

// The running trees and the special events in the campaign save.
struct NotificationSaveData : IDataReturnable {
  std::vector<SavedActiveNotificationTree> DecisionTrees;
  Shared<VolcanoEventData> VolcanoData;
  Shared<MagnaEventData> MagnaData;
  Shared<RevengeRussetData> RevengeData;
  Shared<BlightFactionEventData> BlightFactionData;
  Shared<BlightCureEventData> BlightCureData;

  // The five records in the order of SpecialEventTypes, absent ones included.
  std::vector<Shared<SpecialEventData>> SEventData() const;
  // Makes those of the five that are absent, as the game scene starts.
  void CreateSpecialEventRecords();
  // Whether one has started and not ended. Creates the absent records.
  bool SpecialEventIsActive();
  static bool EventActive(const std::vector<Shared<SpecialEventData>>& records);

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
