// What each option of the blight's, the factions' and the newcomers' stories does to the figures, and nothing else.
#include "core/api/extension_methods.h"
#include "events/story_test.h"
#include "factions/api/relations.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

using enum Factions;

struct Row {
  const char* title;
  int option;
  Figures changes;
};

class StoryEffects : public StoryTest {
 protected:
  // Each row starts from 20000 potatoes and 60 salt, with the Reds as rival and a lukewarm ally.
  void Check(const std::vector<Row>& rows) {
    SetRelations(Red, Green);
    for (const auto& [title, option, changes] : rows) {
      GetSystem<IManagePlayerAlignment>().SetAlignmentValue(kCoolAlignment);
      GetSystem<IManagePlayerRivalry>().SetRivalryValue(0);
      DataReference::SetPlayerPotatoCount(20000);
      DataReference::SetHappiness(0);
      for (Factions faction : kOriginalComputerFactions) FactionOf(faction).SetSaltiness(60);
      EXPECT_EQ(Outcome(title, option), changes) << title << ", option " << option;
    }
  }
};

TEST_F(StoryEffects, OfTheBlight) {
  Figures everyonesSalt;
  for (Factions faction : kOriginalComputerFactions) everyonesSalt[EnumName(faction) + " salt"] = 15;
  Check({{"Blight Decimates Rivals", 0, {{"potatoes", -1000}, {"Red potatoes", 1000}, {"Red salt", -20}}},
         {"Blight Decimates Rivals", 1, {{"rivalry", 15}}},
         {"Viridus Dead", 0, {{"Green salt", 25}, {"happiness limit", 20}}},
         {"Brigus Improvements", 0, {{"potatoes", -2500}}},
         {"Brigus Improvements", 1, {}},
         {"Rebellions Hit With Blight", 0, {{"Red rebellion", -1}}},
         {"Blighted Seed", 0, {{"happiness", 10}}},
         {"Blight Invokes Piety", 0, {{"sacrifice", -0.1}}},
         {"Alignment Blight Aid", 0, {{"potatoes", -500}, {"alignment", 5}}},
         {"Crop Immunity", 1, {{"blight gain", -0.25}}},
         {"Crop Immunity", 2, {}},
         {"Fear of New Cultivar", 0, everyonesSalt},
         {"Fear of New Cultivar", 1, {{"happiness", -10}, {"blight gain", -0.1}}},
         {"Fear of New Cultivar", 2, {{"happiness", 5}, {"blight gain", -0.15}}},
         {"Militarize Blight Reduction", 0, {}},
         {"Militarize Blight Reduction", 1, {{"blight gain", -0.1}}},
         {"Military Infested", 0, {{"blight gain", -0.05}, {"infantry price", 1}}},
         {"Blighted Regions Attacked", 0, {{"potatoes", -2000}}},
         {"Pirole's Mission", 1, {{"development cap", -6}}}});
}

TEST_F(StoryEffects, OfTheCitadel) {
  Check({{"Citadel in the Works", 1, {}},
         {"Beautiful Citadel Complete!", 0, {}},  // no site has been chosen yet
         {"Citadel in the Works", 0, {{"potatoes", -5000}}},
         {"Citadel Troubles", 0, {{"development cap", -5}}},
         {"Citadel Troubles", 1, {{"White salt", 5}}},
         {"City Researchers", 0, {{"potatoes", -500}, {"stability points", 2}}},
         {"Slow Citadel Progress", 0, {{"potatoes", -1000}}},
         {"Slow Citadel Progress", 1, {{"White salt", 5}}},
         {"Citadel Proposal", 0, {{"development cap", -5}}},
         {"Citadel Complete!", 0, {{"harvest", 30}}},
         {"Beautiful Citadel Complete!", 0, {{"harvest", 30}, {"alignment", 20}, {"happiness", 10}}},
         {"Building Bill", 0, {{"potatoes", -500}, {"alignment", 10}}},
         {"Building Bill", 1, {{"alignment", -5}}},
         {"Building Bill", 2, {}}});
}

TEST_F(StoryEffects, OfTheNewcomers) {
  Check({{"Innovative Water Improvements", 0, {{"development cap", 5}}},
         {"Utility Companies Complain", 0, {{"potatoes", -4000}}},
         {"Innovator's Explosion", 0, {{"happiness", -2}}},
         {"Innovator's Breakthrough", 0, {{"happiness", -2}}},
         {"Factories Complain", 1, {{"artillery price", 1}}},
         {"Innovators Depart", 0, {{"alignment", 10}}},
         {"Freedom Rings", 0, {{"capital infantry", 150}}},
         {"Freedom Rings", 1, {{"development cap", 3}}},
         {"Freedom Rings", 2, {{"potatoes", 350}}}});
}

TEST_F(StoryEffects, TheFactoriesTakeBackOnlyWhatTheBreakthroughGave) {
  const double before = FactionOf(Russet).artAP;
  const std::tuple<const char*, int, double> steps[] = {{"Innovator's Breakthrough", 0, 0},
                                                        {"Factories Complain", 0, 0},
                                                        {"Innovator's Breakthrough", 1, 0.4},
                                                        {"Factories Complain", 2, 0.4},
                                                        {"Factories Complain", 0, 0}};
  for (const auto& [title, option, bonus] : steps) {
    Choose(title, option);
    EXPECT_NEAR(FactionOf(Russet).artAP - before, bonus, 1e-9) << title << ", option " << option;
  }
}

TEST_F(StoryEffects, OfTheWars) {
  Check({{"Tides of War", 0, {{"Purple attack", 0.35}}},
         {"Courageous Red Officer", 0, {{"Red dice", 1}}},
         {"Purple Armies Found", 0, {{"Red salt", -10}}},
         {"Purple Armies Found", 1, {}},
         {"Purple Lost Their Advantage", 0, {{"Purple attack", -0.35}}},
         {"Purple Lost Their Advantage", 0, {}},
         {"Purple Sneak Attack", 0, {{"Red dice", -1}, {"Purple salt", -10}}},
         {"Greens Reach Out", 0, {{"potatoes", -2000}}},
         {"Greens Reach Out", 2, {}},
         {"Green Crisis Averted", 0, {{"Green salt", -50}, {"alignment", 25}}},
         {"Green Political Instability", 0, {{"happiness", 3}}}});
}

TEST_F(StoryEffects, OfTheWedding) {
  Check({{"Not Really Love", 0, {{"builders", -1}, {"alignment", 20}}},
         {"Not Really Love", 1, {{"alignment", -5}}},
         {"Funding the Wedding", 0, {{"potatoes", -5000}}},
         {"Funding the Wedding", 1, {{"potatoes", -2500}}},
         {"Funding the Wedding", 2, {{"potatoes", -750}}},
         {"A Wedding to Remember", 0, {{"happiness", 10}}},
         {"Wedding Disaster", 0, {{"Yellow salt", 10}}},
         {"Tuberian Letter", 0, {}},
         {"Tuberian Letter", 1, {{"potatoes", -2500}}},
         {"Carola Left Behind", 0, {{"intatergence points", 3}}},
         {"Carola Left Behind", 1, {{"alignment", 10}}}});
  EXPECT_FALSE(Unlocked("Goodbye, Carola"));
  Check({{"Carola Left Behind", 2, {{"potatoes", 1}}}});
  EXPECT_TRUE(Unlocked("Goodbye, Carola"));
}

TEST_F(StoryEffects, PricesTruncateAndOnlySomeSpareTheLastPotato) {
  SetRelations(Red, Green);
  const std::tuple<const char*, int, int, int> cases[] = {
      {"Blight Decimates Rivals", 0, 400, 1}, {"Brigus Improvements", 0, 400, 1},
      {"Alignment Blight Aid", 0, 400, 1},    {"City Researchers", 0, 400, 1},
      {"Greens Reach Out", 0, 1500, 1},       {"Funding the Wedding", 0, 3000, 1},
      {"Tuberian Letter", 1, 400, 1},         {"Slow Citadel Progress", 0, 400, -600},
      {"Building Bill", 0, 400, -100},        {"Utility Companies Complain", 0, 1001, 800},
      {"Blighted Regions Attacked", 0, 5, 5}, {"Pirole's Mission", 0, 3000, 1}};
  for (const auto& [title, option, before, after] : cases) {
    DataReference::SetPlayerPotatoCount(before);
    Choose(title, option);
    EXPECT_EQ(PlayerPotatoCount(), after) << title;
  }
}

TEST_F(StoryEffects, TheAsceticsTakeOneBorderProvinceAndTheGainsRingTheCapital) {
  Choose("The Ascetics", 0);
  const Ref<Hex_Info> retreat = FirstProvinceWhere(AllLand(), [](auto& land) { return land.HasModifier("Sovereign"); });
  EXPECT_TRUE(retreat->IsUnclaimed());
  EXPECT_GE(retreat->army()->Ranged(), 100);
  EXPECT_EQ(CountWith("The Ascetics"), 1);

  Choose("Capital Gains", 0);
  EXPECT_EQ(CountWith("Capital Gains"), Count(Extension_Methods::FindSurroundingLand(CapitalProvince())));
  EXPECT_FALSE(CapitalProvince().HasModifier("Capital Gains"));
}

}  // namespace
}  // namespace Kolvane
