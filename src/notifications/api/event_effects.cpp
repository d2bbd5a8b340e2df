/*
 * Carries out what events do to the campaign, mostly as thin calls into the data records and
 * systems that own the values. Modifiers for the player, for one faction and for all computer
 * factions go through AddFactionModifier, while provinces take theirs directly; both kinds are
 * built by MakeModifier. Changes take effect at once, and nothing here remembers them for undoing.
 */
#include "notifications/api/event_effects.h"

#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "capital/api/assassination.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/faction_modifiers.h"
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"

namespace Kolvane {
namespace {

// Splits the pairs into two parallel lists, in which the amount at an index belongs to the effect
// at the same index.
template <class Effect>
Modifier_Class MakeModifier(std::string name, ModifierImages image, const std::vector<EffectAmount<Effect>>& effects,
                            double days) {
  std::vector<Effect> codes;
  std::vector<double> amounts;
  for (const auto& [effect, amount] : effects) {
    codes.push_back(effect);
    amounts.push_back(amount);
  }
  return {std::move(name), image, codes, std::move(amounts), days};
}

}  // namespace

// This rests on the order of the enum: the computer factions stand before Russet, so Russet or a
// later value means that there is no rival.
bool PlayerHasRival() { return PlayerRival() < Factions::Russet; }

bool PlayerHasAlly() { return PlayerAlignment() < Factions::Russet; }

void ScalePlayerPotatoes(double factor) { DataReference::SetPlayerPotatoCount(ToInt(PlayerPotatoCount() * factor)); }

// With 15 potatoes, a fraction of -0.5 gives -7.5, truncated to -7, and leaves 8.
// ScalePlayerPotatoes(0.5) truncates the new total instead and leaves 7.
void AddShareOfPlayerPotatoes(double fraction) { AddPlayerPotatoes(ToInt(PlayerPotatoCount() * fraction)); }

void AddHappinessLimit(int amount) { GetData<HappinessData>().happinessRegenLimit += amount; }

void AddDevelopmentCap(float amount) { GetData<BuildingData>().devCap += amount; }

void AddForceLimit(int amount) { GetData<MilitaryData>().forceLimitAddBonus += amount; }

void AddResearchPoints(ResearchTree tree, int amount) { GetSystem<IResearchMaster>().AddPoints(tree, amount); }

void AddAllResearchPoints(int amount) {
  for (ResearchTree tree : EnumValues<ResearchTree>()) AddResearchPoints(tree, amount);
}

void AddSacrificePercentage(double fraction) { GetData<SacrificeData>().sacrificePercentageIncrease += fraction; }

void AddExtraSacrifice(int potatoes) { GetData<SacrificeData>().extraSacrifice += potatoes; }

void AddSpies(int amount) {
  IntatergenceData& spies = GetData<IntatergenceData>();
  // The slots are raised first because the free spies are held to them. With 3 of 3 free, adding 2
  // makes 5 of 5; in the other order the count would stop at 3.
  spies.spyTatoMax += amount;
  spies.SetSpyTatoCount(spies.SpyTatoCount() + amount);
}

void LoseLife() {
  IManageAssassinationAttempt& leader = GetSystem<IManageAssassinationAttempt>();
  if (leader.playerHealth() > 1) leader.SetPlayerHealth(leader.playerHealth() - 1);
}

void AddRivalry(int amount) { GetSystem<IManagePlayerRivalry>().AddRivalry(amount); }

void AddAlignment(int amount) { GetSystem<IManagePlayerAlignment>().AddAlignment(amount); }

void AddSalt(Factions faction, int amount) { FactionOf(faction).AddSaltiness(amount); }

void AddSaltToAll(int amount) {
  FactionTable().ForEachNonRussetOriginalFaction([&](Factions, FactionData& data) { data.AddSaltiness(amount); });
}

void AddRevoltProgressToAll(int amount) {
  // The field is written directly, so no bound is applied here, unlike salt, which goes through
  // AddSaltiness.
  FactionTable().ForEachNonRussetOriginalFaction([&](Factions, FactionData& data) { data.RevoltProgress += amount; });
}

void AddFactionModifier(Factions faction, std::string name, ModifierImages image, const FactionEffects& effects,
                        double days) {
  GetSystem<IManageFactionModifiers>().AddModifier(faction, MakeModifier(std::move(name), image, effects, days));
}

void AddPlayerModifier(std::string name, ModifierImages image, const FactionEffects& effects, double days) {
  AddFactionModifier(Factions::Russet, std::move(name), image, effects, days);
}

// The name is not moved on, since each faction in the loop needs its own copy.
void AddModifierToAll(const std::string& name, ModifierImages image, const FactionEffects& effects, double days) {
  FactionTable().ForEachNonRussetOriginalFaction(
      [&](Factions faction, FactionData&) { AddFactionModifier(faction, name, image, effects, days); });
}

void AddProvinceModifier(Hex_Info& province, std::string name, ModifierImages image, const ProvinceEffects& effects,
                         double days) {
  province.AddModifier(MakeModifier(std::move(name), image, effects, days));
}

// The province must have an army. Each kind of troop stops at 0 by itself: -75 infantry against 30
// leaves 0, and the missing 45 are not taken from the others.
void Reinforce(Hex_Info& province, TroopChange troops) {
  ArmyClass& garrison = *province.army();
  garrison.SetInfantry(std::max(0, garrison.Infantry() + troops.infantry));
  garrison.SetRanged(std::max(0, garrison.Ranged() + troops.ranged));
  garrison.SetArtillery(std::max(0, garrison.Artillery() + troops.artillery));
}

void ReinforceCapital(TroopChange troops) { Reinforce(CapitalProvince(), troops); }

}  // namespace Kolvane
