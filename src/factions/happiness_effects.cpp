/*
 * Turns the player's happiness into bonuses for troops, sacrifice and rebels, and also moves the
 * happiness itself through regeneration and the cost of attacks. The container emits a signal
 * every frame, and the service compares the current happiness with the value whose effects it last
 * applied. On a difference it takes the old scaling back, applies the new one and then sets the
 * rebel effects of the matching band. Code that changes happiness therefore only writes the number
 * and leaves the effects to this step.
 */
#include "factions/happiness_effects.h"

#include <algorithm>

#include "core/api/checks.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/happiness_data.h"
#include "core/api/processors.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr const char* kUnrest = "Russet's Constant Unrest";
constexpr int kOverjoyed = 200;

void ApplyScalingEffects(int happiness) {
  Log::Info("Apply happiness scaling effects happened at {0}.", happiness);
  const int distance = happiness - kNeutralHappiness;
  FactionOverarchingData& factions = GetData<FactionOverarchingData>();
  factions.addAllAttack(Factions::Russet, distance * kTroopBonusPerHappiness);
  factions.addAllHealth(Factions::Russet, distance * kTroopBonusPerHappiness);
  AddSacrificePercentage(distance * kSacrificePerHappiness);
}

// Red when none of the player's provinces is loyal to a foreigner.
Factions MostLoyalForeigner() {
  const std::vector<int> counts = GetProcessor<ICountLoyalty>().loyaltyCheck(LandOf(Factions::Russet), true);
  return static_cast<Factions>(std::ranges::max_element(counts) - counts.begin());
}

void ApplyBand(const HappinessBand& band) {
  Factions& greatestFaction = GetData<HappinessData>().greatestFaction;
  // The unrest must leave the faction stored by the previous call before that field is
  // overwritten, or the old modifier would stay behind.
  GetSystem<IManageFactionModifiers>().RemoveModifier(greatestFaction, kUnrest, true);
  greatestFaction = MostLoyalForeigner();
  GetData<WorldData>().rebSizeMultiplier = band.rebellionSize;
  if (band.unrest == 0) return;
  AddFactionModifier(greatestFaction, kUnrest, ModifierImages::Disliked,
                     {{FactionModifierEffects::SaltinessGain, static_cast<double>(band.unrest)}});
}

class HappinessCheck final : public MinuteCheck {
  void DoCheck() override {
    GetSystem<IHappinessEffects>().RegenHappiness();
    HappinessData& data = GetData<HappinessData>();
    if (data.aggressiveExpansion > 0) data.aggressiveExpansion -= data.aggressiveExpansionLoss;
  }
};

// An empire regenerates one more happiness for each of its cities.
class TheEmpireHappinessCheck final : public Second20Check {
  void DoCheck() override {
    HappinessData& data = GetData<HappinessData>();
    if (!data.theEmpire) return;
    int cities = 0;
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) cities += province->city();
    // Only the difference from the last count is added, so repeated runs do not pile up: going
    // from 3 cities to 5 adds 2, and losing one later takes 1 away.
    data.happinessRegenValue += cities - std::exchange(data.previousTheEmpire, cities);
  }
};

class HappinessEffectService final : public IHappinessEffects,
                                     public ISaveable,
                                     public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  static constexpr int AGGRESSIVE_EXPANSION_CAP = 7;

  explicit HappinessEffectService(Signal<>& updateEvent) {
    updateEvent.Connect(*this, [this] { ReactToChange(); });
  }

  // A new campaign has no scaling yet, so it is applied here. A continued one already carries it
  // in the saved data, and applying it again would double it.
  void InitializeService() override {
    previousHappiness_ = DataReference::Happiness();
    if (!IsContinuedCampaign()) ApplyScalingEffects(previousHappiness_);
    StartCheck<HappinessCheck>();
    StartCheck<TheEmpireHappinessCheck>();
  }

  // A load takes the saved effects to be those of the saved happiness, even if it changed in this very frame.
  void Save(AllSaveClasses&) override { ReactToChange(); }

  // Regeneration stops at the limit but does not pull a higher value down to it. With a limit of
  // 80 and a gain of 5, 70 becomes 75, 78 becomes 80 and 95 stays 95.
  void RegenHappiness() override {
    HappinessData& data = GetData<HappinessData>();
    const int ceiling = std::max(data.happiness, data.happinessRegenLimit);
    const int sum = data.happiness + data.happinessRegenValue;
    data.happiness = sum <= data.happinessRegenLimit ? sum : ceiling;
  }

  // The loss is taken before the expansion grows, so an attack does not pay for itself. Starting
  // at 0 with no decay in between, four attacks cost the base loss plus 0, 3, 6 and 7. Blighted
  // land costs nothing but still raises the expansion.
  void ApplyAggressiveExpansion(Factions occupation) override {
    HappinessData& data = GetData<HappinessData>();
    data.happiness -= HappinessLossOnAttack(occupation);
    data.aggressiveExpansion = std::min(data.aggressiveExpansion + 3, AGGRESSIVE_EXPANSION_CAP);
  }

  int HappinessLossOnAttack(Factions occupation) const override {
    const HappinessData& data = GetData<HappinessData>();
    return occupation == Factions::Blighted ? 0 : data.aggressiveExpansion + data.baseAttackHappyLoss;
  }

  bool HappinessAllowsAttacking() const override {
    return DataReference::Happiness() > GetData<HappinessData>().happiness_attack_requirement;
  }

 private:
  void ReactToChange() {
    // Frames before initialization are ignored, because `previousHappiness_` does not yet hold the
    // campaign's value.
    if (!ServiceInitialized() || DataReference::Happiness() == previousHappiness_) return;
    Log::Info("doing effects for happiness!");
    const int happiness = DataReference::Happiness();
    const int previous = std::exchange(previousHappiness_, happiness);
    // The old value, mirrored about the neutral one, takes its own scaling back.
    if (previous != kNeutralHappiness) ApplyScalingEffects(2 * kNeutralHappiness - previous);
    ApplyScalingEffects(happiness);
    ApplyBand(BandOfHappiness(happiness));
    if (happiness >= kOverjoyed) UnlockAchievement("Overjoyed");
  }

  int previousHappiness_ = 100;
};

}  // namespace

// The bands run from high to low and the first one exceeded wins. The bounds are exclusive: 76
// gives size 1, 75 falls to 1.15, and 0 or less reaches the final return.
HappinessBand BandOfHappiness(int happiness) {
  static constexpr HappinessBand kBands[] = {{100, 0.8f, 0}, {75, 1, 0}, {50, 1.15f, 0}, {25, 1.3f, 2}, {0, 1.5f, 4}};
  for (const HappinessBand& band : kBands) {
    if (happiness > band.above) return band;
  }
  return {std::numeric_limits<int>::min(), 1.8f, 4};
}

Shared<IHappinessEffects> HappinessEffectContainer::CreateNewSystem() {
  return MakeShared<HappinessEffectService>(updateEvent_);
}

}  // namespace Kolvane
