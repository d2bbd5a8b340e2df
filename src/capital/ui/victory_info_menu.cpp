#include "capital/ui/victory_info_menu.h"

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
  Factions contender = Factions::Red;
  int highest = 0;
  int place = 1;
};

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

std::string PlaceText(int place) {
  return Format("{0}{1}", place,
                place == 1   ? "st place"
                : place == 2 ? "nd place"
                : place == 3 ? "rd place"
                             : "th place");
}

class MenuManager_VictoryInfo final : public IMenuManageVictoryInfo {
 public:
  explicit MenuManager_VictoryInfo(VictoryInfo_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.victorySection->SetActive(true);
    UpdateObject();
  }
  void MenuDisable() override { menu_.victorySection->SetActive(false); }

  void UpdateObject() override {
    const ModeInformation& mode = GetSystem<IManageGameModeSetUp>().ModeInfo();
    menu_.GameModeText->SetText(Format("Game Mode: {0}", mode.CurrentGameMode));
    menu_.GameDifficultyText->SetText(Format("Difficulty: {0}", mode.CurrentDifficulty));
    menu_.EconomicVictoryText->SetText(Format("{0} / 1M", DataReference::PlayerPotatoCount()));
    const VictoryPointsClass& points = *FactionOf(Factions::Russet).VictoryPoints;
    WriteDomination(points);
    WriteRace(points.TotalVictoryPoints());
    WriteBreakdown(points);
  }

 private:
  void WriteDomination(const VictoryPointsClass& points) {
    for (const auto& [faction, text] : menu_.DominationVictoryCityAffirmationText) {
      const bool taken = Contains(points.ConqueredCities, faction);
      text->SetText(taken ? "TAKEN" : "FREE");
      text->SetColor(taken ? kTaken : kFree);
    }
  }

  void WriteRace(int score) {
    const Standing standing = StandingWith(score);
    Slider& slider = *menu_.VictoryPointsSlider;
    slider.SetRange(0, static_cast<float>(score + standing.highest));
    slider.SetValue(static_cast<float>(score));
    slider.track.fill = ColorOfFaction(standing.contender);
    menu_.PlayerPointsText->SetText(ToText(score));
    menu_.NearestContenderPointsText->SetText(ToText(standing.highest));
    menu_.PlayerPlace->SetText(PlaceText(standing.place));
  }

  void WriteBreakdown(const VictoryPointsClass& points) {
    menu_.BuildingPoints->SetText(ToText(points.BuildingPoints));
    menu_.CityPoints->SetText(ToText(points.CitiesPoints));
    menu_.MonumentPoints->SetText(ToText(points.MonumentPoints));
    menu_.PotatoPoints->SetText(ToText(points.PotatoesPoints));
    menu_.TechPoints->SetText(ToText(points.TechnologyPoints));
    menu_.TilePoints->SetText(ToText(points.TilePoints));
    menu_.KilledTroopsPoints->SetText(ToText(points.killedTroopsPoints));
    menu_.VolcanoPoints->SetText(ToText(points.VolcanoPoints()));
  }

  VictoryInfo_Menu& menu_;
};

Node DominationCard(VictoryInfo_Menu& menu) {
  Node cities = EvenRow().Gap(4);
  for (const Factions faction : EnumValues<Factions>()) {
    if (!Extension_Methods::OriginalNonPlayerFactions(faction)) continue;
    cities.Add(Column(Icon("factions/" + EnumName(faction), 88),
                      Heading().FontSize(32).Into(menu.DominationVictoryCityAffirmationText[faction]))
                   .Name(EnumName(faction) + " City")
                   .Align(Alignment::Center)
                   .Gap(2));
  }
  return Card(Heading("Domination: hold a city of each faction").FontSize(36), Well(cities).Padding(12));
}

Node PointsCard(VictoryInfo_Menu& menu) {
  const auto sum = [](const char* icon, const char* name, Ref<Text>& text) { return StatRow(icon, name).Into(text); };
  return Card(
      Heading("Time: lead in points when the days run out").FontSize(36),
      EvenRow(
          Column(Caption("You").Left(), Heading().Left().Into(menu.PlayerPointsText)).Gap(0),
          Title().Into(menu.PlayerPlace),
          Column(Caption("Best of the rest").Right(), Heading().Right().Into(menu.NearestContenderPointsText)).Gap(0)),
      ProgressBar(Palette::kRusset).Into(menu.VictoryPointsSlider), Divider(),
      sum("icons/build", "Buildings", menu.BuildingPoints), sum("icons/city", "Cities", menu.CityPoints),
      sum("icons/temple", "Monuments", menu.MonumentPoints), sum("icons/potato", "Potatoes", menu.PotatoPoints),
      sum("icons/research", "Technology", menu.TechPoints), sum("icons/flag", "Provinces", menu.TilePoints),
      sum("icons/skull", "Troops defeated", menu.KilledTroopsPoints),
      sum("icons/volcano", "Volcano", menu.VolcanoPoints));
}

}  // namespace

Shared<IMenuManageVictoryInfo> VictoryInfo_Menu::CreateManager() { return MakeShared<MenuManager_VictoryInfo>(*this); }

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
