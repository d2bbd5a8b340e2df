/*
 * Turns a modifier's list of effects into changes of faction records and campaign data, and takes
 * them back on removal. Adding stores a copy and applies it with sign 1; removing applies the
 * stored copy with sign -1 and drops it. Both go through Apply and ApplyEffect, so an effect needs
 * only one case for both directions. The player's two display lists bypass this and merely store
 * their entries.
 */
#include "factions/faction_modifier_manager.h"

#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "military/api/military_data.h"
#include "notifications/api/notify.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

using Modifiers = std::vector<Shared<Modifier_Class>>;

// Taken off when a truce begins and put back when it ends, so both directions must use the same
// figure.
constexpr int kTruceRestraint = 10000;

// Shifts the probability instead of overwriting it, so other changes made to it during the truce
// survive. Only the end is announced here.
void ApplyTruce(FactionData& record, bool begins) {
  record.attackRussetBonusProbability += begins ? -kTruceRestraint : kTruceRestraint;
  if (begins) return;
  Notify("Your truce with the " + record.FactionName() +
             " faction is now over. You may attack them, just as they may attack you.",
         "Truce Over", NotificationImages::Rivalries);
}

// Switching the effect off also restarts the count of days, so the cooldown then begins from zero.
void IgnoreAttackCooldown(FactionData& record, bool ignore) {
  record.ignoreAttackCooldown = ignore;
  if (!ignore) record.daysSinceLastAttack = 0;
}

// Spreading the blight is the one mission whose length nothing changes.
void AddSpyTime(double amount) {
  for (int mission = 0; mission < SpyMission::kBlightInfection; ++mission) {
    GetData<IntatergenceData>().timeModifier.at(mission) += amount;
  }
}

// Goes by the table's keys, so factions added later are reached as well as the fixed ones.
void AddSaltToAllButRusset(int amount) {
  for (Factions faction : FactionTable().Keys()) {
    if (faction != Factions::Russet) FactionOf(faction).AddSaltiness(amount);
  }
}

void ApplyEffect(Factions faction, FactionModifierEffects effect, double amount) {
  using enum FactionModifierEffects;
  // Fetched for every effect, even one that changes the campaign as a whole, so the faction must
  // have a record.
  FactionData& record = FactionOf(faction);
  // For the fields that count in whole numbers; the others take the unrounded amount.
  const int whole = ToInt(amount);
  // clang-format off
  switch (effect) {
    case InfantryAP: record.infAP += amount; break;
    case InfantryHP: record.infHP += amount; break;
    case RangedAP: record.rangeAP += amount; break;
    case RangedHP: record.rangeHP += amount; break;
    case ArtilleryAP: record.artAP += amount; break;
    case ArtilleryHP: record.artHP += amount; break;
    case DieBonus: record.dieBonus += whole; break;
    // Spreads the amount over the troop types, which touches the same fields as the three separate
    // AP effects.
    case AllAP: GetData<FactionOverarchingData>().addAllAttack(faction, amount); break;
    case AllHP: GetData<FactionOverarchingData>().addAllHealth(faction, amount); break;
    // Changes the record's SaltGain, whereas SaltValue below changes the saltiness itself, once.
    case SaltinessGain: record.SaltGain += whole; break;
    case SpyTimeDefensePercentage: record.EspionageDefense += amount; break;
    case TrainAddition: record.trainAmount += whole; break;
    case SaltValue: record.AddSaltiness(whole); break;
    case RebellionSizePercent: record.RevoltSize += ToInt(amount * record.RevoltSize); break;
    case RebellionSizeGain: record.extraRebellionModifier += whole; break;
    // A switch and not a quantity: a positive amount begins the truce, and the reversed sign on
    // removal ends it. IgnoreLastAttacked works alike, so modifiers must give both a positive
    // amount.
    case Truce: ApplyTruce(record, amount > 0); break;
    case IgnoreLastAttacked: IgnoreAttackCooldown(record, amount > 0); break;
    // The rest change the campaign, whoever holds them.
    case DevelopmentEfficiency: GetData<BuildingData>().devReduction += amount; break;
    case PlayerSpyTimePercentage: AddSpyTime(amount); break;
    case ForceLimit: GetData<MilitaryData>().forceLimitPercentBonus += amount; break;
    case AllSaltValueGain: AddSaltToAllButRusset(whole); break;
    case TapGain: GetData<WorldData>().tapReward += whole; break;
    case Sacrifice: GetData<SacrificeData>().sacrificePercentageIncrease += amount; break;
    case HappinessGain: GetData<HappinessData>().happinessRegenValue += whole; break;
    case FarmGain: GetData<BuildingData>().FarmAddition += whole; break;
  }
  // clang-format on
}

// A sign of -1 undoes it.
void Apply(Factions faction, const Modifier_Class& mod, int sign) {
  // The two lists pair by index, so `amount` needs an entry for each effect. Effects 0 and 6 with
  // amounts 0.1 and 5 add 0.1 to infAP and 5 to dieBonus, and a sign of -1 subtracts the same.
  for (int i = 0; i < Count(mod.effect); ++i) {
    ApplyEffect(faction, static_cast<FactionModifierEffects>(mod.effect.at(i)), sign * mod.amount.at(i));
  }
}

// Null for a real faction.
Modifiers* DisplayList(Factions faction) {
  // Points into the campaign data, so callers edit the saved list itself.
  FactionOverarchingData& data = GetData<FactionOverarchingData>();
  if (faction == Factions::RivalryModifiers) return &data.PlayerRivalryModifiers;
  if (faction == Factions::AlignmentModifiers) return &data.PlayerAlignmentModifiers;
  return nullptr;
}

// What a modifier changed is saved with the records that it changed, so nothing is applied again after a load.
class FactionModifier_Manager final : public IManageFactionModifiers, public DependsOn<IGameSaver> {
 public:
  void AddModifier(Factions faction, const Modifier_Class& mod) override {
    // A copy of its own keeps later changes to the caller's modifier from altering what removal
    // will subtract.
    const auto copy = MakeShared<Modifier_Class>(mod);
    if (Modifiers* list = DisplayList(faction)) {
      list->push_back(copy);
      return;
    }
    FactionOf(faction).modifierStorage.push_back(copy);
    // Display lists have returned by now, so only a faction with a record gets here.
    Apply(faction, *copy, 1);
  }

  void AddModifier(Factions faction, std::string name, ModifierImages image, std::vector<int> effectID,
                   std::vector<double> amount, double duration) override {
    // Passes through the other overload, so the display lists are told apart in one place.
    AddModifier(faction, Modifier_Class(std::move(name), image, effectID, std::move(amount), duration));
  }

  void RemoveModifier(Factions faction, const std::string& name, bool all) override {
    // The name is copied, since it may belong to a modifier that is about to go.
    const auto named = [name](const Shared<Modifier_Class>& mod) { return mod->name == name; };
    if (Modifiers* list = DisplayList(faction)) {
      // Nothing was applied for these entries, so there is nothing to undo. All matches go,
      // whatever `all` says.
      std::erase_if(*list, named);
      return;
    }
    Modifiers& held = FactionOf(faction).modifierStorage;
    // Walks a copy of the list, since RemoveFirst changes the held one. The copy also keeps each
    // modifier alive until the loop is done.
    for (const Shared<Modifier_Class>& mod : Modifiers(held)) {
      if (!named(mod)) continue;
      Apply(faction, *mod, -1);
      // Looks for this very modifier and not for its name, so the one dropped is the one just
      // undone.
      RemoveFirst(held, mod);
      // Without `all`, later modifiers of the same name stay in force.
      if (!all) return;
    }
  }
};

}  // namespace

Shared<IManageFactionModifiers> FactionModifierSystemContainer::CreateNewSystem() {
  return MakeShared<FactionModifier_Manager>();
}

}  // namespace Kolvane
