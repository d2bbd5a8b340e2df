/*
 * Plays the map by tap, drag and wheel, and checks what the tap system, the ring menu and the
 * camera make of it. Taps come in two ways: through the screen, where the camera decides which
 * province lies under the finger, or straight to ITapSystem::TapTarget, which is handed the
 * province's object. Both act on one ring in the scene, so a test that taps a province again must
 * know whether the ring is already open on it. The later tests compare screen rectangles of the
 * ring's parts with those of boards, timers and pictures, after a short wait that gives the layout
 * time to settle.
 */
#include "map/api/tapping.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "ai/api/intatergence_data.h"
#include "capital/api/visitors.h"
#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/extension_methods.h"
#include "core/api/happiness_data.h"
#include "core/api/hud.h"
#include "core/api/menu_manager.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifier_effects.h"
#include "map/api/large_time_dingler.h"
#include "map/api/map_views.h"
#include "map/api/ring_menus.h"
#include "map/api/touch_camera.h"
#include "map/ui/popup_order.h"
#include "map/ui/radial_menu.h"
#include "map_test.h"
#include "military/api/battles.h"
#include "military/api/defend_menu.h"
#include "military/api/missiles.h"
#include "military/api/raids.h"
#include "military/api/sieges.h"
#include "platform/render/affine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"
#include "playtest/popups.h"
#include "playtest/war_driving.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class TappingTest : public MapTest {
 protected:
  // What the ring offers there, without the information button.
  std::string Offers(Hex_Info& province) {
    // A second tap on the same province closes its ring, so a ring left from an earlier call is
    // put away first. Without this, asking twice about one province would find no ring the second
    // time.
    GetSystem<ITapSystem>().TurnOffInfoMenu();
    TapCell(game, province);
    // Shows that the ring is open. Otherwise an empty answer could mean either that nothing is
    // offered or that no ring came up.
    game.Expect("Info");
    std::string offers;
    // The order of this list fixes the order in the result: a ring with Spy, Colonize and Attack
    // gives "AttackColonizeSpy". A button that is not listed, such as Reinforce, does not show in
    // the answer.
    for (const char* label : {"Attack", "Siege", "Build", "Colonize", "Quarantine", "Spy"}) {
      if (game.CanTap(label)) offers += label;
    }
    return offers;
  }

  // A known province outside the player's land and without a city, stripped of its faction. The
  // faction is cleared on each call, so a test that wants an owner sets it afterwards. The search
  // runs anew each time and may give another province once the first has a city or belongs to the
  // player, so tests hold on to the reference.
  Hex_Info& BorderLand() {
    Hex_Info& province =
        FirstLand([](const Hex_Info& land) { return land.KnownOnMap() && !land.IsPlayers() && !land.city(); });
    province.FactionChange(Factions::NoFaction);
    return province;
  }
};

TEST_F(TappingTest, TheCapitalPaysAtTheQuota) {
  WorldData& world = GetData<WorldData>();
  world.tapMultiplier = 1.28;
  const int potatoes = DataReference::PlayerPotatoCount();
  // One tap short of the quota of 15: the counter shows, and nothing is paid yet.
  TapCapital(game, 14);
  game.Expect("14/15 Taps");
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes);
  // The fifteenth tap pays 25 potatoes, sets the count back to 0 and adds one to the stored total
  // of payouts.
  TapCapital(game);
  game.Expect("+25");
  EXPECT_EQ(DataReference::PlayerPotatoCount(), potatoes + 25);
  EXPECT_EQ(world.tapCount, 0);
  EXPECT_EQ(Preferences::GetInt("total_tap_outputs"), 1);

  game.Wait(2);
  EXPECT_FALSE(game.Shows("Taps") || game.Shows("+25"));
  // Thirteen taps go straight to the tap system, with no frames run by the test between them, and
  // 10 are counted. Thirteen is still below the quota of 15, so the 10 cannot come from a payout
  // that started the count again.
  for (int tap = 0; tap < 13; ++tap) GetSystem<ITapSystem>().TapTarget(CapitalProvince().object());
  EXPECT_EQ(world.tapCount, 10);
}

TEST_F(TappingTest, PayoutsDropRewardsWithinTheirLimitsAndEachPaysOnce) {
  WorldData& world = GetData<WorldData>();
  HappinessData& mood = GetData<HappinessData>();
  // With a quota of 1, a single tap is a payout. One development reward is left to give, and the
  // bonuses of 100 keep chance out of which rewards drop.
  world.tapQuota = world.totalAmountOfDevFromTapping = 1;
  world.devFromTappingChanceBonus = world.happinessFromTappingChanceBonus = 100;
  // Happiness at 6 above the regeneration limit is too high for a happiness reward, so the first
  // payout drops development alone.
  mood.happiness = mood.happinessRegenLimit + 6;
  const float cap = GetData<BuildingData>().devCap;

  TapCapital(game);
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Happiness Reward"));
  game.Tap("Development Reward");
  EXPECT_EQ(GetData<BuildingData>().devCap, cap + 1);

  // At 5 above the limit the happiness reward drops again, and taking it leads back to 6 above.
  // Development no longer drops, as its allowance of 1 was used by the first payout.
  --mood.happiness;
  TapCapital(game);
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("Development Reward"));
  game.Tap("Happiness Reward");
  EXPECT_EQ(mood.happiness, mood.happinessRegenLimit + 6);
  EXPECT_FALSE(game.CanTap("Happiness Reward"));
}

TEST_F(TappingTest, TheRingOffersWhatCanBeDoneAtHome) {
  Hex_Info& own = NearestLand("own");
  EXPECT_EQ(Offers(own), "Build");
  // Building work under way takes Build away, and the ring still opens with its information
  // button.
  own.SetConstruction(true);
  EXPECT_EQ(Offers(own), "");
  own.SetConstruction(false);
  // The blight forbids building through its NoBuild effect, and Quarantine stays hidden until
  // clearing blight is allowed, even with the blight's progress at 100.
  own.AddModifier(Modifier_Class("Blight", ModifierImages::Skeleton, {HexModifierEffects::NoBuild}, {0}));
  own.SetBlightProgress(100);
  EXPECT_EQ(Offers(own), "");
  GetData<BuildingData>().clearBlightAllowed = true;
  EXPECT_EQ(Offers(own), "Quarantine");
}

TEST_F(TappingTest, TheRingOffersWhatCanBeDoneAbroad) {
  // A hexagon has six neighbours, so fewer than six land neighbours means that at least one side
  // has no land. The search asks for a province still unknown, which is then made known by hand.
  Hex_Info& coast = FirstLand([](const Hex_Info& land) {
    return land.IsUnclaimed() && !land.KnownOnMap() && !land.monument() &&
           Extension_Methods::FindSurroundingLand(land).size() < 6;
  });
  coast.SetKnownOnMap(true);
  EXPECT_EQ(Offers(coast), "Spy");
  // The same province is asked about before and after, so Sonar alone accounts for the added
  // Attack and Colonize.
  GetData<IntatergenceData>().Sonar = true;
  EXPECT_EQ(Offers(coast), "AttackColonizeSpy");

  Hex_Info& border = BorderLand();
  // Without builders Colonize goes, while Attack and Spy stay.
  GetData<BuildingData>().builders = 0;
  EXPECT_EQ(Offers(border), "AttackSpy");
  // A spy already at work empties the whole list, not just Spy.
  border.SetBeingSpied(true);
  EXPECT_EQ(Offers(border), "");
  border.SetBeingSpied(false);
  // A city held by a faction offers Siege where the open land offered Attack.
  border.FactionChange(Factions::Red);
  border.SetCity(true);
  EXPECT_EQ(Offers(border), "SiegeSpy");
}

TEST_F(TappingTest, UnhappinessAndTrucesTakeTheAttackButtonAway) {
  Hex_Info& border = BorderLand();
  border.FactionChange(Factions::Red);
  DataReference::SetHappiness(25);
  EXPECT_EQ(Offers(border), "Spy");
  EXPECT_TRUE(game.Shows("Too unhappy"));
  // The truce is added while the player is still unhappy, so both reasons hold at once. The ring
  // must then give the truce as the reason and leave the unhappiness out.
  FactionOf(Factions::Red)
      .modifierStorage.push_back(MakeShared<Modifier_Class>(
          Modifier_Class("Peace", ModifierImages::Allied, {FactionModifierEffects::Truce}, {1})));
  EXPECT_EQ(Offers(border), "Spy");
  EXPECT_TRUE(game.Shows("Truce") && !game.Shows("Too unhappy"));
}

TEST_F(TappingTest, ASecondTapClosesTheRingButNoTapIsSwallowedAfterAButton) {
  Hex_Info& own = NearestLand("own");
  own.SetBiome(Biomes::Jungle);
  TapCell(game, own);
  TapCell(game, own);
  EXPECT_FALSE(game.CanTap("Info"));

  TapCell(game, own);
  // The building is set while the ring is already open, so the page behind Info has to show the
  // province as it is when the button is tapped.
  own.SetBuilding(48);
  game.Tap("Info");
  for (const char* text : {"Rainforest", "L4 Compost Center", "Russet"}) game.Expect(text);
  own.SetBuilding(0);
  game.Back();
  // The last province tapped is this same one, yet the tap must open the ring again: leaving the
  // page with Back must not let this count as the second tap that closes it.
  TapCell(game, own);
  game.Tap("Info");
  EXPECT_FALSE(game.Shows("Building"));
  game.Tap("Close");

  TapCell(game, Wilderness());
  EXPECT_FALSE(game.CanTap("Info"));
}

TEST_F(TappingTest, AnAttackFlagWithoutRaidOrBattleIsRepaired) {
  // The repair reports an error, so it is announced before the tap that brings it about.
  ExpectError("There is an issue with raids");
  CapitalProvince().SetBeingAttacked(true);
  TapCapital(game);
  EXPECT_FALSE(CapitalProvince().beingAttacked());
  // The tap that repairs the flag is not counted towards the quota.
  EXPECT_EQ(GetData<WorldData>().tapCount, 0);
}

TEST_F(TappingTest, ARaidedProvinceOpensItsDefenceAndABattleKeepsItsFlag) {
  auto attackOn = [this](Hex_Info& place) {
    return GetSystem<IBattleSetup>().ConstructBattleClass(place, Wilderness(), ArmyClass(Factions::Red, {500, 0, 0}));
  };
  // Here the flag has a battle behind it, so the tap must leave it standing, unlike the flag
  // without cause in the test before.
  ASSERT_TRUE(GetSystem<IHandleBattles>().AttemptToStartBattle(attackOn(CapitalProvince())));
  GetSystem<ITapSystem>().TapTarget(CapitalProvince().object());
  EXPECT_TRUE(CapitalProvince().beingAttacked());

  Hex_Info& raided = NearestLand("own");
  GetSystem<IRaidHandler>().StartNewRaid(attackOn(raided));
  GetSystem<ITapSystem>().TapTarget(raided.object());
  EXPECT_TRUE(RingMenus::OfScene().defendMenu->IsOpen());
}

TEST_F(TappingTest, TheAttackButtonOpensTheMenuThatFitsTheProvince) {
  const RingMenus& menus = RingMenus::OfScene();
  Hex_Info& border = BorderLand();
  // Taps the province, then the button, and checks the menu. The menu is closed again at the end
  // so that the next call starts without it.
  auto expectOpens = [&](const char* button, const Ref<MenuBase>& menu) {
    GetSystem<ITapSystem>().TapTarget(border.object());
    game.Tap(button);
    EXPECT_TRUE(menu->IsOpen()) << button;
    menu->DisableMenu();
  };
  // TapTarget works without a place on the screen, so the view is put over the province first to
  // have its buttons within reach.
  TouchCamera::Main().JumpTo(HexGrid::Centre(border));
  expectOpens("Attack", menus.attackMenu);
  border.FactionChange(Factions::Red);
  border.SetCity(true);
  expectOpens("Siege", menus.siegeMenu);
  // With a siege of the player's side running, the button on the city turns from Siege into
  // Reinforce. What the start of the siege brings up is left first.
  GetSystem<ISiegeHandler>().CreateNewSiege(border, ArmyClass(Factions::Russet, {50, 0, 0}));
  game.Tap("Leave");
  expectOpens("Reinforce", menus.reinforceMenu);

  // While a wave is fought the ring still opens, which Info proves, but Reinforce is withheld.
  GetSystem<ISiegeHandler>().GetActiveSiege(border)->TimeLeft()->BattleGoingOn = true;
  GetSystem<ITapSystem>().TapTarget(border.object());
  game.Expect("Info");
  EXPECT_FALSE(game.CanTap("Reinforce")) << "while a wave is fought";
}

TEST_F(TappingTest, AMissileTapOnlyAimsEvenUnderTheFog) {
  GetSystem<IManageMissiles>().SetMissileTargetMode(true, WeaponryTypes::PotomicBomb);
  TapCell(game, Wilderness());
  // The province becomes the target although no ring opens on it.
  EXPECT_EQ(GetSystem<ITapSystem>().Target().Get(), &Wilderness());
  EXPECT_FALSE(game.CanTap("Info"));
}

TEST_F(TappingTest, DraggingMovesTheMapWithinBoundsAndIsNoTap) {
  TouchCamera& camera = TouchCamera::Main();
  const Vec3 start = camera.object().position();
  EXPECT_EQ(start.xy(), CapitalProvince().object().position().xy());
  // Drags the way that leaves the camera room to move. With the capital at x = 20 the finger goes
  // from 540 to 240, which moves the view right, towards the middle of the map; at x = 40 it goes
  // from 540 to 840.
  const float towardsMiddle = start.x < 28 ? -300 : 300;
  game.Drag({540, 960}, {540 + towardsMiddle, 960});
  EXPECT_GT(std::abs(camera.object().position().x - start.x), 1.5f);
  EXPECT_EQ(GetData<WorldData>().tapCount, 0);

  game.Wheel(-100);
  EXPECT_EQ(Camera::Main()->orthographicSize, camera.zoomMax);
  // Dragging right and down pulls the camera left and up. Six long drags push it against both
  // limits, so it must stop exactly in that corner.
  for (int i = 0; i < 6; ++i) game.Drag({250, 600}, {900, 1400});
  EXPECT_EQ(camera.object().position().xy(), (Vec2{camera.scrollXMin, camera.scrollYMax}));

  // While the menu overlay is on, the wheel must not zoom, so the size stays at the maximum.
  GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(true);
  game.Wheel(100);
  EXPECT_EQ(Camera::Main()->orthographicSize, camera.zoomMax);

  camera.GlideTo(CapitalProvince().object());
  // The camera's pan is empty once the glide has ended. The arrival is measured with a tolerance
  // of 0.3, not as an exact match.
  game.WaitUntil("the glide", [&] { return !camera.pan; });
  EXPECT_LE(Distance(camera.object().position().xy(), start.xy()), 0.3f);
}

TEST_F(TappingTest, TheWheelZoomsTheMapOverTheRingButNotOverTheBottomBar) {
  TapCell(game, BorderLand());
  game.Expect("Info");
  // Turns the wheel one notch with the pointer over the named button, and returns the camera's
  // size after three frames. A larger size means a wider view.
  const auto wheelOver = [&](std::string_view label) {
    game.host().Post({.kind = HostEvent::Kind::Wheel, .position = *Ui::Reach(label).point, .notches = -1});
    game.RunFrames(3);
    return Camera::Main()->orthographicSize;
  };
  const float size = Camera::Main()->orthographicSize;
  EXPECT_GT(wheelOver("Info"), size);
  // The turn over the ring has changed the size, so the turn over the bar is compared with this
  // new value.
  const float zoomedOut = Camera::Main()->orthographicSize;
  EXPECT_EQ(wheelOver("Military"), zoomedOut);
}

TEST_F(TappingTest, ARingAtTheEdgeOfTheScreenComesIntoView) {
  const Vec2 land = HexGrid::Centre(BorderLand());
  for (const Vec2 corner : {Vec2{30, 300}, Vec2{1050, 1400}}) {
    // Both corners use the same province, so the ring from the first must be gone or the tap at
    // the second would close it.
    GetSystem<ITapSystem>().TurnOffInfoMenu();
    // Moves the camera so that the province lies under the corner. With the camera at (10, 20),
    // the corner over (7, 23) and the land at (30, 40), it jumps to (33, 37), and the corner,
    // still 3 left and 3 up of it, is over (30, 40). This holds only while the zoom stays the
    // same.
    TouchCamera::Main().JumpTo(Camera::Main()->object().position().xy() + land - Camera::CanvasToWorld(corner));
    game.TapAt(corner);
    game.Wait(0.5);
    for (const char* button : {"Attack", "Colonize", "Spy", "Info"}) EXPECT_TRUE(game.CanTap(button)) << button;
  }
}

TEST_F(TappingTest, ARingAtTheRightEdgeKeepsItsButtonsClearOfTheAlerts) {
  // Three alerts fill the slot before it is measured, so the rectangle covers them all.
  for (const char* alert : {"Crusade", "Events", "Dave"}) AddToHud(HudSlot::Alerts, RoundButton("icons/raid", alert));
  const Rect alerts = HudSlotObject(HudSlot::Alerts).GetComponent<Widget>()->screenRect();
  const Vec2 corner{880, 560};
  TouchCamera::Main().JumpTo(Camera::Main()->object().position().xy() + HexGrid::Centre(BorderLand()) -
                             Camera::CanvasToWorld(corner));
  game.TapAt(corner);
  game.Wait(0.5);
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  for (const Ref<Button>& button : {ring.attackButton, ring.spyButton, ring.infoButton}) {
    EXPECT_FALSE(button->screenRect().Overlaps(alerts)) << button->object().name();
  }
}

// A ring opened just beside the visitor's box and below it comes down far enough that the box hides nothing of the
// start of its name tag.
TEST_F(TappingTest, TheRingsNameTagKeepsBelowTheVisitorsBox) {
  GetSystem<IManageVisitors>().SpawnVisitorFromType(VisitorType::Research);
  game.Wait(2);
  const Rect box = HudSlotObject(HudSlot::Court).FindDescendant("Visitor")->GetComponent<Widget>()->screenRect();
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  Hex_Info& land = BorderLand();
  // The tap lands 40 to the right of the box and 292 below its middle, as y on the canvas grows
  // downwards.
  const Vec2 under{box.xMax() + 40, box.center().y + 292};
  TouchCamera::Main().JumpTo(Camera::Main()->object().position().xy() + HexGrid::Centre(land) -
                             Camera::CanvasToWorld(under));
  game.TapAt(under);
  game.Wait(0.5);
  ASSERT_TRUE(ring.IsOpenOn(land));
  EXPECT_FALSE(ring.nameTag->screenRect().Overlaps(box));
  // Faults about other labels are passed over; only those that mention this province fail the
  // test.
  for (const std::string& fault : Ui::MapLabelFaults())
    EXPECT_EQ(fault.find(land.provinceName()), std::string::npos) << fault;
}

// The province straight under this one.
Hex_Info& Beneath(const Hex_Info& province) {
  const Vec3 here = province.object().position();
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(province)) {
    const Vec3 way = land->object().position() - here;
    // In the world y grows upwards, the reverse of the canvas, so beneath means a negative y. The
    // limit on x leaves out the lower neighbours at either side: an offset of (0, -1) passes, one
    // of (-0.8, -0.5) does not.
    if (way.y < 0 && std::abs(way.x) < 0.5f) return *land;
  }
  throw std::logic_error("No land beneath " + province.provinceName());
}

// Rising above the timer would bring the tag onto the capital above, so it goes below the ring instead.
TEST_F(TappingTest, TheRingsNameTagStandsClearOfATimerOnTheProvinceAbove) {
  Hex_Info& above = EnemyNextDoor(Factions::Russet, {}, 0);
  // The neighbour is set free again, so that the colonization started further down begins on
  // unclaimed land.
  above.FactionChange(Factions::NoFaction);
  Hex_Info& below = Beneath(above);
  ASSERT_FALSE(below.city() || below.capital());
  Widget& tag = *Scenes::FindComponent<RadialInfoComponent>()->nameTag;
  TapCell(game, below);
  game.Wait(0.5);
  const Rect home = tag.screenRect();
  // The ring is already open when the timer appears, so the tag has to give way without another
  // tap.
  GetSystem<IManageColonization>().StartColonization(above, Factions::Russet);
  game.Wait(0.5);
  const Ref<WorldCanvas> canvas = above.object().GetComponentInChildren<WorldCanvas>();
  ASSERT_TRUE(canvas);
  const Ref<Widget> timer = canvas->object().GetComponent<Widget>();
  // Proves that the timer covers the place where the tag stood. Without this, the next check could
  // pass with a tag that never moved.
  ASSERT_TRUE(home.Overlaps(timer->screenRect()));
  EXPECT_FALSE(tag.screenRect().Overlaps(timer->screenRect()));
  const SpriteRenderer& capital = *CapitalProvince().topRenderer;
  EXPECT_FALSE(tag.screenRect().Overlaps(BoundsOf(capital.LocalToCanvas(), capital.LocalBounds())));
  Destroy(timer->object());
  game.Wait(0.5);
  // Once the timer is gone, the tag returns to the height it had before.
  EXPECT_EQ(tag.screenRect().y, home.y);
}

// Zoomed out, the tag that rises clear of one board reaches the board above it, which it had passed already.
TEST_F(TappingTest, TheRingsNameTagRisesClearOfEveryBoardAboveIt) {
  // The province within half a unit of a place on both axes, or null where there is none. The
  // check for plain land takes that null and answers false.
  const auto landAt = [](Vec2 place) -> Hex_Info* {
    for (const Ref<Hex_Info>& land : AllLand()) {
      const Vec2 there = land->object().position().xy();
      if (std::abs(there.x - place.x) < 0.5f && std::abs(there.y - place.y) < 0.5f) return land.Get();
    }
    return nullptr;
  };
  const auto plain = [](const Hex_Info* land) { return land && !land->city() && !land->capital(); };
  Hex_Info& ringed = FirstLand([&](const Hex_Info& land) {
    const Vec2 at = land.object().position().xy();
    // The range from 1 up to 6 leaves the 6 out, so rows 1 to 5 above must be land without a city
    // or the capital. The loop below relies on this when it uses rows 2 to 4 without a null check.
    return plain(&land) && std::ranges::all_of(std::views::iota(1, 6), [&](int rows) {
             return plain(landAt(at + Vec2{0, HexGrid::kRowStep * static_cast<float>(rows)}));
           });
  });
  const Vec2 at = ringed.object().position().xy();
  ringed.SetKnownOnMap(true);
  for (int rows = 2; rows <= 4; ++rows) {
    Hex_Info& above = *landAt(at + Vec2{0, HexGrid::kRowStep * static_cast<float>(rows)});
    above.SetKnownOnMap(true);
    Instantiate(LargeTimerTemplate<>, above.object())
        .GetComponent<LargeTimeDinglerComponent>()
        ->DinglerInitialize({0, 22, "Farmstead", ""});
  }
  TouchCamera::Main().JumpTo(at);
  game.Wheel(-100);
  game.Wait(1.5);  // for the fog to lift
  TapCell(game, ringed);
  game.Wait(0.5);
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  ASSERT_TRUE(ring.IsOpenOn(ringed));
  for (const WorldCanvas* timer : WorldCanvas::Shown()) {
    // Canvases sorted at the reward's level or higher are left out, and of the rest only boards
    // that are visible count.
    if (timer->sortingOrder >= PopupOrder::kReward) continue;
    const Ref<Widget> board = timer->object().GetComponent<Widget>();
    EXPECT_FALSE(board->visible() && board->screenRect().Overlaps(ring.nameTag->screenRect()))
        << timer->object().name();
  }
}

// Above the ring, the tag would stand on the capital or a city there and read as its name. It goes below instead, and
// below the time of a raid there.
TEST_F(TappingTest, TheRingsNameTagKeepsOffTheCapitalAndTheCities) {
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  const auto picture = [](Hex_Info& province) {
    const SpriteRenderer& top = *province.topRenderer;
    return BoundsOf(top.LocalToCanvas(), top.LocalBounds());
  };
  Hex_Info& belowTheCapital = Beneath(CapitalProvince());
  Hex_Info& city = EnemyCityNextDoor(Factions::Red, {20, 0, 0}, 0);
  // The helper places the city by its index among the capital's neighbours. The loop needs it
  // straight beneath the capital, so this is checked first.
  ASSERT_EQ(&city, &belowTheCapital);
  // Two cases: the ring on the province under the city has the city above it, and the ring on the
  // city has the capital above it.
  for (Hex_Info* under : {&Beneath(belowTheCapital), &belowTheCapital}) {
    TapCell(game, *under);
    game.Wait(0.5);
    ASSERT_TRUE(ring.IsOpenOn(*under));
    Hex_Info& above = under == &belowTheCapital ? CapitalProvince() : city;
    EXPECT_FALSE(ring.nameTag->screenRect().Overlaps(picture(above))) << above.provinceName();
    // A larger y is lower on the canvas, so the tag stands below the information button.
    EXPECT_GT(ring.nameTag->screenRect().y, ring.infoButton->screenRect().y) << above.provinceName();
  }
  Hex_Info& raided = Beneath(belowTheCapital);
  raided.FactionChange(Factions::Russet);
  // The loop ended with the ring open on the city, and the raid falls on the province beneath it,
  // just where the tag has gone. The tag must clear the raid's time without going back up onto the
  // capital.
  RaidFrom(EnemyNextDoor(Factions::Green, {20, 0, 0}, 1), raided);
  game.Wait(0.5);
  const Rect raid = GetSystem<IRaidHandler>().GetActiveRaid(raided)->RaidText->screenRect();
  EXPECT_FALSE(ring.nameTag->screenRect().Overlaps(raid));
  EXPECT_FALSE(ring.nameTag->screenRect().Overlaps(picture(CapitalProvince())));
}

// Between the capital above and a city below, the tag has no place where it would not read as the name of one of
// them: it is left out, and it comes back on the next province.
TEST_F(TappingTest, TheRingsNameTagStaysOffACityAndTheCapitalOnEitherSide) {
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  Hex_Info& between = Beneath(CapitalProvince());
  Hex_Info& city = Beneath(between);
  city.SetKnownOnMap(true);
  city.FactionChange(Factions::Red);
  city.SetLoyalty(Factions::Red);
  city.SetCity(true);
  // The picture is taken down and placed anew once the province is a city, because the check below
  // measures it through topRenderer.
  city.DestroyImagery();
  city.PlaceCity();
  TapCell(game, between);
  game.Wait(0.5);
  ASSERT_TRUE(ring.IsOpenOn(between));
  for (Hex_Info* neighbour : {&CapitalProvince(), &city}) {
    const SpriteRenderer& top = *neighbour->topRenderer;
    const Rect picture = BoundsOf(top.LocalToCanvas(), top.LocalBounds());
    // A hidden tag passes whatever its rectangle says, since that may still lie over a picture.
    EXPECT_FALSE(ring.nameTag->visible() && ring.nameTag->screenRect().Overlaps(picture)) << neighbour->provinceName();
  }
  const ProvinceList around = Extension_Methods::FindSurroundingLand(CapitalProvince());
  // The neighbour to the lower left of the capital. Being more than half a unit to the side, it is
  // not the province straight beneath, which was used above.
  Hex_Info& aside = **std::ranges::find_if(around, [](const Ref<Hex_Info>& land) {
    const Vec3 way = land->object().position() - CapitalProvince().object().position();
    return way.y < 0 && way.x < -0.5f;
  });
  TapCell(game, aside);
  game.Wait(0.5);
  ASSERT_TRUE(ring.IsOpenOn(aside));
  EXPECT_TRUE(ring.nameTag->visible());
}

// The board of a siege stands over the province above its city, or below the city when the capital is above, where the
// ring opened on the city would cover it with its name tag or its buttons.
TEST_F(TappingTest, ASiegesBoardStandsClearOfTheRingOpenOnItsCity) {
  const ProvinceList around = Extension_Methods::FindSurroundingLand(CapitalProvince());
  const auto above = std::ranges::find_if(around, [](const Ref<Hex_Info>& province) {
    const Vec3 way = province->object().position() - CapitalProvince().object().position();
    return way.y > 0 && std::abs(way.x) < 0.5f;
  });
  ASSERT_NE(above, around.end());
  const RadialInfoComponent& ring = *Scenes::FindComponent<RadialInfoComponent>();
  // Runs once with the city at index 0 and once with it straight above the capital, whose index is
  // its distance from the start of the list: the fourth entry gives 3.
  for (const int neighbour : {0, static_cast<int>(above - around.begin())}) {
    Hex_Info& city = EnemyCityNextDoor(Factions::Red, {20, 0, 0}, neighbour);
    GetSystem<ISiegeHandler>().CreateNewSiege(city, ArmyClass(Factions::Russet, {50, 0, 0}));
    AnswerPopups(game);
    game.Wait(0.5);
    Widget& board = *GetSystem<ISiegeHandler>().GetActiveSiege(city)->siegeCanvas->GetComponent<Widget>();
    // Both are taken before the ring opens: the rectangle tells whether the ring would have
    // covered the board, and the local position whether the board comes back to its place.
    const Rect home = board.screenRect();
    const Vec3 overTheCity = board.object().localPosition();
    TapCell(game, city);
    game.Wait(0.5);
    ASSERT_TRUE(ring.IsOpenOn(city));
    bool wasCovered = false;
    for (const Ref<Widget>& part :
         std::initializer_list<Ref<Widget>>{ring.nameTag, ring.attackButton, ring.infoButton}) {
      wasCovered = wasCovered || home.Overlaps(part->screenRect());
      EXPECT_FALSE(board.screenRect().Overlaps(part->screenRect())) << part->object().name() << " at " << neighbour;
    }
    // At least one part of the ring must reach into the board's old place, or the checks in the
    // loop would prove nothing.
    EXPECT_TRUE(wasCovered) << neighbour;
    for (const std::string& fault : Ui::MapLabelFaults()) {
      EXPECT_TRUE(fault.find("SIEGE OF") == std::string::npos && fault.find("NEXT WAVE") == std::string::npos) << fault;
    }
    // The second tap closes the ring, and the board must return exactly to where it stood.
    TapCell(game, city);
    game.Wait(0.5);
    EXPECT_EQ(board.object().localPosition(), overTheCity) << neighbour;
    // Ends this siege before the next round sets up its own city.
    GetSystem<ISiegeHandler>().GetActiveSiege(city)->Abort();
  }
}

TEST_F(TappingTest, ATapOnARipeFarmAlsoCollects) {
  Hex_Info& farm = NearestLand("own");
  GiveBuilding(farm, 1);
  PassSeconds(2);
  const auto building = farm.TryGetBuilding().As<ResourceCollectionBuilding>();
  // Lets time pass second by second until the farm is ripe, for 300 seconds at most. If it never
  // ripens, the loop still ends and the check on the potatoes tells.
  for (int second = 0; second < 300 && !building->CollectionTimeIsFinished(); ++second) PassSeconds(1);
  const int potatoes = DataReference::PlayerPotatoCount();
  GetSystem<ITapSystem>().TapTarget(farm.object());
  EXPECT_GT(DataReference::PlayerPotatoCount(), potatoes);
  // The collection starts over, so the same harvest cannot be taken twice.
  EXPECT_FALSE(building->CollectionTimeIsFinished());
}

TEST_F(TappingTest, ATutorialAllowsOnlyTheTapsAndButtonsThatItNames) {
  Hex_Info& abroad = BorderLand();
  Hex_Info& home = NearestLand("own");
  Hex_Info& city = FirstLand([](const Hex_Info& land) { return land.city(); });
  city.SetKnownOnMap(true);
  ITutorialHelper& tutorial = GetSystem<ITutorialHelper>();
  tutorial.EnableTutorialObjects();
  // Tells whether a tap made the province the target. It compares with the target afterwards, so a
  // refusal shows only while another province holds it: here the refused provinces are asked about
  // before they have ever been accepted.
  const auto takesTap = [](Hex_Info& province) {
    GetSystem<ITapSystem>().TapTarget(province.object());
    return GetSystem<ITapSystem>().Target().Get() == &province;
  };

  tutorial.TapOnlyCapital();
  EXPECT_FALSE(takesTap(home) || takesTap(abroad));
  EXPECT_TRUE(takesTap(CapitalProvince()));
  tutorial.TapOnlyEnemyLand();
  EXPECT_FALSE(takesTap(home) || takesTap(city));
  EXPECT_TRUE(takesTap(abroad));

  tutorial.OnlySpy();
  // Counted with the ring already open on the foreign province. The refused buttons are tapped all
  // the same, and must neither open another menu nor start a colony.
  const int ringOnly = GetController<IMenuController>().OpenMenuCount();
  for (const char* refused : {"Attack", "Colonize", "Info"}) game.Tap(refused);
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), ringOnly);
  EXPECT_FALSE(abroad.construction());
}

}  // namespace
}  // namespace Kolvane
