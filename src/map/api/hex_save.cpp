/*
 * Lists the Hex_Save members that go through serialization; a member added to the struct but not
 * here would be left out of the save.
 */
#include "map/api/hex_save.h"

#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(Hex_Save, "Hex_Save", c, n, occupation, loyalty, biome, building, nameText, development, knownOnMap,
               city, chopped, blightProgress, blightAdditionalModifier, army, construction, champion, beingSpied,
               beingAttacked, exploitingDevelopment, removingBlight, arid, arctic, mountainous, river, capital,
               monument, modifierList)

}  // namespace Kolvane
