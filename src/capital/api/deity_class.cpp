/*
 * Gives each deity the name the player reads, and lists which satisfaction numbers a save keeps.
 */
#include "capital/api/deity_class.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

std::string NameOfDeity(Deities deity) { return deity == Deities::Lamiiad ? "Lamiid" : EnumName(deity); }

KOLVANE_FIELDS(DeityClass, "Kolvane.Sacrifice.Deities.DeityClass", deitySatisfaction, deitySatisfactionRequirement)

}  // namespace Kolvane
