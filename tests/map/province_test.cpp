/*
 * Changes single provinces on a generated map and checks what has to follow elsewhere: in the
 * owner lists, targets, borders, flags, timers, labels, landmarks and menus. Tests mostly find a
 * province by its state, act on it directly or by taps, and read the result back from its
 * renderers and the global systems. Landmark tests first clear the map of its own monuments. Where
 * a test reloads, it keeps the cell and looks the province up again, as the old objects are gone.
 */
#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/happiness_data.h"
#include "core/api/menu_manager.h"
#include "factions/api/faction_data.h"
#include "map/api/large_time_dingler.h"
#include "map/api/map_views.h"
#include "map/api/monument_component.h"
#include "map/api/monument_data.h"
#include "map/api/small_time_dingler.h"
#include "map/api/touch_camera.h"
#include "map/flag_animation.h"
#include "map_test.h"
#include "military/api/player_targets.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/pictures.h"
#include "platform/render/screen.h"
#include "platform/render/world.h"
#include "platform/ui/inspection.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

using Extension_Methods::FindSurroundingLand;

// An edge is active where the land beyond it has another owner, so the count is the length of the
// border in sides.
int EdgesOf(const Hex_Info& province) {
  return std::ranges::count_if(province.factionEdges, [](const auto& edge) { return edge->activeSelf(); });
}

// Does by hand the steps that make a landmark: the flag, the object, its name for the province,
// and a modifier that forbids building. The province stays undiscovered and comes back as the
// result, so a call can be passed straight on to Hex_Coordinate.
Hex_Info& RaiseLandmark(Hex_Info& province, Biomes type, int index) {
  province.SetMonument(true);
  province.SetProvinceName(Hex_Gen::Instance().PlaceMonument(province, type, index).name());
  province.AddModifier(Modifier_Class("Legendary", ModifierImages::Legendary, {HexModifierEffects::NoBuild}, {0}));
  return province;
}

TEST_F(MapTest, AnOwnerChangeMovesListsTargetsBordersFlagAndDevelopmentCap) {
  Hex_Info& province = Wilderness();
  Hex_Info& neighbour = *FindSurroundingLand(province).at(0);
  province.SetBiome(Biomes::Forest);
  // Read before the first change of owner, since the checks below measure the gain against it.
  const float cap = GetData<BuildingData>().devCap;

  province.FactionChange(Factions::Russet);
  // The second, equal change must do nothing: the cap rises by 1.25 once and not by 2.5.
  province.FactionChange(Factions::Russet);
  EXPECT_EQ(GetData<BuildingData>().devCap, cap + 1.25f);
  EXPECT_EQ(LandOf(Factions::Russet).back().Get(), &province);
  EXPECT_FALSE(Contains(LandOf(Factions::NoFaction), Ref(province)));
  EXPECT_EQ(province.army()->Faction, Factions::Russet);
  EXPECT_TRUE(GetSystem<IPlayerTargets>().IsAvailableTarget(neighbour));
  // All six neighbours are still unclaimed, so every side is a border.
  EXPECT_EQ(EdgesOf(province), 6);

  province.FactionChange(Factions::Red);
  neighbour.FactionChange(Factions::Red);
  // Losing the province does not take the gained cap back.
  EXPECT_EQ(GetData<BuildingData>().devCap, cap + 1.25f);
  EXPECT_FALSE(GetSystem<IPlayerTargets>().IsAvailableTarget(neighbour));
  // The side between two provinces of one owner is no border, which leaves 6 - 1 = 5.
  EXPECT_EQ(EdgesOf(province), 5);
  EXPECT_EQ(province.flagObject->AnimSpriteSet[3], "map/flags/Red_3");

  province.FactionChange(Factions::NoFaction);
  // Unclaimed land shows no edges of its own, and the neighbour gets back the side that it had
  // shared, so it has 6 again.
  EXPECT_EQ(EdgesOf(province), 0);
  EXPECT_EQ(EdgesOf(neighbour), 6);
  EXPECT_FALSE(province.flagObject->object().activeInHierarchy());
}

TEST_F(MapTest, OnlyARealOwnerChangeTouchesTheBuilding) {
  Hex_Info& province = NearestLand("own");
  // Only the number of a building is set, so code that reaches for the building itself throws. The
  // exception thus shows whether a change of owner got that far: one to the same owner does not,
  // one to Red does.
  province.SetBuilding(5);
  province.SetDevelopment(3);
  EXPECT_NO_THROW(province.FactionChange(Factions::Russet));
  EXPECT_THROW(province.FactionChange(Factions::Red), NullReferenceError);
  // The exception comes before the owner is changed, so the province still belongs to the player.
  EXPECT_TRUE(province.IsPlayers());

  EXPECT_THROW(province.TryRemoveBuilding(), NullReferenceError);
  // Here the numbers are cleared before the exception, so the province counts as empty even though
  // the call failed.
  EXPECT_EQ(province.building(), 0);
  EXPECT_EQ(province.development(), 0);
}

TEST_F(MapTest, ModifiersAreSummedAndRemovedByName) {
  using enum HexModifierEffects;
  Hex_Info& province = Wilderness();
  // Modifiers from generation could add to the sums below, so they go first.
  province.modifierList().clear();
  for (int i = 0; i < 3; ++i) {
    province.AddModifier(Modifier_Class("Silt", ModifierImages::River, {FarmGain, BuildTime, FarmGain}, {1.5, 9, 1}));
  }
  // Each modifier gives 1.5 + 1 = 2.5 and the 9 belongs to another effect, so three give 7.5. The
  // whole sum cuts fractions before adding the modifiers up, 3 * 2 = 6, where cutting at the end
  // would give 7.
  EXPECT_EQ(province.SumOfEffect(FarmGain), 7.5);
  EXPECT_EQ(province.WholeSumOfEffect(FarmGain), 6);
  // With false one modifier of that name goes, with true all of them.
  province.RemoveModifier("Silt", false);
  EXPECT_EQ(province.modifierList().size(), 2u);
  // The name passed in belongs to a modifier that is itself removed, so the removal must cope with
  // its argument going away.
  province.RemoveModifier(province.modifierList()[0]->name, true);
  EXPECT_FALSE(province.HasModifier("Silt"));

  Modifier_Class uneven("Uneven", ModifierImages::River, {NoBuild}, {0});
  // Each effect needs its amount. A modifier that lacks one is refused before it is stored, or its
  // NoBuild would show in the last check.
  uneven.amount.clear();
  EXPECT_THROW(province.AddModifier(uneven), Error);
  EXPECT_TRUE(province.ModifierCanBuild());
}

TEST_F(MapTest, WhatStandsOnAProvinceHidesUnderFogAndMenus) {
  Hex_Info& province = Wilderness();
  const Ref<GameObject> fog = GetSystem<IMapList>().FogAt(province);
  const Ref<Renderer> timer = Instantiate(LargeTimerTemplate<>, province.object()).GetComponentInChildren<Renderer>();
  // What is put on an undiscovered province must be hidden from the start, not only when the fog
  // or a menu next changes.
  EXPECT_FALSE(timer->enabled());

  province.SetKnownOnMap(true);
  EXPECT_TRUE(timer->enabled());
  // The fog goes over a number of frames, while the timer is shown at once.
  game.RunFrames(66);
  EXPECT_FALSE(fog->activeSelf());

  GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(true);
  EXPECT_FALSE(timer->enabled() || province.bottomRenderer->enabled());
  GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(false);
  EXPECT_TRUE(timer->enabled() && province.bottomRenderer->enabled());
  // The first province is known by now, so this call finds another, still undiscovered. Closing a
  // menu must not uncover such land.
  EXPECT_FALSE(Wilderness().bottomRenderer->enabled());
}

TEST_F(MapTest, TheViewButtonsSwitchEveryProvinceAndLaterDiscoveries) {
  Hex_Info& own = NearestLand("own");
  const Ref<SpriteRenderer> edge = own.factionEdges[0]->GetComponent<SpriteRenderer>();
  game.Tap("Terrain View");
  EXPECT_FALSE(edge->enabled());

  game.Tap("Tactical View");
  Hex_Info& found = Wilderness();
  // Discovered and claimed while the tactical view is on, this province has to take over that view
  // without another tap.
  found.SetKnownOnMap(true);
  found.FactionChange(Factions::Red);
  EXPECT_TRUE(edge->enabled() && own.flatRenderer->enabled() && found.flatRenderer->enabled());
  EXPECT_EQ(found.flatRenderer->tint, ColorOfFaction(Factions::Red));
  // Decorating under the tactical view must not bring the land cover back into sight.
  Hex_Gen::Instance().Decorate(found);
  EXPECT_FALSE(found.landCoverImagery->activeSelf());
  EXPECT_TRUE(CapitalProvince().topRenderer->enabled());

  // A second tap on the button of the current view returns to the normal one.
  game.Tap("Tactical View");
  EXPECT_EQ(GetSystem<IMapViewTypeSystem>().CurrentMapType(), MapVisualTypes::Normal);
  EXPECT_TRUE(found.landCoverImagery->GetComponent<SpriteRenderer>()->IsRunning());
  EXPECT_FALSE(found.flatRenderer->enabled() || CapitalProvince().landCoverImagery->activeSelf());
}

TEST_F(MapTest, TheLargeTimerFillsAsTimePasses) {
  auto& timer =
      *Instantiate(LargeTimerTemplate<>, CapitalProvince().object()).GetComponent<LargeTimeDinglerComponent>();
  timer.DinglerInitialize({2, 5, "Digging", ""});
  EXPECT_EQ(timer.timeText->text(), "2:05");
  EXPECT_EQ(timer.timeSlider->value(), 0);
  // The seconds come first here, while DinglerInitialize takes the minutes first.
  timer.ChangeTimeText(9, 0);
  EXPECT_EQ(timer.timeText->text(), "0:09");
  // The slider shows the time gone by: 2:05 is 125 seconds, and with 9 left it stands at 125 - 9 =
  // 116.
  EXPECT_EQ(timer.timeSlider->value(), 116);
}

// Two timers on one province, and a board that reaches up to the foot of the province above, where they stand; and
// past the window's side, where the labels of provinces out of sight would pile up, a label goes out with its province.
TEST_F(MapTest, LabelsOnTheMapStandAsideForOneAnotherAndLeaveWithTheirProvince) {
  Hex_Info& below = Wilderness();
  const Vec3 at = below.object().position();
  const ProvinceList around = FindSurroundingLand(below);
  // The neighbour straight above shares the x of the centre, while those to the upper left and
  // right lie further aside. It is sure to exist, as all six neighbours of a wilderness are land,
  // so the result is used without a check.
  Hex_Info& above = **std::ranges::find_if(around, [&at](const Ref<Hex_Info>& land) {
    const Vec3 there = land->object().position();
    return there.y > at.y && std::abs(there.x - at.x) < 0.5f;
  });
  below.SetKnownOnMap(true);
  above.SetKnownOnMap(true);
  Instantiate(LargeTimerTemplate<>, below.object())
      .GetComponent<LargeTimeDinglerComponent>()
      ->DinglerInitialize({2, 5, "Colonizing...", ""});
  // As a building's and a harvest's, one on the other.
  Instantiate(SmallTimerTemplate, above.object()).GetComponent<SmallTimeDingler>()->ChangeTimeText(55);
  Instantiate(SmallTimerTemplate, above.object()).GetComponent<SmallTimeDingler>()->ChangeTimeText(45);
  // Gives the labels ten frames to settle, then keeps only the faults that name one of the texts
  // set above, so that other labels on the map cannot fail the test.
  const auto faultsOfBoth = [this] {
    game.RunFrames(10);
    std::vector<std::string> faults = Ui::MapLabelFaults();
    std::erase_if(faults, [](const std::string& fault) {
      return fault.find("0:55") == std::string::npos && fault.find("0:45") == std::string::npos &&
             fault.find("2:05") == std::string::npos && fault.find("Colonizing") == std::string::npos;
    });
    return faults;
  };
  TouchCamera::Main().JumpTo(at.xy());
  EXPECT_EQ(faultsOfBoth(), std::vector<std::string>{});

  const Ref<Widget> timer = above.object().GetComponentInChildren<SmallTimeDingler>()->timeText;
  for (const float inside : {0.3f, -0.3f}) {
    // Half the width of the view in world units, from the right end of the canvas to the camera.
    // Taking it off below puts the right side of the view at at.x + inside, so 0.3 leaves the
    // centre of the province just in sight and -0.3 just beyond the side.
    const float halfWidth = Camera::CanvasToWorld({Screen::size().x, 0}).x - Camera::Main()->object().position().x;
    TouchCamera::Main().JumpTo({at.x + inside - halfWidth, at.y});
    EXPECT_EQ(faultsOfBoth(), std::vector<std::string>{}) << inside;
    const Rect shown = timer->screenRect();
    // With its province in sight the label must lie wholly within the window, and otherwise wholly
    // outside it.
    EXPECT_TRUE(inside > 0 ? shown.xMax() <= Screen::size().x : shown.x >= Screen::size().x) << shown.x;
  }
}

class LandmarkTest : public MapTest {
 protected:
  // So that a test may raise any of them.
  void SetUp() override {
    MapTest::SetUp();
    // Afterwards MonumentList holds only what a test raises, which is why tests may read entry 0
    // or expect it to be empty.
    for (const Ref<Hex_Info>& province : AllLand()) {
      if (province->monument()) Monument_Component::On(*province)->RemoveMonument();
    }
  }
};

TEST_F(LandmarkTest, ALandmarkIsDiscoveredOnceAndLeavesRemains) {
  DataReference::SetSec(58);
  GetData<IntatergenceData>().Landmarks = true;
  const int limit = GetData<HappinessData>().happinessRegenLimit;
  const double attack = FactionOf(Factions::Russet).artAP;
  const Hex_Coordinate cell(RaiseLandmark(Wilderness(), Biomes::Grasslands, 0));

  // Two discoveries and a reload may give the bonus only once, so the limit rises by 2 and not by
  // 4, and the attack by 0.02.
  ProvinceAt(cell).SetKnownOnMap(true);
  ProvinceAt(cell).SetKnownOnMap(true);
  game.Expect("You found Starchhenge! +2 Happiness Regen Cap and +2% AP.");
  SaveAndReload(game);
  game.RunFrames(2);
  EXPECT_EQ(GetData<HappinessData>().happinessRegenLimit, limit + 2);
  EXPECT_NEAR(FactionOf(Factions::Russet).artAP, attack + 0.02, 1e-9);

  Hex_Info& province = ProvinceAt(cell);
  Monument_Component::On(province)->RemoveMonument();
  EXPECT_EQ(province.provinceName(), "Remains of Starchhenge");
  // Removal lifts the ban on building and shows the land cover again, while the name still tells
  // what stood here.
  EXPECT_TRUE(province.ModifierCanBuild() && province.landCoverImagery->activeInHierarchy());
  EXPECT_TRUE(GetData<MapData>().MonumentList.empty());
}

TEST_F(LandmarkTest, ItsStoryStartsAtTheFirstConquestOnly) {
  Hex_Info& province = RaiseLandmark(Wilderness(), Biomes::Grasslands, 0);
  const Ref<Monument_Component> landmark = Monument_Component::On(province);
  landmark->MonumentDecisionTree = "Lottery";
  // A conquest by another faction does not start the story, only one by the player does.
  province.FactionChange(Factions::Red);
  EXPECT_FALSE(GetData<MapData>().MonumentList.at(0)->eventCreated);
  province.FactionChange(Factions::Russet);
  EXPECT_TRUE(GetData<MapData>().MonumentList.at(0)->eventCreated);

  // Starting this tree would throw, so a second conquest that passes quietly shows that the story
  // is not started again.
  landmark->MonumentDecisionTree = "a tree that would fail to start";
  province.FactionChange(Factions::Red);
  EXPECT_NO_THROW(province.FactionChange(Factions::Russet));
}

TEST_F(LandmarkTest, GorsaMountainMakesItsSlopesMountainousOnce) {
  // The peak must not be mountainous yet, or the test could pass without the landmark doing
  // anything.
  Hex_Info& peak = FirstLand([](const Hex_Info& land) { return land.IsUnclaimed() && !land.mountainous(); });
  const Hex_Coordinate cell(RaiseLandmark(peak, Biomes::Forest, 1));
  game.RunFrames(2);
  SaveAndReload(game);
  ProvinceList slopes = FindSurroundingLand(ProvinceAt(cell));
  slopes.push_back(ProvinceAt(cell));
  for (const Ref<Hex_Info>& land : slopes) {
    EXPECT_TRUE(land->mountainous());
    // Mountains give 0.2, and a city has 0.25 more. If the reload applied the mountains again,
    // plain land would show 0.4.
    EXPECT_EQ(land->SumOfEffect(HexModifierEffects::RangeAPDefend), land->city() ? 0.45 : 0.2);
  }
}

TEST_F(MapTest, UnderAMenuTheLandscapeStaysInSightAndNothingElseDoes) {
  // Counts how often the picture of a sprite is drawn in the whole view, not just for this sprite.
  // Other provinces may share the ground of the capital, so that count is compared with an earlier
  // one and not with 1.
  const auto drawn = [](const SpriteRenderer& sprite) {
    DrawList list;
    list.Reset(Screen::size());
    DrawWorld(list);
    return std::ranges::count_if(list.commands(), [&](const DrawCommand& command) {
      const auto* shape = std::get_if<PictureShape>(&command.shape);
      return shape && shape->picture == Pictures::Find(sprite.picture());
    });
  };
  const Hex_Info& capital = CapitalProvince();
  const SpriteRenderer& flag = *capital.object().FindChild("Flag Holder")->GetComponentInChildren<SpriteRenderer>();
  game.Wait(1);
  const auto grounds = drawn(*capital.bottomRenderer);
  // Without this the later count of 0 could pass for a flag that was never drawn.
  ASSERT_GT(drawn(flag), 0);

  GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(true);
  EXPECT_EQ(drawn(*capital.bottomRenderer), grounds);
  EXPECT_EQ(drawn(*capital.topRenderer), 1);
  EXPECT_EQ(drawn(flag), 0);
}

// A sheet, or a panel over the dimmed map, leaves the map in sight and so draws it; a page hides the map that it
// covers. Each holds the map, so that a tap cannot change the province on which the menu acts.
TEST_F(MapTest, OnlyAMenuThatCoversTheWholeMapHidesIt) {
  const struct {
    std::string_view land;  // tapped first, unless empty
    std::string_view button;
    bool inSight;
  } menus[] = {{"own", "Build", true}, {"enemy", "Spy", true},  {"enemy", "Attack", true},
               {"", "Settings", true}, {"", "Research", false}, {"", "Happiness", false}};
  // The flag stands for the whole map here, as it is hidden when the map is.
  const SpriteRenderer& flag =
      *CapitalProvince().object().FindChild("Flag Holder")->GetComponentInChildren<SpriteRenderer>();
  game.Wait(1);
  for (const auto& menu : menus) {
    SCOPED_TRACE(menu.button);
    // Some menus act on the selected province, so their buttons need a tap on the land first.
    if (!menu.land.empty()) TapCell(game, NearestLand(menu.land));
    game.Tap(menu.button);
    EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 1);
    EXPECT_TRUE(GetSystem<IMapGraphicSystem>().MapHeld());
    EXPECT_EQ(flag.enabled(), menu.inSight);
    // The menu has to be closed before the next row, which expects exactly one to be open.
    game.Back();
    EXPECT_FALSE(GetSystem<IMapGraphicSystem>().MapHeld());
    EXPECT_TRUE(flag.enabled());
  }
}

}  // namespace
}  // namespace Kolvane
