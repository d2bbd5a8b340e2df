#pragma once

#include <vector>

#include "core/api/data_returnable.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// Research in the campaign save; m, s and i are the military, stability and intatergence trees.
struct ResearchData : IDataReturnable {
  // Nodes bought, counting every repeat.
  int mTechs = 0;
  int sTechs = 0;
  int iTechs = 0;
  // The points at the last save. The live ones are IResearchMaster's.
  int mPoints = 0;
  int sPoints = 0;
  int iPoints = 0;
  std::vector<int> MilitaryUnlockedIDs;
  std::vector<int> StabilityUnlockedIDs;
  std::vector<int> IntatergenceUnlockedIDs;
  bool mResearchFinished = false;
  bool sResearchFinished = false;
  bool iResearchFinished = false;
  int mRepeatableTimes = 0;
  int sRepeatableTimes = 0;
  int iRepeatableTimes = 0;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
