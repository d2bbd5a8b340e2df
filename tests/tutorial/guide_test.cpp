/*
 * Drives the guide by taps and through its controller, covering how it opens, turns pages,
 * searches, pauses the game and closes. The later tests compare its words with the live data
 * objects, so a changed cost or duration fails here until the page says the same. Tests on
 * GameTest launch the game and start from the main menu, while those on GuideTest can use Open to
 * reach a page by title.
 */
#include "menu/api/guide.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "construction/api/building_types.h"
#include "core/api/data_handler.h"
#include "core/api/game_state.h"
#include "core/api/happiness_data.h"
#include "core/api/mode_information.h"
#include "core/api/world_data.h"
#include "menu/guide/guide_object.h"
#include "military/api/military_data.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "playtest/map_driving.h"
#include "support/campaign_test.h"
#include "theme/swipe_menu.h"

namespace Kolvane {
namespace {

GameStates State() { return GetController<IGameStateController>().CurrentGameState(); }

class GuideTest : public CampaignTest {
 protected:
  // Goes through the controller instead of a button, so a test can ask for a title whatever is on
  // the screen. The three frames run before the component is looked up and before a caller reads
  // the page.
  Guide_Object& Open(const std::string& title) {
    GetController<IGuideController>().OpenGuide(title);
    game.RunFrames(3);
    return *Scenes::FindComponent<Guide_Object>();
  }
};

TEST_F(GameTest, TheGuideOpensFromTheMainMenuAndItsContentsTurnThePages) {
  game.Launch();
  Play("tap Guide\nexpect The Ruler's Almanac\ntap Contents\nwait 0.5\ntap Fold Buildings\ntap Forts\nwait 0.5");
  EXPECT_EQ(State(), GameStates::Guide);
  EXPECT_TRUE(game.Shows("+45% health"));
  // The negated "or" asks for both to be gone: neither the first page's title nor the other
  // heading may remain once Forts is open.
  EXPECT_FALSE(game.Shows("The Ruler's Almanac") || game.Shows("Getting Started"));
  Play("tap Contents\nwait 0.5\ntap Hide Contents\nwait 0.5\ntap Close\nexpect New Campaign");
  EXPECT_EQ(State(), GameStates::MainMenu);
}

// The first campaign is on Easy, since nothing has stored a difficulty yet.
TEST_F(GameTest, TheGuidesFirstPageNamesTheDifficultyOfTheCampaign) {
  // The case with nothing stored must stay first. The loop never clears the preference, so once
  // Normal is written no later pass could see the default.
  const std::pair<std::optional<Difficulty>, const char*> cases[] = {{std::nullopt, "Yours is on Easy"},
                                                                     {Difficulty::Normal, "Yours is on Normal too."},
                                                                     {Difficulty::Crazy, "Yours is on Crazy"}};
  game.Launch();
  for (const auto& [stored, words] : cases) {
    if (stored) Preferences::SetInt("difficultyCode", ToInt(*stored));
    // The guide is closed and opened again on each pass, so the page is read after the new
    // difficulty is stored.
    Play("tap Guide\nexpect The Ruler's Almanac");
    const std::string& page = Scenes::FindComponent<Guide_Object>()->defaultDescription->text();
    EXPECT_NE(page.find(words), std::string::npos) << page;
    Play("tap Close\nexpect New Campaign");
  }
}

TEST_F(GameTest, ASwipeInTheGuideLeavesTheMenuBeneathAlone) {
  game.Launch();
  // The drag runs 950 to the left at one height, and the second after it gives a menu that wrongly
  // took the swipe time to change its selection.
  Play("tap Guide\nexpect The Ruler's Almanac\ndrag 1000 1400 50 1400\nwait 1");
  for (const auto& selector : Scenes::ActiveRoot().GetComponentsInChildren<SwipeMenuComponent>()) {
    EXPECT_EQ(selector->currentSelection, 0);
  }
}

TEST_F(GuideTest, HoldsTheGameAndTheBackKeyClosesNothingElse) {
  Hex_Info& farm = NearestLand("own");
  TapCell(game, farm);
  Play("tap Build\ntap Farm\ntap Confirm");
  PassSeconds(100);
  TapCell(game, farm);
  // Opened from the farm's own Build menu, the guide must land on the page that tells the farm's
  // crop, without a search.
  Play("tap Build\ntap Guide\nexpect 40 potatoes a crop");
  EXPECT_TRUE(Time::IsPaused());
  game.Back();
  EXPECT_FALSE(Scenes::IsLoaded(kGuideScene) || Time::IsPaused());
  EXPECT_EQ(State(), GameStates::Gameplay);
  // One press of back may close only one thing. The Build menu beneath must still be open, so the
  // count is 1; had the key reached it too, the count would be 0.
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 1);

  // This round leaves by the Close button instead of the back key, then plays a day and reloads,
  // which must bring back the day just read.
  Play("back\ntap Guide\ntap Close");
  PassDays(1);
  const int day = DataReference::Day();
  Reload();
  EXPECT_EQ(DataReference::Day(), day);
}

TEST_F(GuideTest, LeavesThePauseOfTheMenuBeneathAndOpensOnlyOnce) {
  game.Tap("Overview");
  // The second request follows with no frame between them. The later title must win, and since a
  // single back then unloads the scene, the two requests cannot have stacked two guides.
  GetController<IGuideController>().OpenGuide("Forts");
  Open("farms");
  EXPECT_TRUE(game.Shows("40 potatoes a crop"));
  game.Back();
  EXPECT_FALSE(Scenes::IsLoaded(kGuideScene));
  // The Overview held the pause before the guide came, so closing the guide must not release it.
  EXPECT_TRUE(Time::IsPaused());
  // An unknown title falls back to the first page.
  Open("No such page");
  EXPECT_TRUE(game.Shows("The Ruler's Almanac"));
}

TEST_F(GuideTest, TheSearchGoesDepthFirst) {
  Guide_Object guide;
  // The title A stands both under b and at the top level. Depth first, the search enters b's pages
  // before it looks at the second chapter, so "a" finds the nested one, matching without regard to
  // case. Sorting then puts chapter A ahead of b, and the same search returns index 0.
  guide.MainSections = {{.TitleName = "b", .SubPages = {{.TitleName = "A"}}}, {.TitleName = "A"}};
  EXPECT_EQ(guide.SearchForGuideSection("a"), &guide.MainSections[0].SubPages[0]);
  guide.SortMainTitlesAlphabetically();
  EXPECT_EQ(guide.SearchForGuideSection("a"), &guide.MainSections[0]);
}

TEST_F(GuideTest, EveryPageFitsItsLayout) {
  Guide_Object& guide = Open("");
  for (const GuideInfo& chapter : guide.MainSections) {
    // This is a copy, so the chapter can be added to its own subpages, and its page checked with
    // theirs, without changing the guide.
    std::vector<GuideInfo> pages = chapter.SubPages;
    pages.push_back(chapter);
    for (const GuideInfo& page : pages) {
      guide.SetUpMenu(page);
      EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>()) << page.TitleName;
    }
  }
}

TEST_F(GuideTest, EachBuildingHasAPageWithItsDevelopment) {
  // By family.
  constexpr std::array kPages = {
      "Farms",         "Forts",           "CIA Building",    "Regimental Camp", "Administration Center",
      "Manufactories", "Research Towers", "Research Towers", "Research Towers", "Courthouse",
      "Hospital",      "Compost Center"};
  const Guide_Object& guide = Open("");
  for (int type = 1; type <= kBuildingTypes; ++type) {
    // The family is the index into the list, which is why Research Towers stands there three
    // times: three families share that page. A reordered or added family needs the same change in
    // the list.
    const GuideInfo* page = guide.SearchForGuideSection(kPages.at(ToInt(FamilyOfBuilding(type))));
    ASSERT_TRUE(page) << type;
    // Levels count from 1 and table rows from 0, so a building of level 2 is read from row 1. The
    // second column must end with the development cost on a line of its own.
    const std::string& cell = page->TwoColumnTableText.at(LevelOfBuilding(type) - 1)[1];
    EXPECT_TRUE(cell.ends_with(Format("\n{0} development", GetData<BuildingData>().DevelopmentCost(type)))) << cell;
  }
}

TEST_F(GuideTest, QuotesTheFiguresOfANewCampaign) {
  const auto& world = GetData<WorldData>();
  const auto& army = GetData<MilitaryData>();
  const auto& mood = GetData<HappinessData>();
  const auto& spies = GetData<IntatergenceData>();
  // Each figure is quoted with its neighbouring words, so that the same number elsewhere on the
  // page does not pass for it. The health of the troops (22, 14 and 1) and the 30% are written out
  // here, so they do not follow the data and must be changed by hand along with the page.
  const std::pair<const char*, std::string> quotes[] = {
      {"The Harvest", Format("{0} taps on the capital pay {1} potatoes", world.tapQuota, world.tapReward)},
      {"Assassins", Format("You have {0} seconds", world.assassinationTime)},
      {"Assassins", Format("your {0} lives", world.playerHealth)},
      {"Troops", Format("22 health {0} potatoes", army.InfTrainCost)},
      {"Troops", Format("14 health {0} potatoes", army.RangeTrainCost)},
      {"Troops", Format("1 health {0} potatoes", army.ArtTrainCost)},
      {"Battles", Format("up to {0} potatoes", army.looting)},
      {"Deep Frying", Format("costs {0} potatoes and works {1} times", army.fryTatoCost, army.fryProbability)},
      {"War", Format("must be above {0}", mood.happiness_attack_requirement)},
      {"Happiness", Format("recovers by {0} a day, up to {1}", mood.happinessRegenValue, mood.happinessRegenLimit)},
      {"Missions", Format("{0} seconds Counts the garrison, to within {1}%", spies.staticTime[1], spies.accuracy)},
      {"Missions", Format("{0}% chance to remove {1}%", spies.assassinationChance, spies.assassinationDevastation)},
      {"Missions", Format("{0} seconds Lifts the fog", spies.staticTime[SpyMission::kExploration])},
      {"Missions", Format("{0} seconds 30%", spies.staticTime[SpyMission::kAssassination])},
      {"Missions", Format("{0} seconds Steals", spies.staticTime[SpyMission::kResearch])},
      {"Special Missions", Format("{0} seconds 1 chance", spies.staticTime[SpyMission::kDiplomatic])},
      {"Special Missions", Format("{0} seconds in your rival's", spies.staticTime[SpyMission::kRivalGeneration])},
      {"Special Missions", Format("{0} seconds in your ally's", spies.staticTime[SpyMission::kAlignmentGeneration])},
      {"Special Missions", Format("{0} seconds Gives the province", spies.staticTime[SpyMission::kBlightInfection])},
      {"Exploitation", Format("{0} potatoes", GetData<BuildingData>().exploitDevelopmentRate)}};
  for (const auto& [title, quote] : quotes) {
    // The guide stays open between quotes; asking for another title turns it to that page.
    Open(title);
    EXPECT_TRUE(game.Shows(quote)) << title << ": " << quote;
  }
}

}  // namespace
}  // namespace Kolvane
