#include "support/campaign_test.h"

#include "core/api/game_saver.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"
#include "playtest/child_process.h"

namespace Kolvane {
namespace {

TEST(Campaign, TheSameSeedPlaysTheSameCampaign) {
  const TemporaryFolder results;
  const auto play = [&](std::string name, int seed) {
    return Job{name, [&results, name, seed] {
                 Driver game({.seed = seed});
                 StartCampaign(game);
                 Player(game, PlayerKind::steady).PlayUntilDay(3);
                 GetSystem<IGameSaver>().Save(false);
                 const std::string digest = CampaignDigest();
                 Files::SetFolder(results.path());
                 Files::Write(name, digest);
                 return true;
               }};
  };
  ASSERT_TRUE(RunApart({play("first", 7), play("again", 7), play("other", 8)}, 3));
  Files::SetFolder(results.path());
  EXPECT_EQ(Files::Read("first"), Files::Read("again"));
  EXPECT_NE(Files::Read("first"), Files::Read("other"));
}

TEST_F(CampaignTest, OnlyTheDebugOptionOffersThePanel) { EXPECT_FALSE(game.CanTap("Debug")); }

class DebugPanelTest : public GameTest {
 protected:
  DebugPanelTest() : GameTest({.debug = true}) { StartCampaign(game); }
};

TEST_F(DebugPanelTest, ItsCommandsChangeTheCampaign) {
  const int potatoes = DataReference::PlayerPotatoCount();
  const int happiness = DataReference::Happiness();
  const int troops = CapitalProvince().armySize();
  Play("tap Debug\ntap Paused\ntap Potatoes +10000\ntap Army +450\ndebug getMinusHappyM8 2.9\ntap Close");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes + 10000);
  EXPECT_EQ(DataReference::Happiness(), happiness - 2);
  EXPECT_EQ(CapitalProvince().armySize(), troops + 450);
  EXPECT_THROW(RunDebugCommand("getRichM8"), ArgumentError);
}

}  // namespace
}  // namespace Kolvane
