/*
 * Generates campaigns from many seeds and with extreme options, and holds each map to one set of
 * rules, first for the whole map and then province by province. Other tests cover the geometry of
 * the hex grid, the starting garrisons and whether a reloaded campaign looks the same. The map
 * helpers read the running campaign through global systems, so a campaign must have started before
 * they are called.
 */
#include <set>

#include "construction/api/building_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/monument_component.h"
#include "map/api/monument_data.h"
#include "map/placeholder_map.h"
#include "map_test.h"
#include "menu/api/data_transfer.h"
#include "military/api/player_targets.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

using Extension_Methods::FindSurroundingLand;

// The biome check goes by the order of the enum: nothing after Desert may appear. The modifier
// checks work both ways, so a river without its modifier fails just as a modifier without its
// river does.
void ExpectSoundProvince(const Hex_Info& province) {
  EXPECT_TRUE(province.isGen);
  EXPECT_LE(province.Biome(), Biomes::Desert);
  EXPECT_FALSE(province.provinceName().empty());
  EXPECT_EQ(province.HasModifier("Lush"), province.Biome() == Biomes::Grasslands);
  EXPECT_EQ(province.HasModifier("River"), province.river());
  EXPECT_EQ(province.HasModifier("City Walls"), province.city());
  EXPECT_EQ(!province.ModifierCanBuild(), province.monument());
  EXPECT_EQ(bool(Monument_Component::On(province)), province.monument());
  // A cell has six neighbours, so five or fewer pieces of land around it mean an open side, which
  // needs a reef. With all six there must be none.
  EXPECT_EQ(bool(province.object().FindChild("Reef")), FindSurroundingLand(province).size() <= 5);
  // The flags add up as 0 or 1, so a city on the capital would give 2 and fail.
  EXPECT_LE(province.city() + province.capital() + province.monument(), 1);
  if (province.city()) {
    EXPECT_EQ(province.army()->Counts(), (TroopCounts{100, 100, 50}));
    EXPECT_TRUE(Extension_Methods::OriginalNonPlayerFactions(province.occupation()));
  }
}

void ExpectSoundMap() {
  IMapList& map = GetSystem<IMapList>();
  // The total and the owner check work together: a province missing from the lists makes the sum
  // too small, and one listed under a second faction fails the comparison of owners.
  size_t owned = 0;
  for (const auto& [faction, lands] : map.FactionLandDictionary()) {
    owned += lands.size();
    for (const Ref<Hex_Info>& province : lands) EXPECT_EQ(province->occupation(), faction);
  }
  EXPECT_EQ(owned, AllLand().size());
  EXPECT_EQ(GetData<MapData>().BasicMapData, map.HexList());
  EXPECT_EQ(map.FogObjects().size(), 600u);
  // Each of the 600 cells is either land or sea under fog, so 250 pieces of land would need 350 of
  // sea fog.
  EXPECT_EQ(map.FogSea().size() + AllLand().size(), 600u);
  for (const Ref<Hex_Info>& province : AllLand()) ExpectSoundProvince(*province);

  EXPECT_EQ(CapitalProvince().army()->Faction, Factions::Russet);
  for (const Ref<Hex_Info>& neighbour : FindSurroundingLand(CapitalProvince())) {
    EXPECT_TRUE(neighbour->KnownOnMap());
    // The player starts with the land around the capital, except for a city there, which belongs
    // to another faction.
    EXPECT_EQ(neighbour->IsPlayers(), !neighbour->city());
  }
  const MapData::River& river = GetData<MapData>().RiverCoordinates->at(0);
  EXPECT_GE(river.size(), 2u);
  // Distance counts the cells in between: 0 is an adjoining cell and -1 the same one. So the river
  // may neither jump nor stay in place.
  for (size_t i = 1; i < river.size(); ++i) EXPECT_EQ(HexGrid::Distance(*river[i - 1], *river[i]), 0);
}

// Gives one entry for each city, repeats included, so the length is the number of cities and a set
// of the entries gives the different owners.
std::vector<Factions> CityOwners() {
  std::vector<Factions> owners;
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (province->city()) owners.push_back(province->occupation());
  }
  return owners;
}

TEST(HexGridTest, DirectionsDistancesAndPlacesAgree) {
  // The second coordinate is even in one cell and odd in the other, so a neighbour rule that suits
  // only one of them fails.
  for (const Hex_Coordinate& cell : {Hex_Coordinate(5, 4), Hex_Coordinate(5, 5)}) {
    EXPECT_EQ(HexGrid::Distance(cell, cell), -1);
    for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
      const Hex_Coordinate next = HexGrid::Neighbour(cell, direction);
      EXPECT_EQ(HexGrid::Distance(cell, next), 0);
      EXPECT_EQ(HexGrid::Distance(cell, HexGrid::Neighbour(next, direction)), 1);
      // Direction 0 is straight up by 2.205 and each further one turns 60 degrees clockwise.
      // Direction 3 is thus turned by 180 degrees and lies at (0, -2.205).
      const Vec2 expected = HexGrid::Centre(cell) + Rotated({0, 2.205f}, -60.f * direction);
      EXPECT_LT(Distance(HexGrid::Centre(next), expected), 0.01f);
    }
  }
  // The first cell lies half a step below the origin, as 2.205 / 2 = 1.1025.
  EXPECT_EQ(HexGrid::Centre(Hex_Coordinate(0, 0)), (Vec2{0, -1.1025f}));
}

TEST_F(GameTest, EverySeedGivesASoundMapWithACityForEachFaction) {
  // The loop ends at the first seed that fails, and the trace names it, so that seed alone can be
  // run again.
  for (int seed = 1; seed <= 200 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    StartCampaign(game);
    ExpectSoundMap();
    const std::vector<Factions> owners = CityOwners();
    EXPECT_EQ(Count(owners), CampaignOptions().cityGenerationCount);
    EXPECT_EQ(std::set(owners.begin(), owners.end()).size(), 6u);
    EXPECT_GE(LandOf(Factions::Russet).size(), 6u);
  }
}

TEST_F(MapTest, ExtremeOptionsStillEndInASoundMap) {
  GameObject& carrier = Scenes::ActiveRoot().AddChild("Options");
  // The carrier has to outlive the change of scene in StartCampaign, since Instance refers to a
  // component on it.
  Scenes::KeepAcrossScenes(carrier);
  DataTransferSingleton::Instance = carrier.AddComponent<DataTransferSingleton>();
  // 1000 cities cannot fit on 600 cells, so generation has to end without reaching the number
  // asked for.
  for (int cities : {0, 30, 1000, 1000, 1000}) {
    SCOPED_TRACE(cities);
    const auto options = MakeShared<GameModeCustomizationOptions>();
    options->cityGenerationCount = cities;
    options->monumentProbability = 1000;
    DataTransferSingleton::Instance->customGameModeOptions = options;
    StartCampaign(game, GameModes::Custom);
    ExpectSoundMap();
    // Room is an unclaimed province with land beside it. Too few cities are accepted only when
    // none is left, so a lone island may stay unclaimed.
    const bool roomLeft = std::ranges::any_of(LandOf(Factions::NoFaction),
                                              [](const auto& land) { return !FindSurroundingLand(*land).empty(); });
    EXPECT_TRUE(Count(CityOwners()) == cities || !roomLeft);
    std::set<std::string> landmarks;
    for (const auto& record : GetData<MapData>().MonumentList) landmarks.insert(record->MonumentName);
    // Equal sizes of the set and the list show that no landmark was placed twice, however high the
    // probability.
    EXPECT_EQ(landmarks.size(), 16u);
    EXPECT_EQ(GetData<MapData>().MonumentList.size(), 16u);
  }
}

TEST_F(GameTest, GarrisonsFollowTheFactionAndTheDifficulty) {
  // Each set holds the three sizes that chance may pick. Measured against the infantry of Purple
  // at Normal, 105, 140 and 175, the Easy row is three quarters cut to whole troops, as 175 * 0.75
  // = 131.25 gives 131, and the Legendary row is four times as much, as 4 * 105 = 420.
  const struct {
    Difficulty difficulty;
    Factions faction;
    std::set<int> infantry, artillery;
  } cases[] = {{Difficulty::Easy, Factions::Red, {78, 105, 131}, {0, 26, 52}},
               {Difficulty::Legendary, Factions::Green, {420, 560, 700}, {0, 140, 280}},
               {Difficulty::Normal, Factions::Fingerling, {210, 245, 280}, {0, 35, 70}},
               {Difficulty::Normal, Factions::Purple, {105, 140, 175}, {70, 105, 140}}};
  for (const auto& row : cases) {
    StartCampaign(game, GameModes::Standard, row.difficulty);
    for (const Ref<Hex_Info>& province : LandOf(row.faction)) {
      // Cities have the fixed garrison that ExpectSoundProvince checks, so they would not fit
      // these sets.
      if (province->city()) continue;
      EXPECT_TRUE(row.infantry.contains(province->army()->inf)) << province->ClassLogableInfo();
      EXPECT_TRUE(row.artillery.contains(province->army()->art)) << province->ClassLogableInfo();
    }
  }
}

// All that a player can tell of the map, apart from its decoration.
std::vector<std::string> DescribeMap() {
  std::vector<std::string> lines;
  for (const Ref<Hex_Info>& province : AllLand()) {
    // The reference into the vector holds because nothing more is appended until the next
    // province.
    std::string& line = lines.emplace_back(province->ClassLogableInfo());
    line += province->topRenderer->picture() + province->bottomRenderer->picture() + province->object().name();
    for (const auto& modifier : province->modifierList()) line += modifier->name;
    for (const auto& edge : province->factionEdges) line += edge->activeSelf() ? '|' : '.';
    line += GetSystem<IPlayerTargets>().IsAvailableTarget(*province) ? "target" : "";
    if (const auto landmark = Monument_Component::On(*province)) line += landmark->MonumentName;
  }
  for (const Ref<GameObject>& fog : GetSystem<IMapList>().FogObjects()) lines.push_back(fog->activeSelf() ? "fog" : "");
  return lines;
}

TEST_F(MapTest, AContinuedCampaignShowsTheSameMap) {
  Wilderness().FactionChange(Factions::Russet);
  FirstLand([](const Hex_Info& land) { return FindSurroundingLand(land).size() < 4; }).DiscoverMapRadius();
  Hex_Info& citadel = FirstLand([](const Hex_Info& land) { return land.city() && land.loyalty() == Factions::White; });
  citadel.AddModifier(Modifier_Class("Citadel", ModifierImages::HP, {HexModifierEffects::Variant}, {1}));
  citadel.PlaceCity(1);
  // Fog takes some frames to go after a discovery, so both descriptions are taken after the same
  // 70 frames. Taken earlier, their fog lines could differ for that reason alone.
  game.RunFrames(70);
  const std::vector<std::string> before = DescribeMap();

  SaveAndReload(game);
  game.RunFrames(70);
  EXPECT_EQ(DescribeMap(), before);
}

TEST_F(MapTest, TheVolcanoIsFoundAgainEvenWhenRenamed) {
  Hex_Info& volcano = Wilderness();
  // The reload replaces the provinces, so the cell is kept by value and the old reference is not
  // used after it.
  const Hex_Coordinate cell(volcano);
  volcano.ChangeGround(Biomes::Volcano);
  Hex_Gen::Instance().PlaceMonument(volcano, Biomes::Volcano, 0);
  // With another name on the province, the volcano cannot be found by what it was called.
  volcano.SetProvinceName("Ashes");
  DataReference::SetDay(15);
  SaveAndReload(game);
  EXPECT_EQ(Hex_Gen::Instance().VolcanoTile.Get(), &ProvinceAt(cell));
  EXPECT_FALSE(ProvinceAt(cell).monument());
}

TEST(PlaceholderMapTest, HasNeitherCapitalNorLand) {
  // With no map behind it, the placeholder answers a question for the capital with an empty
  // reference, but one for the land lists with an exception.
  const HexGenerationSystemContainer::mockHexGen placeholder;
  EXPECT_FALSE(placeholder.CapitalHexInfo());
  EXPECT_THROW(placeholder.FactionLandDictionary(), InvalidOperationError);
}

}  // namespace
}  // namespace Kolvane
