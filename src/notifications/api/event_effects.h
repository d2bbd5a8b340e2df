#pragma once

#include <string>

#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/modifier.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifier_effects.h"
#include "notifications/api/event.h"
#include "notifications/api/notify.h"
#include "platform/base/numbers.h"
#include "research/api/research.h"

// What a file of events includes: the base classes, and the things that events ask and do. Every Add takes a negative
// amount too, and has no bound unless it says so.

namespace Kolvane {

class Hex_Info;
enum class HexModifierEffects;

// ---- Questions

using DataReference::Day;
using DataReference::PlayerAlignment;
using DataReference::PlayerPotatoCount;
using DataReference::PlayerRival;
bool PlayerHasRival();
bool PlayerHasAlly();

// ---- The player's means

// Potatoes at 0 or below lose the campaign. The safe form leaves at least one.
using DataReference::AddPlayerPotatoes;
using DataReference::AddSafePlayerPotatoes;
// Truncates.
void ScalePlayerPotatoes(double factor);
// Here it is the share that is truncated, towards zero.
void AddShareOfPlayerPotatoes(double fraction);

using DataReference::AddHappiness;
void AddHappinessLimit(int amount);
void AddDevelopmentCap(float amount);
void AddForceLimit(int amount);
void AddResearchPoints(ResearchTree tree, int amount);
// To each of the three trees.
void AddAllResearchPoints(int amount);
// 0.1 is ten per cent.
void AddSacrificePercentage(double fraction);
// On top of each daily sacrifice, after its multipliers.
void AddExtraSacrifice(int potatoes);
// Slots and free spies alike. The free ones stay between 0 and the slots; IntatergenceData::RemoveSpyTato has no floor.
void AddSpies(int amount);
// Never the last one.
void LoseLife();

// ---- Relations

// Within 0 to 100, and only while the player has a rival.
void AddRivalry(int amount);
// Within -100 to 100.
void AddAlignment(int amount);
// Never below 0.
void AddSalt(Factions faction, int amount);
// "All" is the six computer factions, Red to Fingerling.
void AddSaltToAll(int amount);
void AddRevoltProgressToAll(int amount);

// ---- Modifiers: AddPlayerModifier("Heat Beams", ModifierImages::RangedUp, {{FactionModifierEffects::RangedAP,
// 0.05}});

template <class Effect>
struct EffectAmount {
  Effect effect;
  double amount;
};
using FactionEffects = std::vector<EffectAmount<FactionModifierEffects>>;
using ProvinceEffects = std::vector<EffectAmount<HexModifierEffects>>;

void AddFactionModifier(Factions faction, std::string name, ModifierImages image, const FactionEffects& effects,
                        double days = Modifier_Class::kPermanent);
void AddPlayerModifier(std::string name, ModifierImages image, const FactionEffects& effects,
                       double days = Modifier_Class::kPermanent);
void AddModifierToAll(const std::string& name, ModifierImages image, const FactionEffects& effects,
                      double days = Modifier_Class::kPermanent);
// The days are stored, but a province's modifiers never run out.
void AddProvinceModifier(Hex_Info& province, std::string name, ModifierImages image, const ProvinceEffects& effects,
                         double days = Modifier_Class::kPermanent);

// ---- Troops: ReinforceCapital({.infantry = 75}). A negative count takes away as many as there are.

struct TroopChange {
  int infantry = 0;
  int ranged = 0;
  int artillery = 0;
};
void Reinforce(Hex_Info& province, TroopChange troops);
void ReinforceCapital(TroopChange troops);

}  // namespace Kolvane
