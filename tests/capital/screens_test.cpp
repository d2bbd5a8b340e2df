// The top bar's counters and the overview.
#include "capital/api/sacrifice.h"
#include "capital/api/victory.h"
#include "capital/capital_test.h"
#include "capital/scoring.h"
#include "capital/ui/counters.h"
#include "capital/ui/victory_info_menu.h"
#include "construction/api/building_data.h"
#include "core/api/menu_manager.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Kolvane {
namespace {

using CountersTest = CapitalTest;
using OverviewTest = CapitalTest;

TEST_F(CountersTest, AllAreWrittenAtOnceEvenWhenTheirValueIsZero) {
  auto& building = GetData<BuildingData>();
  // The counter shows the room left under the cap, 2 - 2.5 = -0.5, so a development above the cap
  // reads as negative.
  building.devCap = 2;
  building.development = 2.5f;
  DataReference::SetDay(12);
  DataReference::SetSec(9);
  DataReference::SetHappiness(0);
  // The reload builds the bar afresh from the values above, so a counter that waited for its value
  // to change would still be blank at zero.
  Reload();
  const std::pair<const char*, const char*> expected[] = {{"Development", "-0.5"}, {"Happiness", "0"}, {"Lives", "3"},
                                                          {"Builders", "2/2"},     {"Spies", "2/2"},   {"Day", "12"},
                                                          {"Seconds", "0:09"}};
  // The names are looked up beneath the bar alone, so a like-named object elsewhere in the scene
  // cannot answer for a counter.
  GameObject& bar = *Scenes::Find("Top Bar");
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(bar.FindDescendant(name)->GetComponentInChildren<Text>()->text(), text) << name;
  }
  // The counter adds 5 to what PotatoSacrifice() returns: an amount of 10 would read -15.
  EXPECT_EQ(TextOf("Coming Sacrifice").text(), Format("-{0}", GetSystem<ISacrifice>().PotatoSacrifice() + 5));
}

TEST_F(CountersTest, PotatoesTurnRedAtTwoSacrificesAndTheFaceFollowsHappiness) {
  const int twoSacrifices = 2 * GetSystem<ISacrifice>().PotatoSacrifice();
  const Text& potatoes = *Scenes::FindComponent<UpdatePotatoText>()->object().GetComponent<Text>();
  // Holding exactly two sacrifices is still red; a single potato more turns the text white.
  for (const int spare : {0, 1}) {
    DataReference::SetPlayerPotatoCount(twoSacrifices + spare);
    game.RunFrames();
    EXPECT_EQ(potatoes.color(), spare > 0 ? kWhite : Color::FromBytes(230, 0, 0));
  }
  // The pairs sit on both sides of each boundary: 76 is the first value for face 3, 51 for face 2
  // and 26 for face 1. Everything from 25 down, negative values included, keeps face 0.
  for (const auto& [happiness, face] : {std::pair{76, 3}, {75, 2}, {51, 2}, {50, 1}, {26, 1}, {25, 0}, {-5, 0}}) {
    DataReference::SetHappiness(happiness);
    game.RunFrames();
    EXPECT_EQ(Scenes::FindComponent<UpdateHappinessText>()->happyImage->picture(), Format("icons/happiness_{0}", face));
  }
}

TEST_F(CountersTest, TheSiegeIndicatorShowsWhileTheCapitalIsAttacked) {
  // The same capital goes from attacked to not attacked, so the indicator has to disappear again
  // as well as appear.
  for (const bool attacked : {true, false}) {
    CapitalProvince().SetBeingAttacked(attacked);
    game.RunFrames();
    EXPECT_EQ(game.Shows("besieged"), attacked);
  }
}

TEST_F(OverviewTest, OneBackPressClosesItFromAnyTabAndItReopensOnTheFirst) {
  Play("tap Overview\ntap Modifiers\ntap Victory\nexpect Game Mode: Standard");
  EXPECT_TRUE(Time::IsPaused());
  // Three tabs have been visited by now, yet a single press must close the menu, resume the clock
  // and leave nothing on the menu stack.
  game.Back();
  EXPECT_FALSE(Time::IsPaused());
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
  Play("tap Overview\nexpect Capital Garrison");
  EXPECT_FALSE(game.Shows("Game Mode"));
}

TEST_F(OverviewTest, AnOpeningRefusedByTheTutorialIsNotStacked) {
  GetSystem<ITutorialHelper>().EnableTutorialObjects();
  // The menu is opened by a direct call, so the refusal has to come from EnableMenu itself. If the
  // refused menu were counted all the same, the controller would believe that an unseen menu is
  // open.
  Scenes::FindComponent<Overview_Menu>()->EnableMenu();
  EXPECT_FALSE(game.Shows("Capital Garrison"));
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
}

TEST_F(OverviewTest, EachOpeningShowsThePresentFiguresAndModifiers) {
  AddPlayerModifier("Passing Fancy", ModifierImages::AP, {{FactionModifierEffects::AllAP, 0.1}});
  FactionOf(Factions::Russet).infAP = 0.25;
  FactionOf(Factions::Russet).artHP = -0.1;
  // All values are set before the menu opens and have to be read at that moment. Strengths are
  // stored as fractions and written as signed percentages, so 0.25 reads +25.00%.
  Play("tap Overview\nexpect 85%\nexpect Russet: 7\ntap Modifiers\nexpect Passing Fancy");
  EXPECT_EQ(TextOf("Infantry AP").text(), "+25.00% AP");
  EXPECT_EQ(TextOf("Artillery HP").text(), "-10.00% HP");
  FactionOf(Factions::Russet).modifierStorage.clear();
  // The modifiers are cleared while the menu is open, and going to another tab and back is what
  // makes the list be read again. With none left, a line pointing to the Realm tab takes its
  // place.
  Play("tap Realm\ntap Modifiers");
  EXPECT_FALSE(game.Shows("Passing Fancy"));
  game.Expect("The Realm tab shows their strengths");
}

TEST_F(OverviewTest, ATieCostsNoPlaceAndTheFirstOfTwoLeadersIsTheContender) {
  VictoryInfo_Menu& tab = *Scenes::FindComponent<VictoryInfo_Menu>();
  CapitalProvince().SetCity(true);
  CapitalProvince().SetLoyalty(Factions::Yellow);
  // The recount has to come before ScoreOf is read below, because the city just added changes the
  // score that is topped up to 50000.
  GetSystem<IManageVictoryOptions>().CalculateVictoryPoints(FactionTable());
  for (const Factions faction : {Factions::Russet, Factions::Purple, Factions::Green}) {
    FactionOf(faction).VolcanoEventPoints = 50000 - ScoreOf(faction);
  }
  tab.Manager().UpdateObject();
  EXPECT_EQ(tab.PlayerPlace->text(), "1st place");
  // Purple and Green tie as rivals, and Purple comes first. The slider stands at one half because
  // the player and the contender have equal scores.
  EXPECT_EQ(tab.VictoryPointsSlider->track.fill, ColorOfFaction(Factions::Purple));
  EXPECT_EQ(tab.VictoryPointsSlider->fraction(), 0.5f);
  // The player's own capital now counts as a city of Yellow's people, so that row is taken while
  // Red's stays free.
  EXPECT_EQ(tab.DominationVictoryCityAffirmationText.at(Factions::Yellow)->text(), "TAKEN");
  EXPECT_EQ(tab.DominationVictoryCityAffirmationText.at(Factions::Red)->text(), "FREE");

  // A single point makes Green the sole leader, which costs the player one place and moves the
  // contender from Purple to Green.
  ++FactionOf(Factions::Green).VolcanoEventPoints;
  tab.Manager().UpdateObject();
  EXPECT_EQ(tab.PlayerPlace->text(), "2nd place");
  EXPECT_EQ(tab.NearestContenderPointsText->text(), "50001");
}

TEST_F(OverviewTest, TheVictoryTabNamesTheLastDayOrSaysThatThereIsNone) {
  Play("tap Overview\ntap Victory\nexpect lead in points on day 90\nback");
  Restart(GameModes::Infinite);
  Play("tap Overview\ntap Victory\nexpect no time limit");
}

}  // namespace
}  // namespace Kolvane
