/*
 * Raises and lowers the fry level, with the Russet faction's bonuses and the slider following it.
 * Fry changes the level before applying the bonus and loseLevel after removing it, so both see the
 * same level: reaching 10 adds 0.01 attack, and leaving 10 takes it away again.
 */
#include "capital/legacy/deep_fry_scripts.h"

#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"
#include "military/api/military_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/ui/slider.h"

namespace Kolvane {
namespace {

constexpr int kLastFryableLevel = 30;
constexpr int kFirstLevelWithAttack = 10;

}  // namespace

FactionData& DeepFry_Scripts::russetData() const { return FactionOf(Factions::Russet); }

void DeepFry_Scripts::leveling() {
  // A press at level 30 can still reach 31; beyond that only the sound and the animation play.
  if (fryLevel <= kLastFryableLevel) Fry();
  Audio::Play(FwooshSound, AudioGroup::Interface);
  FryAnimator->SetTrigger("IsFrying");
}

void DeepFry_Scripts::Fry() {
  russetData().Potatoes -= tatoCost;
  // The potatoes are already spent, whatever the roll. With a probability of 35, a roll of 35
  // succeeds and 36 costs happiness instead.
  if (Random::Range(0, 100) > probability) return DataReference::AddHappiness(-fryHappinessLoss);
  frySlide->SetValue(static_cast<float>(++fryLevel));
  AddBonusOfLevel(1);
}

void DeepFry_Scripts::loseLevel() {
  if (fryLevel <= 0 || (GetData<MilitaryData>().FryFactories && Random::Range(0, 9) <= 3)) return;
  AddBonusOfLevel(-1);
  frySlide->SetValue(static_cast<float>(--fryLevel));
}

void DeepFry_Scripts::AddBonusOfLevel(int sign) {
  auto& factions = GetData<FactionOverarchingData>();
  factions.addAllHealth(Factions::Russet, 0.015 * sign);
  if (fryLevel >= kFirstLevelWithAttack) factions.addAllAttack(Factions::Russet, 0.01 * sign);
}

}  // namespace Kolvane
