#pragma once

#include <string>

#include "platform/base/enums.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// The values of SacrificeData::deityCode.
KOLVANE_ENUM(Deities, Kennebec, Espirit, Heideniere, Dejima, Amyloplast, Lamiiad, Alata, MacDawnhald, Phytophthora,
             Andean, Warba);

// As the player reads it.
std::string NameOfDeity(Deities deity);

// The campaign's deity, saved as its own subclass. Its effects are applied once and then live in the other records.
class DeityClass {
 public:
  virtual ~DeityClass() = default;

  // A tier has been committed to. SacrificeData::sacrificeTier still holds the one before.
  virtual void ChangeEffect(int level) = 0;
  // Brings back what a save does not hold, such as a daily rule.
  virtual void LoadDeity() = 0;
  virtual void FirstDeityInitialization() {}

  double deitySatisfaction = 0;
  double deitySatisfactionRequirement = 30;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
