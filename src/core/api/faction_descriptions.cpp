/*
 * Gives the single parts of a faction's description on top of GetDescription, which the
 * implementing class supplies. Each accessor goes through Required, so a faction without a
 * description throws instead of yielding an empty text. The results are references into the
 * description itself, so they are valid only as long as the store keeps it unchanged.
 */
#include "core/api/faction_descriptions.h"

#include "factions/api/faction_description.h"

namespace Kolvane {

using Store = IStoreFactionDescriptions;

const FactionDescription& Store::Required(Factions faction) const {
  const FactionDescription* description = GetDescription(faction);
  // This turns the null that GetDescription allows into an error that names the faction, so the
  // accessors can dereference without checks.
  if (!description) throw ArgumentError(EnumName(faction) + " has no description.");
  return *description;
}

const AI_Base_Values& Store::Behaviour(Factions faction) const { return Required(faction).Behaviour; }
const std::string& Store::LeaderName(Factions faction) const { return Required(faction).LeaderName; }
const std::string& Store::GenericDescription(Factions faction) const { return Required(faction).GenericDescription; }
const std::string& Store::AlignmentDescription(Factions faction) const {
  return Required(faction).AlignmentDescription;
}
const std::string& Store::GreetingDescription(Factions faction) const { return Required(faction).GreetingDescription; }
const std::string& Store::ChosenRivalryDescription(Factions faction) const {
  return Required(faction).ChosenRivalryDescription;
}
const std::string& Store::ChosenAlignmentDescription(Factions faction) const {
  return Required(faction).ChosenAlignmentDescription;
}
const std::string& Store::DefeatedDescription(Factions faction) const { return Required(faction).DefeatedDescription; }
// The field has another name than the accessor here, unlike in the others.
const std::string& Store::TruceDescription(Factions faction) const { return Required(faction).TruceAcceptedResponse; }
const std::string& Store::SuperiorityDescription(Factions faction) const {
  return Required(faction).SuperiorityDescription;
}
const std::string& Store::Banner(Factions faction) const { return Required(faction).Banner; }

}  // namespace Kolvane
