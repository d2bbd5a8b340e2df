/*
 * Builds the victory tab of the overview and keeps its figures current. The builder functions
 * create the widgets and store references to them in the menu, so they must run before the
 * manager, which writes through those references. Each update reads the game mode, the player's
 * potatoes and the victory points afresh, and the manager keeps nothing between updates except its
 * reference to the menu. The player's standing against the other factions is worked out on the way
 * and drives both the slider and the place shown.
 */
#include "capital/ui/victory_info_menu.h"

#include "capital/api/victory.h"
#include "capital/api/victory_points.h"
#include "capital/scoring.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/mode_information.h"
#include "factions/api/faction_data.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Color kFree{1, 0, 0, 1};
constexpr Color kTaken{0, 1, 0, 1};

// The player against the computer's factions. A tie neither replaces the contender nor costs a place.
struct Standing {
  // These defaults stand when no rival scores above 0: Red is then named as the contender, with 0
  // points.
  Factions contender = Factions::Red;
  int highest = 0;
  int place = 1;
};

// Counts the rivals strictly ahead and remembers the best of them in one pass. With the player on
// 50 and rivals on 70, 50 and 70, the place is 3, the highest is 70, and the contender is the
// first of the two on 70.
Standing StandingWith(int playerScore) {
  Standing standing;
  FactionTable().ForEachNonRussetOriginalFaction([&](Factions faction, FactionData&) {
    const int score = ScoreOf(faction);
    if (score > playerScore) ++standing.place;
    if (score <= standing.highest) return;
    standing.highest = score;
    standing.contender = faction;
  });
  return standing;
}

// Joins the number to its ending: 2 gives "2nd place" and 4 gives "4th place".
std::string PlaceText(int place) {
  return Format("{0}{1}", place,
                place == 1   ? "st place"
                : place == 2 ? "nd place"
                : place == 3 ? "rd place"
                             : "th place");
}

class MenuManager_VictoryInfo final : public IMenuManageVictoryInfo {
 public:
  explicit MenuManager_VictoryInfo(VictoryInfo_Menu& menu) : VMenu_(menu) {}

  void MenuEnable() override {
    VMenu_.victorySection->SetActive(true);
    // Fills the texts as the section appears, so the player need not wait for the victory check's
    // next refresh to see current figures.
    UpdateObject();
  }
  void MenuDisable() override { VMenu_.victorySection->SetActive(false); }

  // Does not ask whether the section is visible. The victory check calls it on each of its rounds,
  // so it must work on a hidden tab too.
  void UpdateObject() override {
    const ModeInformation& mode = GetSystem<IManageGameModeSetUp>().ModeInfo();
    VMenu_.GameModeText->SetText(Format("Game Mode: {0}", mode.CurrentGameMode));
    VMenu_.GameDifficultyText->SetText(Format("Difficulty: {0}", mode.CurrentDifficulty));
    // The "1M" is plain text; the goal that is tested is kEconomicGoal in the victory system, and
    // the two have to change together.
    VMenu_.EconomicVictoryText->SetText(Format("{0} / 1M", DataReference::PlayerPotatoCount()));
    const VictoryPointsClass& points = *FactionOf(Factions::Russet).VictoryPoints;
    WriteDomination(points);
    WriteRace(points.TotalVictoryPoints());
    WriteBreakdown(points);
  }

 private:
  void WriteDomination(const VictoryPointsClass& points) {
    // Walks the entries that DominationCard created, so a faction without a card is never looked
    // up here. ConqueredCities lists the factions of whose cities one has been taken.
    for (const auto& [faction, text] : VMenu_.DominationVictoryCityAffirmationText) {
      const bool taken = Contains(points.ConqueredCities, faction);
      text->SetText(taken ? "TAKEN" : "FREE");
      text->SetColor(taken ? kTaken : kFree);
    }
  }

  void WriteRace(int score) {
    // A date of 0 or less means that the campaign has no time limit, the same reading that the
    // victory check uses.
    const int lastDay = GetSystem<IManageVictoryOptions>().TimeVictoryDate();
    VMenu_.TimeVictoryText->SetText(lastDay > 0 ? Format("Time: lead in points on day {0}", lastDay)
                                                : "Points: this campaign has no time limit");
    const Standing standing = StandingWith(score);
    Slider& slider = *VMenu_.VictoryPointsSlider;
    // The range is the sum of both scores, so the bar shows shares and not progress towards a
    // goal. With 300 points against 100 it runs from 0 to 400 and is filled to three quarters, and
    // the remaining quarter shows the contender's colour.
    slider.SetRange(0, static_cast<float>(score + standing.highest));
    slider.SetValue(static_cast<float>(score));
    slider.track.fill = ColorOfFaction(standing.contender);
    VMenu_.PlayerPointsText->SetText(ToText(score));
    VMenu_.NearestContenderPointsText->SetText(ToText(standing.highest));
    VMenu_.PlayerPlace->SetText(PlaceText(standing.place));
  }

  // Shows the sums as they stand and recounts nothing. The victory check recounts the points just
  // before it refreshes this tab.
  void WriteBreakdown(const VictoryPointsClass& points) {
    VMenu_.BuildingPoints->SetText(ToText(points.BuildingPoints));
    VMenu_.CityPoints->SetText(ToText(points.CitiesPoints));
    VMenu_.MonumentPoints->SetText(ToText(points.MonumentPoints));
    VMenu_.PotatoPoints->SetText(ToText(points.PotatoesPoints));
    VMenu_.TechPoints->SetText(ToText(points.TechnologyPoints));
    VMenu_.TilePoints->SetText(ToText(points.TilePoints));
    VMenu_.KilledTroopsPoints->SetText(ToText(points.killedTroopsPoints));
    VMenu_.VolcanoPoints->SetText(ToText(points.VolcanoPoints()));
  }

  VictoryInfo_Menu& VMenu_;
};

// Looking a faction up in the menu's dictionary creates its entry, which WriteDomination later
// fills. The icon's path comes from the enum's name, so renaming a faction also changes which
// picture is loaded.
Node DominationCard(VictoryInfo_Menu& menu) {
  Node cities = EvenRow().Gap(4);
  for (const Factions faction : EnumValues<Factions>()) {
    // The same test decides in HoldsACityOfEachFaction which cities are required, so the cards
    // match the condition for the win.
    if (!Extension_Methods::OriginalNonPlayerFactions(faction)) continue;
    cities.Add(Column(Icon("factions/" + EnumName(faction), 88),
                      Heading().FontSize(32).Outlined().Into(menu.DominationVictoryCityAffirmationText[faction]))
                   .Name(EnumName(faction) + " City")
                   .Align(Alignment::Center)
                   .Gap(2));
  }
  return Card(Heading("Domination: hold a city of each faction").FontSize(36), Well(cities).Padding(12));
}

// The sums in a striped table whose rows share the height left over, so that a tall screen is not left bare below.
Node PointsTable(VictoryInfo_Menu& menu) {
  const std::pair<const char*, const char*> rows[] = {{"icons/build", "Buildings"},       {"icons/city", "Cities"},
                                                      {"icons/temple", "Monuments"},      {"icons/potato", "Potatoes"},
                                                      {"icons/research", "Technology"},   {"icons/flag", "Provinces"},
                                                      {"icons/skull", "Troops defeated"}, {"icons/volcano", "Volcano"}};
  // Pairs with rows by position: entry 3 puts the potato sum beside "Potatoes". A new row needs an
  // entry at the same place in both arrays. Pointers are used so that Into fills the menu's own
  // fields.
  Ref<Text>* values[] = {&menu.BuildingPoints, &menu.CityPoints, &menu.MonumentPoints,     &menu.PotatoPoints,
                         &menu.TechPoints,     &menu.TilePoints, &menu.KilledTroopsPoints, &menu.VolcanoPoints};
  Node table = Column().Gap(0).Grow();
  for (size_t i = 0; i < std::size(rows); ++i) {
    Node row = StatRow(rows[i].first, rows[i].second).Into(*values[i]).Padding(12, 4).Grow();
    // Rows 0, 2, 4 and 6 are tinted, which makes the stripes.
    table.Add(i % 2 == 0 ? row.Background(Palette::kSand.WithAlpha(0.5f), 12) : row);
  }
  return table;
}

// The card grows so that the table inside it has spare height to divide among its rows.
Node PointsCard(VictoryInfo_Menu& menu) {
  return Card(Heading().FontSize(36).Into(menu.TimeVictoryText),
              EvenRow(
                  Column(Caption("You").Left(), Heading().Left().Into(menu.PlayerPointsText)).Gap(0),
                  Title().Into(menu.PlayerPlace),
                  Column(Caption("Best of the rest").Right(), Heading().Right().Into(menu.NearestContenderPointsText))
                      .Gap(0)),
              ProgressBar(kPlayersChartColor).Into(menu.VictoryPointsSlider), Divider(), PointsTable(menu))
      .Grow();
}

}  // namespace

Shared<IMenuManageVictoryInfo> VictoryInfo_Menu::CreateManager() { return MakeShared<MenuManager_VictoryInfo>(*this); }

// The section starts hidden; the manager shows and hides it through victorySection.
Node VictoryInfoTab(VictoryInfo_Menu& menu) {
  return Scroll(EvenRow(Label().Into(menu.GameModeText), Label().Into(menu.GameDifficultyText)), DominationCard(menu),
                Card(Heading("Economy: hoard a million potatoes").FontSize(36),
                     Cost("icons/potatoes").Into(menu.EconomicVictoryText)),
                PointsCard(menu))
      .Name("Victory Tab")
      .Into(menu.victorySection)
      .Hidden();
}

}  // namespace Kolvane
