#include "capital/api/deity_class.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(DeityClass, "Kolvane.Sacrifice.Deities.DeityClass", deitySatisfaction, deitySatisfactionRequirement)

}  // namespace Kolvane
