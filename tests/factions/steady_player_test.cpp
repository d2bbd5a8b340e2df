/*
 * Lets the steady scripted player run a campaign for 40 seconds, checks the sides, policy and
 * purges that come of it, then compares the bonuses before and after a reload. A helper flattens
 * the bonuses into one vector, so a single comparison covers the shared values and those of each
 * active faction.
 */
#include "ai/api/intatergence_data.h"
#include "factions/api/policy_data.h"
#include "factions_test.h"
#include "platform/storage/preferences.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

using SteadyPlayerTest = FactionsTest;

std::vector<double> Bonuses() {
  std::vector<double> all{GetData<SacrificeData>().sacrificePercentageIncrease,
                          GetData<MilitaryData>().forceLimitPercentBonus, GetData<WorldData>().rebSizeMultiplier};
  // Only the number of modifiers is compared, not their contents.
  FactionTable().ForEachActiveFaction([&](Factions, FactionData& record) {
    all.insert(all.end(), {record.infAP, record.rangeHP, record.extraRebellionModifier});
    all.insert(all.end(), {1.0 * record.SaltGain, 1.0 * record.saltiness, 1.0 * record.modifierStorage.size()});
  });
  return all;
}

TEST_F(SteadyPlayerTest, TakesSidesAdoptsAPolicyAndPurgesAndAReloadChangesNoBonus) {
  FactionOf(Factions::Red).Rival = Factions::White;
  FactionOf(Factions::Yellow).SetSaltiness(30);
  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Stability, 4);
  GetData<IntatergenceData>().BigSpuder = true;
  DataReference::SetHappiness(20);
  DataReference::SetPlayerPotatoCount(50000);
  Player(game, PlayerKind::steady).PlaySeconds(40);
  EXPECT_EQ(PlayerAlignment(), Factions::Green);
  EXPECT_EQ(PlayerRival(), Factions::Yellow);
  EXPECT_EQ(GetData<PolicyDataClass>().UnlockedPolicies.size(), 1u);
  EXPECT_GT(Preferences::GetInt("total_ungood_taters"), 0);

  AddAlignment(80);
  AddRivalry(37);
  // The snapshot follows this frame, so what the frame applies to the raised values must survive
  // the reload too.
  game.RunFrames(1);
  const std::vector<double> before = Bonuses();
  Reload();
  game.RunFrames(5);
  EXPECT_EQ(Bonuses(), before);
}

}  // namespace
}  // namespace Kolvane
