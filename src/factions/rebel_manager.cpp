/*
 * Builds up revolts against the player and turns them into raids. Each run of RebelCheck first
 * advances the progress of the original factions other than Russet, then recalculates their revolt
 * sizes, and then breaks out those that are due. That order matters because PopRebellion reads the
 * stored RevoltSize. An outbreak hands a province to the rebels, gives it troops, and starts a
 * raid involving it and the capital.
 */
#include "factions/rebel_manager.h"

#include <algorithm>

#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/scene_components.h"
#include "military/api/battles.h"
#include "military/api/raids.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {
namespace {

// A courthouse keeps some of a province's wealth from its rebels.
double RebelDevelopment(const Hex_Info& province) {
  // The effects are added to 1, and the floor below keeps the result from going negative: a
  // development of 40 with a sum of -0.25 counts as 30, and with -1.5 as 0.
  const double share = 1 + province.SumOfEffect(HexModifierEffects::RebellionSizeFromDevPercent);
  return province.development() * std::max(0.0, share);
}

bool CanRebel(const Ref<Hex_Info>& province) {
  return !province->capital() && !province->construction() && !province->beingAttacked();
}

bool IsOpenCountry(const Ref<Hex_Info>& province) { return CanRebel(province) && !province->city(); }

// The rebels' own people if possible, else the player's newest province, else anywhere. Empty when nowhere will do.
Ref<Hex_Info> FindRebelProvince(Factions rebels) {
  const ProvinceList land = LandOf(Factions::Russet);
  const auto loyal =
      std::ranges::find_if(land, [rebels](const auto& at) { return at->loyalty() == rebels && IsOpenCountry(at); });
  Log::Info("Tried to find a rebellion object.");
  if (loyal != land.end()) return *loyal;

  Log::Info("Looking for a random object in the Russet's land list.");
  // Searched from the back, where the newest land stands. Cities are allowed here, unlike in the
  // other two searches. The size test makes a player with a single province skip this step.
  const auto newest = std::find_if(land.rbegin(), land.rend(), CanRebel);
  if (land.size() >= 2 && newest != land.rend()) return *newest;

  Log::Info("Looking for a random object.");
  ProvinceList anywhere;
  std::ranges::copy_if(AllLand(), std::back_inserter(anywhere), IsOpenCountry);
  return anywhere.empty() ? nullptr : Random::Pick(anywhere);
}

ArmyClass MusterRebels(Factions rebels, int size) {
  const int infantry = Random::Range(0, size);
  const int ranged = Random::Range(0, size - infantry);
  // The third part is what the two draws leave, so the three add up to size: 30 and 20 out of 75
  // leave 25.
  return ArmyClass(rebels, {infantry, ranged, size - infantry - ranged});
}

TroopCounts RebelGarrison(int size) {
  const double strength = DataReference::Day() / 100 + 1.2;
  // The shares are whole-number divisions: a size of 75 gives 25, 18 and 15 before strength is
  // applied, and strength is 1.2 on day 0. This garrison is not taken out of the army from
  // MusterRebels.
  return {ToInt(strength * (size / 3)), ToInt(strength * (size / 4)), ToInt(strength * (size / 5))};
}

class RebelCheck final : public MinuteCheck {
  void DoCheck() override {
    FactionDataDictionary& table = FactionTable();
    table.ForEachNonRussetOriginalFaction(AdvanceRevolt);
    GetSystem<IManageRebels>().CalculateRebelSizes(table);
    table.ForEachNonRussetOriginalFaction(BreakOutIfDue);
  }

  static void AdvanceRevolt(Factions, FactionData& record) {
    // Higher saltiness lets more draws pass, so a saltier faction tends to revolt sooner for the
    // same gain.
    const bool stirred = Random::Range(0, 100) <= record.saltiness;
    if (stirred && record.PlayerAllowedToAttack()) record.RevoltProgress += record.RevoltProgressGain;
  }

  static void BreakOutIfDue(Factions faction, FactionData& record) {
    // While the capital is under attack a due rebellion waits and keeps its progress for a later
    // check.
    if (record.RevoltProgress < kFullRevoltProgress || CapitalProvince().beingAttacked()) return;
    Log::Info("A {0} rebellion is slated to occur. They have a saltiness of {1} and a rebellion progress of {2}.",
              faction, record.saltiness, record.RevoltProgress);
    GetSystem<IManageRebels>().PopRebellion(faction, FactionTable());
  }
};

class Rebel_Manager final : public IManageRebels, public DependsOn<IGameSaver, IDayPassSystem, IMapList> {
 public:
  static constexpr int DEFAULT_REBEL_SIZE = 75;
  static constexpr int DEFAULT_PROVINCE_NUM_MULTIPLIER = 15;

  explicit Rebel_Manager(Template figure) : rebellionVisualizationPrefab_(std::move(figure)) {}

  void InitializeService() override { StartCheck<RebelCheck>(); }

  void CalculateRebelSizes(FactionDataDictionary& table) override {
    const ProvinceList land = LandOf(Factions::Russet);
    table.ForEachNonRussetOriginalFaction([&land](Factions faction, FactionData& record) {
      double development = 0;
      int provinces = 0;
      for (const Ref<Hex_Info>& province : land) {
        if (province->loyalty() != faction) continue;
        development += RebelDevelopment(*province);
        ++provinces;
      }
      const double multiplier = record.extraRebellionModifier + GetData<WorldData>().rebSizeMultiplier;
      // development is already a total and is multiplied by the count again, so the size grows
      // faster than the land. Two loyal provinces counting 10 and 20 give 75 + (30 + 15) * 2 =
      // 165, and none gives 75. A multiplier of 2 makes these 330 and 150.
      const double base = DEFAULT_REBEL_SIZE + (development + DEFAULT_PROVINCE_NUM_MULTIPLIER) * provinces;
      record.RevoltSize = std::max(0, ToInt(multiplier * base));
    });
  }

  void PopRebellion(Factions rebelNum, FactionDataDictionary& table) override {
    FactionData& record = *table[rebelNum];
    const int size = record.RevoltSize;
    if (size <= 0) {
      // A revolt of no size is spent without an outbreak and must build up again from 0.
      record.RevoltProgress = 0;
      return;
    }
    Log::Info("There is a revolt size greater than 0.");
    const Ref<Hex_Info> province = FindRebelProvince(rebelNum);
    // Leaves before progress is reset, so a later check can try again.
    if (!province) return Log::Warning("No province can take the {0} rebellion; it waits for another day.", rebelNum);
    Log::Info("Found a rebellion object.");

    province->FactionChange(rebelNum);
    const ArmyClass army = MusterRebels(rebelNum, size);
    province->ChangeArmy(RebelGarrison(size), false);
    province->ChangeArmy(army, true);
    Log::Info("Setting revolt progress to 0.");
    record.RevoltProgress = 0;
    Log::Info("Starting rebellion attack.");
    GetSystem<IRaidHandler>().StartNewRaid(
        GetSystem<IBattleSetup>().ConstructBattleClass(CapitalProvince(), *province, army));
    ShowRebel(*province, rebelNum);
  }

 private:
  void ShowRebel(Hex_Info& province, Factions rebels) const {
    // No handle is kept, because the template removes itself.
    const GameObject& figure = Instantiate(rebellionVisualizationPrefab_, province.object());
    figure.GetComponentInChildren<Potato_Rig_Controller>()->SwitchBody(rebels);
    figure.GetComponentInChildren<SpriteSwitcher>()->SwitchToImage(ToInt(rebels));
  }

  Template rebellionVisualizationPrefab_;
};

}  // namespace

Shared<IManageRebels> RebelSystemContainer::CreateNewSystem() { return MakeShared<Rebel_Manager>(RebellionVisualizer); }

}  // namespace Kolvane
