/*
 * Carries out the changes to one faction's record that have consequences beyond the field itself.
 * Research is the centre: a new level moves training, workers and troop bonuses by its distance
 * from the old one, may bring a policy, and then re-arms the faction's land with the generation
 * that follows from it. Upgrade level and troop limit are worked out afresh at each call, so they
 * cannot go stale. The discovery and attack flags open a dialogue when they turn from false to
 * true, which is why they are compared before they are written.
 */
#include "factions/api/faction_data.h"

#include <algorithm>

#include "ai/api/ai_base_values.h"
#include "capital/api/victory_points.h"
#include "core/api/day_pass.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/modifier.h"
#include "factions/api/faction_modifier_effects.h"
#include "factions/api/policies.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/dialogue.h"
#include "platform/base/containers.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {
namespace {

// Compared for equality with the level just set.
constexpr std::array kPolicyResearchLevels = {12, 24, 36, 48};
constexpr double kBonusPerResearchLevel = 0.01;
constexpr int kResearchLevelsPerWorker = 10;

void Greet(Factions faction) {
  const IStoreFactionDescriptions& descriptions = FactionDescriptions();
  Speak(faction, {.message = descriptions.GreetingDescription(faction),
                  .mood = "null",
                  .replies = {"Nice to meet you, " + descriptions.LeaderName(faction) + ".",
                              "If you cross me, I will invade your homeland and boil your tots."},
                  .onReply = [faction](int reply) {
                    // Replies count from 0, so 1 is the threat. The callback holds the faction's
                    // name and not its record, which is looked up when the answer comes.
                    if (reply != 1) return;
                    FactionOf(faction).AddSaltiness(10);
                    AnswerWith("Hm. Perhaps the Russet barbarians don't deserve freedom after all.");
                  }});
}

}  // namespace

// These lists name every data member by hand; a new member must be added here to take part in
// ListFields.
KOLVANE_FIELDS(BuildingCountClass, "BuildingCountClass", Farms, Forts, RegimentCamps, Manufactories,
               AdministrationCenters, ResearchTowers, CourtHouses, CIABuidings, Hospitals, CompostCenters)

KOLVANE_FIELDS(FactionData::FactionToInt, "FactionData+FactionToInt", faction, value)

KOLVANE_FIELDS(FactionData, "FactionData", Faction, saltiness, RevoltProgress, RevoltProgressGain, RevoltSize,
               extraRebellionModifier, SaltGain, Rival, Alignment, trainAmount, researchLevel, daysSinceLastAttack,
               attackRussetBonusProbability, attackRivalBonusProbability, attackFactionsBonusProbability,
               ignoreAttackCooldown, Potatoes, Colonists, Builders, BuildingCount, blightGainModifier, infAP, infHP,
               rangeAP, rangeHP, artAP, artHP, survivors, dieBonus, modifierStorage, discovered, attacked,
               daysUntilGiftRefreshed, extraTroopLimit, VictoryPoints, VolcanoEventPoints, loanDaysleft,
               EspionageDefense)

FactionData::FactionData() : VictoryPoints(MakeShared<VictoryPointsClass>()) {}

FactionData::FactionData(Factions faction, bool Clear) : FactionData() {
  using enum Factions;
  Faction = faction;
  // Green stands before Purple here and after it in InitializeClasses, so a position says nothing
  // about the faction.
  attackFactionsBonusProbability = {{Red}, {White}, {Yellow}, {Green}, {Purple}, {Fingerling}, {Russet}};
  if (Clear) Potatoes = Colonists = Builders = RevoltProgress = SaltGain = 0;
}

FactionData::FactionData(Factions faction, const AI_Base_Values& BaseValues) : FactionData(faction, false) {
  // The faction is already set by the constructor above, which the policy and land steps need. The
  // level counts up from 0: a starting level of 25 gives 35 for training, 3 builders, 2 colonists
  // and bonuses of 0.25.
  SetResearchLevel(BaseValues.StartingTech);
  Potatoes = BaseValues.StartingPotatoes;
}

void FactionData::SetResearchLevel(int value) {
  // The new level is stored at once, so ArmyGeneration and a nested call both see it.
  const int old = std::exchange(researchLevel, value);
  trainAmount += value - old;
  // One worker of each kind for every full ten levels, so the tens are compared: from 19 to 31 is
  // 3 - 1 = 2. A falling level takes workers away again.
  const int newWorkers = value / kResearchLevelsPerWorker - old / kResearchLevelsPerWorker;
  Builders += newWorkers;
  Colonists += newWorkers;
  // Swaps only the share that comes from research, so bonuses from elsewhere survive: 0.15 at
  // level 10 becomes 0.25 at level 20.
  for (double* bonus : {&infAP, &infHP, &rangeAP, &rangeHP, &artAP, &artHP}) {
    *bonus = *bonus - old * kBonusPerResearchLevel + value * kBonusPerResearchLevel;
  }
  // The policy may itself raise the level, and so come back here.
  if (Faction != Factions::Russet && Contains(kPolicyResearchLevels, value)) {
    // Comes after the sums, so that a nested call starts from finished figures.
    GetSystem<IFactionPolicySystem>().ChoosePolicy(Faction);
  }
  // Reads the stored level rather than `value`, so it is right even if the policy has raised it.
  for (const Ref<Hex_Info>& province : LandOf(Faction)) province->setMilitaryGen(ArmyGeneration());
}

int FactionData::ArmyGeneration() const {
  // The player's generation follows the army in the capital, not the research level.
  if (Faction == Factions::Russet) return CapitalProvince().army()->Gen;
  struct Step {
    int fromLevel;
    int generation;
  };
  // The first step reached wins, so the levels must stay in falling order. Level 40 gives
  // generation 3, and anything below 5 gives 0.
  static constexpr Step kSteps[] = {{101, 6}, {80, 7}, {65, 5}, {50, 4}, {35, 3}, {25, 2}, {5, 1}};
  for (const Step& step : kSteps) {
    if (researchLevel >= step.fromLevel) return step.generation;
  }
  return 0;
}

// One step for every 15 levels, up to 3: level 44 gives 2, and 45 or more gives 3.
int FactionData::UpgradeLevel() const { return std::clamp(researchLevel / 15, 0, 3); }

// The counts are sums of levels, so upgrades raise the limit too. Two fort levels and one farm
// level give 400 + 30 + 10 = 440 before the extra limit. Administration centers and CIABuidings
// add nothing.
int FactionData::TrainLimit() const {
  const BuildingCountClass& count = BuildingCount;
  return BASE_AI_TROOP_LIMIT + 13 * count.ResearchTowers + 60 * count.RegimentCamps + 12 * count.CompostCenters +
         15 * (count.Forts + count.Manufactories) + 10 * (count.Farms + count.Hospitals + count.CourtHouses) +
         extraTroopLimit;
}

void FactionData::SetDiscoveredByPlayer(bool value) {
  const bool firstMeeting = value && !discovered && Extension_Methods::OriginalNonPlayerFactions(Faction);
  // The neighbours that are in sight from the start, perhaps before there is a clock, need no introduction.
  const IDayPassSystem* clock = firstMeeting ? FindSystem<IDayPassSystem>() : nullptr;
  // Without a clock, or in its first second, the greeting is skipped for good, because the flag is
  // set all the same.
  if (clock && clock->SecondsSinceStart() > 1) Greet(Faction);
  discovered = value;
}

void FactionData::SetAttackedByPlayer(bool value) {
  if (value && !attacked && Extension_Methods::OriginalNonPlayerFactions(Faction)) {
    Speak(Faction, {.message = "Scum! You will regret any aggression against my nation.", .mood = "angry"});
  }
  attacked = value;
}

bool FactionData::PlayerAllowedToAttack() const {
  return std::ranges::none_of(modifierStorage, [](const auto& mod) { return mod->Has(FactionModifierEffects::Truce); });
}

bool FactionData::HasModifier(std::string_view modName) const {
  return std::ranges::any_of(modifierStorage, [modName](const auto& mod) { return mod->name == modName; });
}

std::vector<FactionData::FactionToInt>& FactionData::AttackFactionsBonusProbability() {
  InitializeClasses();
  return *attackFactionsBonusProbability;
}

void FactionData::InitializeClasses() {
  using enum Factions;
  // Values that are already there are kept; only a missing list is filled, with every bonus at 0.
  if (attackFactionsBonusProbability) return;
  attackFactionsBonusProbability = {{Red}, {White}, {Yellow}, {Purple}, {Green}, {Fingerling}, {Russet}};
}

// The order must match SetRebelValues, which reads by position.
std::array<int, 4> FactionData::RebelValues() const { return {saltiness, RevoltProgress, RevoltSize, SaltGain}; }

void FactionData::SetRebelValues(const std::array<int, 4>& values) {
  // Goes through the setter, so a negative saltiness becomes 0; the other three are stored as
  // given.
  SetSaltiness(values[0]);
  RevoltProgress = values[1];
  RevoltSize = values[2];
  SaltGain = values[3];
}

}  // namespace Kolvane
