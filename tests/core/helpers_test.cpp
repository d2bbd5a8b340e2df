/*
 * Checks the small helpers that the rest of the game builds on: texts, stored dictionaries,
 * neighbouring provinces, loyalty counts, shared coordinates and the potato count. The plain tests
 * need no campaign; those on HelpersTest start one and work on its map and its player's figures.
 * Several of them pin down an order or a tie, which callers could come to depend on unawares.
 */
#include "core/api/extension_methods.h"
#include "core/api/modifier.h"
#include "core/api/processors.h"
#include "core/api/stored_containers.h"
#include "factions/api/faction_modifier_effects.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "support/campaign_test.h"

namespace Kolvane {
namespace {

using namespace Extension_Methods;
using HelpersTest = CampaignTest;

TEST(Texts, HaveTheGamesFormats) {
  // Percentages are given as fractions, and zero keeps its plus sign. Times never roll over into
  // hours, so 3600 seconds are "60:00". Truncate counts characters and not bytes: the é of "puré"
  // takes two bytes in UTF-8 but counts once. x100_Percentage multiplies by 100, turning 0.07 into
  // 7%, while x1_Percentage shows -25 as it stands.
  const std::pair<std::string, std::string> cases[] = {
      {percentageDescription(0.155), "+15.50%"},
      {percentageDescription(-0.1), "-10.00%"},
      {percentageDescription(0), "+0.00%"},
      {tokenDescription(0), "+0"},
      {tokenDescription(-2.5), "-2.5"},
      {timeDescription(9), "0:09"},
      {timeDescription(70), "1:10"},
      {timeDescription(3600), "60:00"},
      {Truncate("abc", 5), "abc"},
      {Truncate("abc", 0), ""},
      {Truncate("purée", 4), "puré"},
      {Modifier_Class::ModifierDescription({ModifierType::Addition, "salt"}, 0), "0 salt"},
      {Modifier_Class::ModifierDescription({ModifierType::x100_Percentage, "attack"}, 0.07), "+7% attack"},
      {Modifier_Class::ModifierDescription({ModifierType::x1_Percentage, "luck"}, -25), "-25% luck"},
      {Modifier_Class::ModifierDescription({ModifierType::Description, "Truce"}, 1), "Truce"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THROW(Truncate("abc", -1), ArgumentError);
}

TEST(StoredDictionary, RestoresTheLaterOfTwoValuesAndIgnoresSurplusKeys) {
  EditorSerializedDictionary<char, int> table;
  // The pairs are A1, B2 and A3, and C has no value. The second A replaces the first, so A3 and B2
  // are written back.
  table.keyData = {'A', 'B', 'A', 'C'};
  table.valueData = {1, 2, 3};
  table.OnAfterDeserialize();
  table.OnBeforeSerialize();
  EXPECT_EQ(table.keyData, (std::vector{'A', 'B'}));
  EXPECT_EQ(table.valueData, (std::vector{3, 2}));
}

TEST_F(HelpersTest, AModifierDescribesItsEffectsByItsHolder) {
  using enum FactionModifierEffects;
  // One pair of amounts reads differently by holder: 0.1 is 10% attack for a faction but a tenth
  // of a troop for a province, and -1 is a plain -1 or -100%.
  const Modifier_Class boon("Boon", ModifierImages::AP, {AllAP, SaltinessGain}, {0.1, -1});
  EXPECT_EQ(boon.FactionModifierDescription(), "+10% attack, -1 saltiness gain");
  EXPECT_EQ(boon.HexModifierDescription(), "+0.1 troops per training, -100% health for attacking infantry");
}

TEST_F(HelpersTest, NeighboursComeInTheirFixedOrder) {
  std::vector<Ref<GameObject>> tiles;
  for (const Ref<Hex_Info>& province : AllLand()) tiles.push_back(province->object());
  for (const Ref<Hex_Info>& province : AllLand()) {
    const ProvinceList around = FindSurroundingLand(*province);
    EXPECT_EQ(FindSurroundingLand(province->object(), tiles).size(), around.size());
    // A province with fewer than six neighbours has no full list of steps to compare. Its false
    // flags, which mark the neighbours that do exist, are counted instead.
    if (around.size() < 6) {
      EXPECT_EQ(std::ranges::count(FindWhichLandNoExist(province->object(), tiles), false), Count(around));
      continue;
    }
    std::vector<std::pair<int, int>> steps;
    for (const Ref<Hex_Info>& one : around) steps.emplace_back(one->c() - province->c(), one->n() - province->n());
    // The last two steps depend on whether c is even: from c = 4 they lead to n + 1, from c = 3 to
    // n - 1.
    const int m = province->c() % 2 == 0 ? 1 : -1;
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, m}, {-1, m}}));
  }
  const Ref<Hex_Info> capital = CapitalProvince();
  EXPECT_EQ(returnCoordObject(AllLand(), *capital), capital);
  // Two matches for one coordinate are an error, even when both are the same province.
  EXPECT_THROW(returnCoordObject(ProvinceList{capital, capital}, *capital), InvalidOperationError);
}

TEST_F(HelpersTest, LoyaltyTiesGoToTheFirstFaction) {
  const ProvinceList land(AllLand().begin(), AllLand().begin() + 4);
  const auto largest = [&](std::array<Factions, 4> loyalties, bool excludeRussets) {
    for (int i = 0; i < 4; ++i) land[i]->SetLoyalty(loyalties[i]);
    return GetProcessor<ICountLoyalty>().largestLoyalty(land, excludeRussets);
  };
  using enum Factions;
  // White wins the tie of two against two although Yellow stands first in the land, so the order
  // of the provinces does not decide it.
  EXPECT_EQ(largest({Yellow, White, Yellow, White}, false), White);
  EXPECT_EQ(largest({Russet, Russet, Russet, Green}, false), Russet);
  EXPECT_EQ(largest({Russet, Russet, Russet, Green}, true), Green);
  // Russet is the answer even when excluded if only Blighted and NoFaction are left besides it.
  EXPECT_EQ(largest({Blighted, NoFaction, Russet, Blighted}, true), Russet);
}

TEST_F(HelpersTest, OnlyCellsOnTheGridShareTheirCoordinate) {
  auto& cache = GetProcessor<ICacheHexCoordinate>();
  // The first argument is not c but the second, as the next check shows. On the grid both calls
  // give the same shared object.
  EXPECT_EQ(cache.GetHexCoordinate(34, 3), ReturnHexCoordinateForm(Hex_Coordinate(34, 3)));
  EXPECT_EQ(cache.GetHexCoordinate(34, 3)->c, 3);
  // Off the grid each call makes a new object, so two calls with the same arguments differ, though
  // each still carries the coordinates asked for.
  EXPECT_NE(cache.GetHexCoordinate(35, 3), cache.GetHexCoordinate(35, 3));
  EXPECT_EQ(cache.GetHexCoordinate(3, -1)->c, -1);
}

TEST_F(HelpersTest, TheSafePotatoCountNeverFallsBelowOne) {
  DataReference::AddSafePlayerPotatoes(-1000000);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), 1);
  // The plain call has no floor: 1 - 6 leaves -5.
  DataReference::AddPlayerPotatoes(-6);
  EXPECT_EQ(DataReference::PlayerPotatoCount(), -5);
}

}  // namespace
}  // namespace Kolvane
