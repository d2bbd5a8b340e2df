#pragma once

#include "core/api/data_returnable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

class DeityClass;

// The daily sacrifice and the chosen deity, in the campaign save.
struct SacrificeData : IDataReturnable {
  double sacrificePercentageIncrease = 0;
  int extraSacrifice = 0;
  int sacrificeTier = 1;
  bool AssassinationLeagueDiscount = false;
  int deityCode = 0;
  double deityMultiplier = 1;
  int deitySatisfaction = 0;
  int deitySatisfactionRequirement = 100;
  Shared<DeityClass> DeityInfo;
  int commitTime = 600;  // seconds until the tier may be changed again
  int defaultCommitTime = 600;
  bool committed = false;  // only kept for the save file

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
