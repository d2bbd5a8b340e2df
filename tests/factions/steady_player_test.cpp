#include "ai/api/intatergence_data.h"
#include "factions/api/policy_data.h"
#include "factions_test.h"
#include "platform/storage/preferences.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

using SteadyPlayerTest = FactionsTest;

TEST_F(SteadyPlayerTest, TakesSidesAdoptsAPolicyAndPurges) {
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
}

}  // namespace
}  // namespace Kolvane
