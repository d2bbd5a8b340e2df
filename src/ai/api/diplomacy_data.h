#pragma once

#include "core/api/data_returnable.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// What the player's diplomacy has to remember: the open loan, the one admission of inferiority and the last insult.
struct DiplomacyData : IDataReturnable {
  int dayLoanWasTaken = 0;
  bool russetsHaveTakenLoan = false;
  int amountToReturn = 0;
  int timesLoanExtended = 0;
  bool inferiorityAdmitted = false;
  int insultReset = 0;  // days until an insult raises happiness again

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
