/*
 * Reads the faction texts and the modifier effect texts from TOML when the two processors are
 * constructed, and afterwards serves them from memory. The readers turn table keys into enum
 * values, so the data files and the enums have to agree. Effects are checked for completeness on
 * loading, while a missing faction shows up only when it is looked up.
 */
#include "core/descriptions.h"

#include "factions/api/faction_modifier_effects.h"
#include "map/api/hex_modifier_effects.h"
#include "platform/base/log.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

AI_Base_Values ReadBehaviour(const DataValue& weights) {
  // These names repeat the keys read below; a new weight has to be added in both places.
  weights.AllowOnly({"StartingTech", "StartingPotatoes", "Colonize", "Build", "Train", "Research", "Aggressive",
                     "Isolationist", "Diplomatic", "Defend", "Farm"});
  return {.StartingTech = weights["StartingTech"].Int(),
          .StartingPotatoes = weights["StartingPotatoes"].Int(),
          .Colonize = weights["Colonize"].Int(),
          .Build = weights["Build"].Int(),
          .Train = weights["Train"].Int(),
          .Research = weights["Research"].Int(),
          .Aggressive = weights["Aggressive"].Int(),
          .Isolationist = weights["Isolationist"].Int(),
          .Diplomatic = weights["Diplomatic"].Int(),
          .Defend = weights["Defend"].Int(),
          .Farm = weights["Farm"].Int()};
}

// The table's key does double duty: it names the `Factions` value and forms the banner path, so a
// key of Red gives banners/Red.
FactionDescription ReadFaction(const DataValue& faction) {
  faction.AllowOnly({"behaviour", "leader", "generic", "alignment", "greeting", "chosen_rivalry", "chosen_alignment",
                     "defeated", "happy_policy", "angry_policy", "truce", "superiority"});
  return {.Faction = faction.KeyAsEnum<Factions>(),
          .Behaviour = ReadBehaviour(faction["behaviour"]),
          .LeaderName = faction["leader"].Text(),
          .GenericDescription = faction["generic"].Text(),
          .AlignmentDescription = faction["alignment"].Text(),
          .GreetingDescription = faction["greeting"].Text(),
          .ChosenRivalryDescription = faction["chosen_rivalry"].Text(),
          .ChosenAlignmentDescription = faction["chosen_alignment"].Text(),
          .DefeatedDescription = faction["defeated"].Text(),
          .HappyPolicyResponse = faction["happy_policy"].Text(),
          .AngryPolicyResponse = faction["angry_policy"].Text(),
          .TruceAcceptedResponse = faction["truce"].Text(),
          .SuperiorityDescription = faction["superiority"].Text(),
          .Banner = "banners/" + faction.key()};
}

template <class Effect>
Dictionary<Effect, Modifier_Effect_Description> ReadEffects(const DataValue& table) {
  Dictionary<Effect, Modifier_Effect_Description> descriptions;
  for (const DataValue& effect : table.Items()) {
    effect.AllowOnly({"type", "text"});
    descriptions.Add(effect.KeyAsEnum<Effect>(), {effect["type"].Enum<ModifierType>(), effect["text"].Text()});
  }
  // An enum value added without a text in the file ends in `Fail` here, at loading, instead of as
  // a gap found by a later lookup.
  for (Effect effect : EnumValues<Effect>()) {
    if (!descriptions.contains(effect)) table.Fail(EnumName(effect) + " is not described");
  }
  return descriptions;
}

}  // namespace

FactionDescriptionProcessor::FactionDescriptionProcessor() {
  for (const DataValue& faction : LoadToml("data/factions.toml").Items()) Descriptions.push_back(ReadFaction(faction));
}

// The pointer leads into `Descriptions`, which is filled only by the constructor, so it holds as
// long as the processor does. It is null for a faction without a description, and callers have to
// test for that.
const FactionDescription* FactionDescriptionProcessor::GetDescription(Factions faction) const {
  const auto found = std::ranges::find(Descriptions, faction, &FactionDescription::Faction);
  if (found != Descriptions.end()) return &*found;
  Log::Warning("Faction description of {0} not found!", faction);
  return nullptr;
}

StoreModifierDescription::StoreModifierDescription() {
  const DataValue effects = LoadToml("data/modifier_effects.toml");
  HexTileModifierDescriptionDictionary = ReadEffects<HexModifierEffects>(effects["province"]);
  factionDescriptions_ = ReadEffects<FactionModifierEffects>(effects["faction"]);
  // Icon paths come from the enum names, not from the file, so renaming a `ModifierImages` value
  // changes its path.
  for (ModifierImages image : EnumValues<ModifierImages>())
    ModifierSpritesDict.Add(image, "modifiers/" + EnumName(image));
}

}  // namespace Kolvane
