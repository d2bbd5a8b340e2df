/*
 * Builds the page on which a custom campaign is set up, and turns each row's number into a field
 * of one options object. A row calls a setter through the menu's manager, which stores the value,
 * scaled where the row is in percent. Each frame the menu's UpdateEvent makes the manager write
 * out the prestige multiplier that the options give. "Begin" first hands the options to
 * DataTransferSingleton and then starts the campaign.
 */
#include "menu/road/custom_game_menu.h"

#include "core/api/row_input_int.h"
#include "core/api/service_container.h"
#include "menu/api/data_transfer.h"
#include "menu/api/saved_campaign_warning.h"
#include "menu/api/world_menu.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Turns a percentage into a factor: 25 becomes 0.25. The cast comes before the division, as
// dividing two ints would give 0 for everything below 100.
float Fraction(int percent) { return static_cast<float>(percent) / 100; }

class CustomGameMenuManager final : public ICustomGameMenuManager {
 public:
  // The multiplier is asked for anew every frame, so no setter has to refresh the text after
  // changing an option that counts towards it.
  explicit CustomGameMenuManager(CustomGameMenu& menu) : menu_(menu) {
    menu.UpdateEvent.Connect(*this, [this] {
      menu_.prestigeText->SetText(Format("Prestige Multiplier: x{0:0.00}", GMOptns->prestigeGain()));
    });
  }

  void MenuEnable() override { menu_.menuPanel->SetActive(true); }
  void MenuDisable() override { menu_.menuPanel->SetActive(false); }

  // Stores the options and hides the page, but starts nothing: the caller has to begin the
  // campaign afterwards.
  void Continue() override {
    DataTransferSingleton::Instance->customGameModeOptions = GMOptns;
    MenuDisable();
  }

  void SetTimeVictory(int value) override { GMOptns->TimeVictory = value; }
  void SetCityGenCount(int value) override { GMOptns->cityGenerationCount = value; }
  void SetMonumentProbability(int value) override { GMOptns->monumentProbability = value; }
  // A plain amount, not a percentage: 11 is stored as 11.0.
  void SetBaseBlightGain(int value) override { GMOptns->baseBlightGain = static_cast<float>(value); }
  // Dividing by 100.0 keeps the fraction, so a row at 25 stores 0.25.
  void SetSacrificeMultiplier(int value) override { GMOptns->sacrificeMultiplier = value / 100.0; }
  void SetFactionSaltGain(int value) override { GMOptns->factionSaltGain = value; }
  void SetRebellionSizeMod(int value) override { GMOptns->rebellionSizeModifier = Fraction(value); }
  void SetEnemyAPMod(int value) override { GMOptns->enemyAPModifier = Fraction(value); }
  void SetEnemyHPMod(int value) override { GMOptns->enemyHPModifier = Fraction(value); }
  void SetMaxTroopsBonus(int value) override { GMOptns->enemyMaxTroopsBonus = value; }
  void SetEnemyStartingTroopsBonus(int value) override { GMOptns->enemyStartingTroopsModifier = Fraction(value); }
  void SetBonusColonizers(int value) override { GMOptns->enemyBonusColonizers = value; }
  void SetBonusBuilders(int value) override { GMOptns->enemyBonusBuilders = value; }
  void SetEnemyStartingPotatoes(int value) override { GMOptns->enemyStartingPotatoes = value; }
  void SetEnemyPotatoGainMod(int value) override { GMOptns->enemyBonusPotatoGainModifier = value / 100.0; }
  void SetEnemyTrainAmount(int value) override { GMOptns->enemyTrainAmount = value; }
  void SetAttackRussetDesire(int value) override { GMOptns->enemyAttackRussetsAmount = value; }
  void SetBlightedFactionDifficultyMod(int value) override {
    GMOptns->blightedFactionDifficultyModifier = Fraction(value);
  }

 private:
  // Held by reference, so the menu must outlive its manager.
  CustomGameMenu& menu_;
  // One object takes the values of all the rows and is the one that Continue() hands on.
  Shared<GameModeCustomizationOptions> GMOptns = MakeShared<GameModeCustomizationOptions>();
};

// A row sends its value when it is first shown, so each starts at its option's default. With fewer than six cities
// nobody could win by domination.
std::vector<Node> OptionRows(CustomGameMenu& menu) {
  using Setters = ICustomGameMenuManager;
  // Marks a row as showing a percentage. It has to agree with the setter: the rows that carry it
  // go to setters that divide by 100, and the others to setters that keep the number as it is.
  constexpr bool kPercent = true;
  // Ties a label to a setter of the interface, and the call through the member pointer is virtual,
  // so it reaches the manager's override. The manager is looked up at each change instead of being
  // held by the row. The menu is captured by reference and must live as long as the rows do.
  const auto row = [&menu](const char* label, void (Setters::*set)(int), const NumberRowOptions& options) {
    return NumberRow(label, options, [&menu, set](int value) { (menu.Manager().*set)(value); });
  };
  // The numbers of a row are its start, lowest value, highest value and step: "Rival cities"
  // starts at 8 and goes from 6 to 14 by ones. "Starting troops" goes from 25 to 1000 percent,
  // which its setter stores as 0.25 to 10.
  return {
      Heading("The World").Tint(Palette::kRusset).Margin(0, 16, 0, 0),
      row("Days (-1 for no limit)", &Setters::SetTimeVictory, {90, -1, 500, 5}),
      row("Rival cities", &Setters::SetCityGenCount, {8, 6, 14, 1}),
      row("Landmarks per 1000 provinces", &Setters::SetMonumentProbability, {8, 0, 50, 1}),
      row("Blight gain", &Setters::SetBaseBlightGain, {11, 0, 50, 1}),
      row("Extra sacrifice", &Setters::SetSacrificeMultiplier, {0, 0, 500, 25, kPercent}),
      row("Daily saltiness", &Setters::SetFactionSaltGain, {-1, -5, 5, 1}),
      row("Extra rebellion size", &Setters::SetRebellionSizeMod, {100, 0, 500, 25, kPercent}),
      Heading("Rival Armies").Tint(Palette::kRusset).Margin(0, 16, 0, 0),
      row("Attack bonus", &Setters::SetEnemyAPMod, {100, 0, 500, 10, kPercent}),
      row("Health bonus", &Setters::SetEnemyHPMod, {100, 0, 500, 10, kPercent}),
      row("Extra troop limit", &Setters::SetMaxTroopsBonus, {0, 0, 5000, 50}),
      row("Starting troops", &Setters::SetEnemyStartingTroopsBonus, {100, 25, 1000, 25, kPercent}),
      Heading("Rival Realms").Tint(Palette::kRusset).Margin(0, 16, 0, 0),
      row("Extra colonists", &Setters::SetBonusColonizers, {0, -1, 5, 1}),
      row("Extra builders", &Setters::SetBonusBuilders, {0, 0, 5, 1}),
      row("Starting potatoes", &Setters::SetEnemyStartingPotatoes, {1000, 0, 50000, 500}),
      row("Potato income", &Setters::SetEnemyPotatoGainMod, {100, 0, 1000, 25, kPercent}),
      row("Extra troops trained", &Setters::SetEnemyTrainAmount, {0, 0, 500, 25}),
      row("Wish to attack you", &Setters::SetAttackRussetDesire, {0, 0, 50, 5}),
      row("Blighted strength", &Setters::SetBlightedFactionDifficultyMod, {200, 50, 1000, 50, kPercent}),
  };
}

}  // namespace

Shared<ICustomGameMenuManager> CustomGameMenu::CreateManager() { return MakeShared<CustomGameMenuManager>(*this); }

CustomGameMenu& InstallCustomGameMenu(GameObject& scene, IWorldMenu& world) {
  auto& menu = AddObjectWith<CustomGameMenu>(scene);
  // The options must be handed over before NewGame() is called, or the campaign would begin
  // without the player's settings.
  const auto begin = [&menu, &world] {
    menu.Continue();
    world.NewGame();
  };
  // Building the page fills prestigeText and menuPanel, through which the manager writes the
  // multiplier and shows or hides the page. It starts hidden, until MenuEnable() is called.
  Page("Custom Campaign", Scroll(OptionRows(menu)).Padding(0, 0, 24, 0),
       Well(Heading().Into(menu.prestigeText), Caption("For bragging only: a custom campaign pays x0.1.")).Gap(4),
       SavedCampaignWarning(), PrimaryButton("Begin", "icons/play").OnTap(begin).Silent())
      .OnClose(menu, &CustomGameMenu::DisableMenu)
      .Into(menu.menuPanel)
      .Hidden()
      .Build(menu);
  return menu;
}

}  // namespace Kolvane
