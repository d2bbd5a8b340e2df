/*
 * Carries out what a spy mission does to its target when its time is up. ApplyMissionResult picks
 * one function by mission type; each of them makes its own dice rolls, changes the province or the
 * player's holdings, and most tell the player about it. The chances, strengths and unlocked extras
 * come from the IntatergenceData record at the moment the mission ends, so an upgrade gained while
 * the spy was away still counts. Returning the spy is left to the caller.
 */
#include "ai/espionage/mission_results.h"

#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "ai/diplomacy/diplomacy_action.h"
#include "ai/ui/spy_popups.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "military/api/military_values.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "research/api/research.h"
#include "special_events/api/blight.h"

namespace Kolvane {
namespace {

constexpr int DEFAULT_DIPLOMACY_CHANCE = 8;
// Added to the one-in number, so it makes a city harder to annex.
constexpr int DIPLOMACY_ADDITION_FOR_CITIES = 22;
// The lowest one-in number that upgrades can reach, before the addition for a city.
constexpr int kBestDiplomacyChance = 2;
constexpr int kSabotageChance = 10;
constexpr int kPotatoesPerSample = 100;

IntatergenceData& Record() { return GetData<IntatergenceData>(); }

// The owner has to be strictly ahead of the player in research; an equal level yields nothing. The
// sabotage roll comes after either outcome, so a spy who found no research can still sabotage the
// province.
void StealResearch(Hex_Info& target) {
  if (FactionOf(target.occupation()).researchLevel > FactionOf(Factions::Russet).researchLevel) {
    const auto tree = static_cast<ResearchTree>(Random::Range(0, 3));
    AddResearchPoints(tree, Record().researchSpyReturn);
    Notify(Format("{0} research found. +{1} to {0} Tech Points.", tree, Record().researchSpyReturn), "Research Found",
           NotificationImages::SpySuccess);
  } else {
    Notify("No substantial information on the technologies were found. Maybe they just don't have anything.",
           "Mission Failed", NotificationImages::SpyFail);
  }
  if (Record().CorporateSabotage && Random::Range(0, kSabotageChance) == 2) {
    AddProvinceModifier(target, "Sabotaged", ModifierImages::SpyGun, {{HexModifierEffects::DefendHP, -0.1}}, 7);
  }
}

// The error is a share of the true number: with a noise of 0.2, a truth of 500 is reported as
// something from 400 to 600, and a truth of 0 stays 0. The noise grows with the accuracy field, so
// a higher value there means a worse estimate.
int Estimate(int truth) {
  const float noise = Record().accuracy / 100;
  const auto value = static_cast<float>(truth);
  return ToInt(value + value * Random::Range(-noise, noise));
}

void Scout(Hex_Info& target) {
  const FactionData& owner = FactionOf(target.occupation());
  const ArmyClass& garrison = *target.army();
  const auto& values = GetProcessor<IStoreMilitaryValues>();
  Dingler_Script& report = PlaceReportButton(target);
  // Each troop type gets its own error, as do attack and hp below, so the reported figures need
  // not agree with one another.
  for (TroopType type : kTroopTypes) report.troops.at(ToInt(type)) = Estimate(garrison.Count(type));
  report.attack = Estimate(ToInt(values.CalculateAP(garrison, owner, target, GetData<MilitaryData>(), false)));
  report.hp = Estimate(ToInt(values.CalculateHP(garrison, owner, target, GetData<MilitaryData>(), false)));

  // Takes a hundredth of the owner's potatoes, rounded down: 1234 lose 12, and fewer than 100 lose
  // none. The floor of 0 keeps an owner in debt from being paid instead.
  if (Record().Sampling) PayFaction(target.occupation(), -std::max(owner.Potatoes / kPotatoesPerSample, 0));
  // The check keeps a second scouting from stacking the bonus while the first one is still there.
  if (Record().KnowYourEnemy && !target.HasModifier("Scouted")) {
    AddProvinceModifier(target, "Scouted", ModifierImages::SpyGun, {{HexModifierEffects::AttackAP, 0.15}}, 2);
  }
}

// Applies the given function to the count of every troop type, and stores 0 where it returns less
// than that.
void ChangeEachCount(ArmyClass& army, const auto& change) {
  for (TroopType type : kTroopTypes) army.SetCount(type, std::max(change(army.Count(type)), 0));
}

void FailAssassination(Hex_Info& target) {
  const int revenge = Record().assassinationFailRevenge;
  // With a revenge of 25, a count of 40 becomes 40 * 125 / 100 = 50.
  ChangeEachCount(*target.army(), [revenge](int count) { return ToInt(count * (100.0 + revenge) / 100); });
  Notify(
      Format(
          "Unfortuantely, your assassination plot failed. The leader, now enraged, has increased its military by {0}%.",
          revenge),
      "Assassination Failure", NotificationImages::SpyFail);
}

void Assassinate(Hex_Info& target) {
  // A roll below the chance succeeds, so a chance of 0 fails every time.
  if (Random::Range(0, 100) >= Record().assassinationChance) return FailAssassination(target);
  ShowChaos(target);
  const int devastation = Record().assassinationDevastation;
  // The share of the army that survives: a devastation of 25 leaves 0.75, so 40 become 30. A
  // devastation above 100 would make this negative, and ChangeEachCount then leaves 0.
  const float left = static_cast<float>(100 - devastation) / 100;
  ChangeEachCount(*target.army(), [left](int count) { return ToInt(left * static_cast<float>(count)); });
  Notify(
      Format(
          "The assassination plot succeeded! The province is in total disarray. Their military has decreased by {0}%.",
          devastation),
      "Assassination Success", NotificationImages::SpySuccess);
  if (Record().AssassinationLeague) GetData<SacrificeData>().AssassinationLeagueDiscount = true;
}

void Explore(Hex_Info& target) {
  target.DiscoverMapRadius();
  Notify("Your agent has successfully charted out his surrounding area!", "Maps Charted",
         NotificationImages::SpySuccess);
  if (Record().RelicHunter && target.IsUnclaimed()) AddPlayerPotatoes(ToInt(GetData<MilitaryData>().looting));
}

void Annex(Hex_Info& target) {
  // A higher number makes success rarer. An increase of 3 gives 8 - 3 = 5, or 27 for a city; an
  // increase of 7 would give 1 and is held at 2. The city's part is added after the floor, so a
  // city never gets below 24.
  const int oneIn = std::max(DEFAULT_DIPLOMACY_CHANCE - Record().diplomacyChanceIncrease, kBestDiplomacyChance) +
                    (target.city() ? DIPLOMACY_ADDITION_FOR_CITIES : 0);
  if (Random::Range(0, oneIn) != 1) {
    return Notify("Your diplomatic endevour at " + target.provinceName() + " wasn't successful. Maybe next time?",
                  "Bad Diplomacy", NotificationImages::SpyFail);
  }
  target.FactionChange(Factions::Russet);
  target.DiscoverMapRadius();
  Notify("Glory to the empire! You have annexed " + target.provinceName() + ".", "Successful Annexation",
         NotificationImages::SpySuccess);
}

void Infect(Hex_Info& target) {
  // A province that already has the blight is left as it is, and the mission ends without a
  // message.
  if (!target.IsBlighted()) GetSystem<IBlightSystem>().AddBlightToTile(target);
}

}  // namespace

// A type without a case falls through the switch and changes nothing.
void ApplyMissionResult(int type, Hex_Info& target) {
  switch (type) {
    case SpyMission::kResearch:
      return StealResearch(target);
    case SpyMission::kMilitary:
      return Scout(target);
    case SpyMission::kAssassination:
      return Assassinate(target);
    case SpyMission::kExploration:
      return Explore(target);
    case SpyMission::kDiplomatic:
      return Annex(target);
    case SpyMission::kBlightInfection:
      return Infect(target);
  }
}

}  // namespace Kolvane
