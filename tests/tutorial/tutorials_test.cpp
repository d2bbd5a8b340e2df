#include <climits>
#include <random>
#include <regex>
#include <set>

#include "capital/api/assassination.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/game_state.h"
#include "core/api/happiness_data.h"
#include "core/api/menu_manager.h"
#include "core/api/tutorial_system.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/ui/radial_menu.h"
#include "menu/settings/settings_menu.h"
#include "military/api/battle_script.h"
#include "military/api/military_data.h"
#include "notifications/api/notify.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/widgets.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/tutorial_driving.h"
#include "research/api/research.h"
#include "support/campaign_test.h"
#include "tutorial/tutorial_script.h"
#include "tutorial/ui/spotlight.h"
#include "tutorial/ui/tutorial_overlay.h"

namespace Kolvane {
namespace {

struct Tutorial {
  int index;
  void (*start)(Driver&);
};

constexpr Tutorial kMain{TutorialSequencer::kMainTutorial, StartMainTutorial};
constexpr Tutorial kRivalry{TutorialSequencer::kRivalryTutorial, StartRivalryTutorial};
constexpr Tutorial kSiege{TutorialSequencer::kSiegeTutorial, StartSiegeTutorial};

class Tutorials : public GameTest {
 protected:
  using GameTest::GameTest;

  // A lesson that cannot be played is passed over in silence, so only this shows that none was. Each stage is looked
  // at as it comes, once its light and card have settled.
  void ExpectEveryStageOf(const Tutorial& tutorial) {
    const std::vector<TutorialStage> stages = LoadTutorial(tutorial.index).stages;
    std::set<int> seen;
    FollowTutorial(game, [&] {
      const int stage = TutorialStageIndex();
      if (seen.insert(stage).second) {
        game.Wait(0.5);
        EXPECT_EQ(TutorialStageFaults(), std::vector<std::string>{}) << stages.at(stage).text;
      }
      return false;
    });
    for (int stage = 0; stage < Count(stages); ++stage) {
      // The battle may be over before it is waited for.
      EXPECT_TRUE(seen.contains(stage) || stages[stage].until == StageGoal::BattleOver) << stages[stage].text;
    }
  }

  void ExpectEverythingLearnt() {
    EXPECT_GE(Preferences::GetInt("total_tap_outputs"), 1);
    EXPECT_TRUE(std::ranges::any_of(LandOf(Factions::Russet), [](const auto& land) { return land->construction(); }));
    EXPECT_EQ(CapitalProvince().army()->Gen, 1);
    EXPECT_GT(Count(LandOf(Factions::Russet)), 1 + Count(Extension_Methods::FindSurroundingLand(CapitalProvince())));
    EXPECT_EQ(Preferences::GetInt("total_saved_assassinations"), 1);
    EXPECT_EQ(GetData<WorldData>().playerHealth, 3);
  }

  void ExpectAFreeGame() {
    EXPECT_FALSE(TutorialOn());
    for (int menu = 0; menu < 3; ++menu) game.Back();
    const int second = DataReference::Sec();
    Player(game, PlayerKind::idle).PlaySeconds(8);
    EXPECT_NE(DataReference::Sec(), second);
    EXPECT_TRUE(GetSystem<IManageAssassinationAttempt>().AssassinationAppropriate());
    Play("tap Overview\nexpect Capital Garrison\nback");
  }
};

// What a farm would add to its yield on the best of the player's free land, and on the land where one is being built.
int BestSoil() {
  int best = INT_MIN;
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    if (!land->capital() && land->building() == 0 && land->ModifierCanBuild())
      best = std::max(best, land->WholeSumOfEffect(HexModifierEffects::FarmGain));
  }
  return best;
}

int SoilOfTheFarm() {
  for (const Ref<Hex_Info>& land : LandOf(Factions::Russet)) {
    if (land->construction()) return land->WholeSumOfEffect(HexModifierEffects::FarmGain);
  }
  return INT_MIN;
}

class TutorialsOnAnyMap : public Tutorials, public testing::WithParamInterface<int> {
 protected:
  TutorialsOnAnyMap() : Tutorials({.seed = GetParam(), .size = kSizes[GetParam() % 3]}) {}

  void Fumble(std::mt19937& chance) {
    const auto anywhere = [&] {
      const float x = std::uniform_real_distribution<float>(0, Screen::size().x)(chance);
      return Vec2{x, std::uniform_real_distribution<float>(0, Screen::size().y)(chance)};
    };
    const std::optional<Rect> opening = Scenes::FindComponent<Spotlight>()->opening();
    const Vec2 from = opening ? opening->center() : anywhere();
    switch (chance() % 8) {
      case 0:
        return game.Back();
      case 1:
        return game.Drag(from, anywhere());
      case 2:
        return game.Wheel(chance() % 2 ? 3 : -3);
      case 3:
        return game.TapAt(anywhere());
      default:
        return ObeyTutorial(game);
    }
  }

  static constexpr WindowSize kSizes[] = {{1080, 1920}, {1080, 2520}, {1440, 1920}};
};

TEST_P(TutorialsOnAnyMap, ThePointedTapsPlayEveryStage) {
  kMain.start(game);
  const int bestSoil = BestSoil();
  ExpectEveryStageOf(kMain);
  ExpectEverythingLearnt();
  EXPECT_EQ(SoilOfTheFarm(), bestSoil) << "the farm is not on the best soil";
  EXPECT_EQ(Preferences::GetInt("tutorial"), 0);
  ExpectAFreeGame();

  kRivalry.start(game);
  ExpectEveryStageOf(kRivalry);
  EXPECT_EQ(Preferences::GetInt("rivalTutorialDone"), 1);
  Play("tap Align\ntap Leave");

  kSiege.start(game);
  ExpectEveryStageOf(kSiege);
  EXPECT_EQ(Preferences::GetInt("siegeTutorialDone"), 1);
  EXPECT_TRUE(game.CanTap("Lay Siege!"));
}

TEST_P(TutorialsOnAnyMap, FumblingLosesNoLesson) {
  std::mt19937 chance(GetParam());
  for (const Tutorial& tutorial : {kMain, kRivalry, kSiege}) {
    tutorial.start(game);
    for (int fumbles = 0; fumbles < 400 && TutorialOn(); ++fumbles) {
      Fumble(chance);
    }
    FollowTutorial(game);
    if (tutorial.index == kMain.index) ExpectEverythingLearnt();
    ExpectAFreeGame();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialsOnAnyMap, testing::Range(1, 7));

// What the window showed in a tall and in a wide window: the card's edge across the icons of the field's terrain under
// the ring, as it asked for Build and for Attack, and across the battle's boards as the assassin struck, though it hid
// the words on them whole. On this map the field and the neighbour have terrain, and the boards stand where the card
// would otherwise end.
class TutorialCardOnTheMap : public Tutorials, public testing::WithParamInterface<WindowSize> {
 protected:
  TutorialCardOnTheMap() : Tutorials({.seed = 2, .size = GetParam()}) {}

  static std::vector<Ref<Widget>> ThingsOnTheMap(std::string_view words) {
    std::vector<Ref<Widget>> things;
    if (words == "Behind you!") {
      for (const GameObject* root : Scenes::Roots()) {
        for (const Ref<HealthBar_Component>& bar : root->GetComponentsInChildren<HealthBar_Component>())
          things.push_back(WidgetTree::Parent(*bar->healthText));
      }
    } else if (const Ref<GameObject> terrain = Scenes::FindComponent<RadialInfoComponent>()->miniModsObject;
               terrain->activeInHierarchy()) {
      things.push_back(terrain->GetComponent<Widget>());
    }
    return things;
  }
};

TEST_P(TutorialCardOnTheMap, LeavesTheTerrainUnderTheRingAndTheBattlesBoardsWhole) {
  kMain.start(game);
  for (const std::string_view words : {"Tap Build", "Tap Attack", "Behind you!"}) {
    FollowTutorial(game, [&] { return game.Shows(words); });
    // The ring pops up over a province that the camera is still bringing into view, and the hand follows it.
    game.Wait(1);
    const Rect card = Scenes::FindComponent<TutorialOverlay>()->shownCard()->screenRect();
    const std::vector<Ref<Widget>> things = ThingsOnTheMap(words);
    ASSERT_FALSE(things.empty()) << "nothing to leave whole at \"" << words << "\" on this map";
    for (const Ref<Widget>& thing : things) {
      EXPECT_FALSE(Ui::HidesPartOf(card, {{thing->screenRect()}, thing->object().name()}))
          << thing->object().name() << " at \"" << words << "\"";
    }
    EXPECT_EQ(TutorialStageFaults(), std::vector<std::string>{}) << words;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialCardOnTheMap,
                         testing::Values(WindowSize{1080, 2520}, WindowSize{1440, 1920}));

// The name tag over or under the ring is a bubble as wide as the name, wider than a small board: a card whose edge
// runs along it hides its words whole and leaves the tag's rim in sight, as the window showed at Build in a short
// window and at Attack in a tall one, the game begun from its first launch.
class TutorialCardAtTheRing : public Tutorials, public testing::WithParamInterface<WindowSize> {
 protected:
  TutorialCardAtTheRing() : Tutorials({.seed = 2, .size = GetParam(), .firstLaunch = true}) {}
};

TEST_P(TutorialCardAtTheRing, LeavesTheProvincesNameTagWhole) {
  game.Launch();
  Play("expect-error localCloudGame\nexpect I am Murphy");
  for (const std::string_view words : {"Tap Build", "Tap Attack"}) {
    FollowTutorial(game, [&] { return game.Shows(words); });
    game.Wait(1);
    const Rect card = Scenes::FindComponent<TutorialOverlay>()->shownCard()->screenRect();
    const Ref<Widget> tag = Scenes::FindComponent<RadialInfoComponent>()->nameTag;
    EXPECT_FALSE(Ui::HidesPartOf(card, {{tag->screenRect()}, tag->object().name()})) << "at \"" << words << "\"";
    EXPECT_EQ(TutorialStageFaults(), std::vector<std::string>{}) << words;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialCardAtTheRing,
                         testing::Values(WindowSize{1080, 1920}, WindowSize{1080, 2520}, WindowSize{1440, 1920}));

TEST_F(Tutorials, TheQuestionWhetherToSkipItIsAnsweredByGoingOn) {
  kMain.start(game);
  Play("tap Skip");
  FollowTutorial(game);
  ExpectEverythingLearnt();
}

// What the light, its rim and its hand paint, as the player sees them.
size_t DrawnBy(Spotlight& light) {
  Widget* root = &light;
  while (Widget* parent = WidgetTree::Parent(*root)) root = parent;
  DrawList list;
  list.Reset(Screen::size());
  WidgetTree::DrawRoot(*root, list);
  return list.commands().size();
}

// The question stands over the panel that the lesson lights, which gives way to it: a hand pointing into the empty
// light would point at nothing.
TEST_F(Tutorials, TheQuestionWhetherToSkipItPutsOutTheLightUntilItIsAnswered) {
  kMain.start(game);
  FollowTutorial(game, [&] { return game.Shows("Choose who goes"); });
  game.Wait(0.5);
  Spotlight& light = *Scenes::FindComponent<Spotlight>();
  ASSERT_TRUE(light.hand());
  EXPECT_GT(DrawnBy(light), 0u);
  Play("tap Skip\nwait 0.5");
  EXPECT_EQ(DrawnBy(light), 0u);
  Play("tap Cancel\nwait 0.5");
  EXPECT_GT(DrawnBy(light), 0u);
  EXPECT_TRUE(game.Shows("Choose who goes"));
}

// The back key is the question's Cancel: the lesson goes on, and above all the panel that waits behind it stays.
TEST_F(Tutorials, TheBackKeyCancelsTheQuestionWhetherToSkipItAndLeavesThePanelBehind) {
  kMain.start(game);
  FollowTutorial(game, [&] { return game.Shows("Choose who goes"); });
  const int stage = TutorialStageIndex();
  Play("tap Skip\nwait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(game.Shows("Skip the Tutorial?"));
  EXPECT_TRUE(game.Shows("Choose who goes"));
  EXPECT_TRUE(game.Shows("Infantry"));
  EXPECT_EQ(TutorialStageIndex(), stage);
  FollowTutorial(game);
  ExpectEverythingLearnt();
}

TEST_F(Tutorials, TheBackKeyAtEveryStageAtWorstRepeatsTheLesson) {
  kMain.start(game);
  std::set<int> interrupted;
  FollowTutorial(game, [&] {
    while (interrupted.insert(TutorialStageIndex()).second) Play("back\nwait 0.5");
    return !TutorialOn();
  });
  ExpectEverythingLearnt();
  ExpectAFreeGame();
}

TEST_F(Tutorials, ALitControlThatIsScrolledAwayComesBack) {
  kMain.start(game);
  FollowTutorial(game, [&] { return game.Shows("Tap Bronze Blades"); });
  const Vec2 lit = Scenes::FindComponent<Spotlight>()->opening()->center();
  game.Drag(lit, lit + Vec2{70, -150});
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Tap Bronze Blades"));
  FollowTutorial(game);
  ExpectEverythingLearnt();
}

// The game saves as it quits, and the player comes back through the menu's Continue. Each evening is a process of its
// own, as a quit ends the one it happens in.
TEST_F(Tutorials, QuittingAtAnyStageLeavesACampaignThatGoesOn) {
  const auto inItsOwnProcess = [this](const std::function<void()>& evening) {
    const auto run = [&] {
      Preferences::Load();
      evening();
      _exit(HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  };
  Preferences::Save();
  for (const Tutorial& tutorial : {kMain, kRivalry, kSiege}) {
    const int stages = Count(LoadTutorial(tutorial.index).stages);
    for (int stage = 0; stage < stages && !HasFailure(); ++stage) {
      SCOPED_TRACE(Format("tutorial {0}, stage {1}", tutorial.index, stage));
      inItsOwnProcess([&] {
        tutorial.start(game);
        FollowTutorial(game, [&] { return TutorialStageIndex() >= stage; });
        game.Quit();
      });
      inItsOwnProcess([&] {
        game.Launch();
        game.Tap("Continue");
        game.WaitUntil("the campaign", [] { return Scenes::Active().name == kGameScene; });
        // An unfinished lesson of the rivals begins again once the news of their choices has been read.
        for (int second = 0; second < 3; ++second) {
          game.Wait(1);
          AnswerPopups(game);
          FollowTutorial(game);
        }
        ExpectAFreeGame();
      });
    }
  }
}

// The stages that have something open or under way.
class TutorialsBrokenOff : public Tutorials, public testing::WithParamInterface<std::pair<Tutorial, const char*>> {
 protected:
  void SetUp() override {
    const char* words = GetParam().second;
    GetParam().first.start(game);
    FollowTutorial(game, [&] { return game.Shows(words); });
    game.Expect(words);
  }
};

TEST_P(TutorialsBrokenOff, SkippingLeavesAFreeGame) {
  Play("tap Skip\ntap Skip It\nwait 1");
  if (game.CanTap("Dismiss Unlock")) game.Tap("Dismiss Unlock");
  ExpectAFreeGame();
  EXPECT_EQ(GetData<WorldData>().playerHealth, 3);
  EXPECT_EQ(Preferences::GetInt("tutorial"), 0);
}

TEST_P(TutorialsBrokenOff, TheSavedCampaignGoesOnWithoutIt) {
  SaveAndReload(game);
  ExpectAFreeGame();
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialsBrokenOff,
                         testing::Values(std::pair{kMain, "choose the farm"}, std::pair{kMain, "Progress!"},
                                         std::pair{kMain, "Choose who goes"}, std::pair{kMain, "Behind you!"},
                                         std::pair{kRivalry, "close this page"}, std::pair{kSiege, "A city!"}));

TEST_F(Tutorials, ALessonThatTheCampaignDoesNotAllowIsPassedOver) {
  StartCampaign(game);
  GetData<BuildingData>().builders = 0;
  GetData<MilitaryData>().InfTrainCost = 1000;
  GetData<HappinessData>().happiness_attack_requirement = 500;
  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Military, 0);
  Preferences::SetInt("tutorial", 1);
  GetSystem<ITutorialHelper>().TurnOnTutorial();
  FollowTutorial(game);
  EXPECT_EQ(Preferences::GetInt("total_saved_assassinations"), 1);
  ExpectAFreeGame();
}

TEST_F(Tutorials, OneThatBreaksInWaitsForANotificationAndClearsAwayMenus) {
  StartCampaign(game);
  TapCell(game, NearestLand("own"));
  game.Tap("Build");
  Notify("Urgent news", "Title", NotificationImages::Welp);
  GetSystem<ITutorialHelper>().EnableRivalAlignmentTutorial();
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Urgent news"));
  EXPECT_FALSE(game.Shows("Sides Are Taken"));
  AnswerPopups(game);
  game.Expect("Sides Are Taken");
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
}

TEST_F(Tutorials, OneRefusesTheSettingsAndReportsWhereItWasQuit) {
  Consent::Global().SetGranted(true);
  kMain.start(game);
  game.Tap("Teach Me");
  Scenes::FindComponent<Settings_Menu>()->EnableMenu();
  EXPECT_FALSE(game.Shows("The Blighted may rise"));
  game.Quit();
  const std::string events = Files::Read(Analytics::kFileName);
  EXPECT_TRUE(std::regex_search(events, std::regex(R"(quit_during_main_tutorial.*tutorial_stage":"?1\b)"))) << events;
}

// After a main tutorial that was left unfinished, its preference is still set.
TEST_F(Tutorials, AnAssassinWhomALaterOneInterruptsGoesAway) {
  StartCampaign(game);
  Preferences::SetInt("tutorial", 1);
  Play("assassin 5");
  GetSystem<ITutorialHelper>().EnableRivalAlignmentTutorial();
  game.Wait(8);
  EXPECT_EQ(TutorialStageIndex(), 0);
  EXPECT_TRUE(GetSystem<IManageAssassinationAttempt>().AssassinationAppropriate());
}

}  // namespace
}  // namespace Kolvane
