/*
 * Runs a champion on the map as a loop of waiting, recovering, choosing and acting. ChampionAI
 * waits for decisionsAppropriate, DecisionValue looks at the neighbouring provinces and scores the
 * moves, and an action method carries out the best one. currentHex is the province that holds his
 * bonuses, so they have to come off it before it is pointed at another. Marches and fights are
 * routines spread over many frames, and decisionsAppropriate is lowered for an attack to hold back
 * the next choice.
 */
#include "military/champions/champion_script.h"
#include <algorithm>
#include <cmath>
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifier_effects.h"
#include "factions/api/faction_modifiers.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/ui/slider.h"

namespace Kolvane {
namespace {

// By faction, Red to Fingerling.
constexpr std::array tapModifierNames = {"Conquered RED CHAMPION", "Vanquished Edward", "Oppressed Finn",
                                         "Captured Galler",        "Hunted Solanine",   "Defeated FINGER CHAMPION"};

constexpr std::array kDecisionLogs = {"Champion decided to attack player", "Champion decided to train troops",
                                      "Champion decided to attack rival", "Champion decided to move elsewhere"};

// The first pictures are the factions' own.
ModifierImages IconOf(Factions faction) { return static_cast<ModifierImages>(faction); }

// The draw runs from 0 to 4, so with equal die bonuses a lead of 5 troops cannot be overturned.
int RollStrength(Factions faction, const Hex_Info& province) {
  return Random::Range(0, 5) + FactionOf(faction).dieBonus + province.armySize();
}

void Fill(const GameObject& bar, std::string_view name, double fraction) {
  bar.FindDescendant(name)->GetComponent<Slider>()->SetValue(static_cast<float>(fraction));
}

}  // namespace

void Champion_Script::OnCreate() {
  champAnimator = object().GetComponentInChildren<Animator>();
  // InitialBuff sets currentHex, which MoraleBuff reads, and barUpdate needs CurrentChampBar, so
  // the order matters.
  InitialBuff();
  MoraleBuff();
  CurrentChampBar = Instantiate(champBarPrefab, object(), {0, 1.5f});
  barUpdate();
  AI_ = StartRoutine(ChampionAI());
}

void Champion_Script::InitialBuff() {
  currentHex = GetSystem<IMapList>().ReturnCoordObject(attributes.coordinates[0], attributes.coordinates[1]);
  currentHex->SetChampion(true);
  currentHex->AddModifier(
      Modifier_Class("Mobilized", IconOf(attributes.faction), {HexModifierEffects::TrainAddition}, {1}));
}

// Takes the old bonus off first, so that calling it again replaces the bonus instead of adding a
// second. The amounts grow with morale: a base gain of 50 at morale 20 gives 50 * 20 / 1000 = 1.
void Champion_Script::MoraleBuff() {
  RemoveMoraleBuff();
  currentHex->AddModifier(Modifier_Class(
      "Rousing Champion", ModifierImages::TroopComposition,
      {HexModifierEffects::DefendAP, HexModifierEffects::DefendHP},
      {attributes.baseAttackGain * attributes.morale / 1000, attributes.baseHealthGain * attributes.morale / 1000}));
}

void Champion_Script::RemoveMoraleBuff() { currentHex->RemoveModifier("Rousing Champion", true); }

void Champion_Script::RemoveAllChampionBuffs() {
  currentHex->SetChampion(false);
  currentHex->RemoveModifier("Mobilized", true);
  RemoveMoraleBuff();
}

void Champion_Script::barUpdate() {
  CurrentChampBar->SetActive(true);
  Fill(*CurrentChampBar, "Vigor", attributes.MaxHealth > 0 ? attributes.championHealth / attributes.MaxHealth : 0);
  Fill(*CurrentChampBar, "Morale", MoralePercentage());
}

double Champion_Script::MoralePercentage() const {
  return attributes.MaxMorale > 0 ? attributes.morale / attributes.MaxMorale : 0;
}

Routine Champion_Script::ChampionAI() {
  const Until free([this] { return decisionsAppropriate; });
  for (;;) {
    co_await free;
    co_await Seconds(WAIT_SECONDS);
    co_await NextFrame();
    // Waits in steps of 15 seconds until one ends with the flag still up, so a choice comes at
    // least 8 + 15 = 23 seconds after the round begins.
    do {
      co_await free;
      co_await Seconds(15);
    } while (!decisionsAppropriate);
    Log::Info("Decisions Appropriate now");
    if (attributes.championHealth <= 0) co_return KillChampion();
    Recover();
    const int action = DecisionValue();
    Log::Info(kDecisionLogs.at(action));
    if (action == kAttackPlayer) AttackPlayer();
    if (action == kTrainTroops) TrainTroops();
    if (action == kMoveAway) MoveToRandomSafe();
    if (action == kAttackRival && rivalTarget) {
      auto attack = AttackRival();
      // Waiting here keeps the loop from starting another round before the fight is settled.
      co_await attack;
    }
  }
}

void Champion_Script::Recover() {
  // Morale already above the maximum is left alone; without this test the clamp would cut it down.
  if (MoralePercentage() <= 1)
    attributes.morale = Clamp(attributes.morale + attributes.moraleRegen, 0, attributes.MaxMorale);
  barUpdate();
}

void Champion_Script::FindTargets() {
  playerTarget = rivalTarget = nullptr;
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(*currentHex)) {
    if (neighbour->IsPlayers()) playerTarget = neighbour;
    if (neighbour->occupation() == FactionOf(attributes.faction).Rival) rivalTarget = neighbour;
    if (playerTarget && rivalTarget) return;
  }
}

int Champion_Script::DecisionValue() {
  FindTargets();
  const ChampionOutlook outlook{.capitalTroops = CapitalProvince().armySize(),
                                .ownTroops = currentHex->armySize(),
                                .morale = MoralePercentage(),
                                .bordersPlayer = static_cast<bool>(playerTarget),
                                .bordersRival = static_cast<bool>(rivalTarget),
                                .rivalTroops = rivalTarget ? rivalTarget->armySize() : 0};
  const std::array<int, 4> scores = ScoreChampionActions(outlook, attributes.daysDidAction);
  // On a tie max_element returns the first, so the order of ChampionAction decides.
  const int best = static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
  Log::Info("Attack Player: {0}", scores[kAttackPlayer]);
  Log::Info("Train Troops: {0}", scores[kTrainTroops]);
  Log::Info("Move Away: {0}", scores[kMoveAway]);
  Log::Info("Attack Rival: {0}", scores[kAttackRival]);
  // The chosen action ends one higher and the others one lower: from all zeros, a choice to train
  // gives -1, 1, -1, -1. The scores subtract these counters, so a repeated move loses appeal and
  // neglected ones gain it.
  for (int& counter : attributes.daysDidAction) --counter;
  attributes.daysDidAction[best] += 2;
  return best;
}

void Champion_Script::AttackPlayer() {
  if (!playerTarget) return Log::Info("Could not find suitable player target.");
  RemoveAllChampionBuffs();
  object().SetPosition(playerTarget->object().position());
  decisionsAppropriate = false;
  CurrentChampBar->SetActive(false);
}

void Champion_Script::TrainTroops() { currentHex->army()->Add(TroopType::Infantry, 3); }

Routine Champion_Script::AttackRival() {
  // Both are kept in locals because the members can change while this routine sleeps;
  // MoveChampionToAlly, for one, clears rivalTarget and resets currentHex.
  const Ref<Hex_Info> home = currentHex;
  const Ref<Hex_Info> target = rivalTarget;
  RemoveAllChampionBuffs();
  CurrentChampBar->SetActive(false);
  decisionsAppropriate = false;
  // Claims the province for the length of the attack, so that a defending champion's
  // MoveToRandomSafe will not pick it.
  target->SetChampion(true);
  auto march = LerpToHexTile(target);
  co_await march;
  // The march stops up to 0.05 short, and this puts him exactly on the spot.
  object().SetPosition(target->object().position());
  champAnimator->SetBool("Attack Rival", true);
  co_await Seconds(10);
  const int attack = RollStrength(attributes.faction, *home);
  const int defence = RollStrength(target->occupation(), *target);
  champAnimator->SetBool("Attack Rival", false);
  champAnimator->SetBool("Win", attack > defence);
  // A tie goes to the defender: 13 against 13 leaves the province as it was.
  if (attack > defence) {
    target->FactionChange(attributes.faction);
    StartRoutine(MoveChampionToAlly(target));
  } else {
    target->SetChampion(false);
    MoveToRandomSafe();
  }
  decisionsAppropriate = true;
}

void Champion_Script::MoveToRandomSafe() {
  Log::Warning("This is an old implementation. Please use a serializable dictionary.");
  ProvinceList safe = LandOf(attributes.faction);
  // Provinces with a champion are ruled out, his own included. After a lost attack his old
  // province no longer carries the mark, so he may go back to it.
  std::erase_if(safe, [](const Ref<Hex_Info>& province) { return province->champion(); });
  barUpdate();
  StartRoutine(MoveChampionToAlly(safe.empty() ? currentHex : Random::Pick(safe)));
}

Routine Champion_Script::MoveChampionToAlly(Ref<Hex_Info> province) {
  Destroy(object().FindChild("Health Bar Canvas"));
  // Has to run while currentHex is still the old province. InitialBuff points currentHex at the
  // new coordinates, and after that the old province would keep its bonuses.
  RemoveAllChampionBuffs();
  playerTarget = rivalTarget = nullptr;
  attributes.coordinates = {province->c(), province->n()};
  InitialBuff();
  MoraleBuff();
  // Read before the march, because afterwards the two positions all but coincide.
  const Vec2 direction = DirectionVector(*province);
  champAnimator->SetFloat("X Direction", direction.x);
  champAnimator->SetFloat("Y Direction", direction.y);
  champAnimator->SetBool("Moving", true);
  auto march = LerpToHexTile(province);
  co_await march;
  champAnimator->SetBool("Moving", false);
  object().SetParent(province->object());
}

Routine Champion_Script::LerpToHexTile(Ref<Hex_Info> province) {
  const auto distance = [this, province] {
    const Vec3 way = province->object().position() - object().position();
    return std::abs(way.x) + std::abs(way.y);
  };
  Log::Info("distance: {0}", distance());
  while (distance() > 0.05f) {
    // Each frame covers a share of the remaining way equal to the frame time, so he slows down as
    // he gets near: at 0.02 seconds a frame, 10 units become 9.8, and 0.05 is reached after some
    // 5.3 seconds. He would not arrive exactly, hence the margin in the loop.
    object().SetPosition(Vec3(Lerp(object().position().xy(), province->object().position().xy(), Time::Delta())));
    Log::Info("trying to lerp but I suck");
    co_await NextFrame();
  }
}

Vec2 Champion_Script::DirectionVector(const Hex_Info& province) const {
  return Normalized((province.object().position() - object().position()).xy());
}

void Champion_Script::KillChampion() {
  using enum FactionModifierEffects;
  AI_.Stop();
  IManageFactionModifiers& modifiers = GetSystem<IManageFactionModifiers>();
  const Factions faction = attributes.faction;
  // Russet gets this and the next modifier, while the last one falls on the champion's own
  // faction. The lookup by at throws for a faction that has no name in the table.
  modifiers.AddModifier(Factions::Russet,
                        Modifier_Class(tapModifierNames.at(ToInt(faction)), IconOf(faction), {TapGain}, {3}));
  modifiers.AddModifier(Factions::Russet,
                        Modifier_Class("Potato Gods Pleased", ModifierImages::Cultured, {Sacrifice}, {0.1}, 20));
  modifiers.AddModifier(faction, Modifier_Class("Humbled", ModifierImages::Hate, {SaltValue}, {25}, 20));
  object().Destroy();
}

}  // namespace Kolvane
