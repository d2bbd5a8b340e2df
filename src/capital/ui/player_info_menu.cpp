/*
 * Lays out the Realm tab and fills it with the player's figures. PlayerInfoTab builds the cards
 * and binds each value's widget to a field of the menu; later MenuEnable shows the section and
 * four Write functions copy the campaign's data into those fields. The data flows one way, from
 * the game's data objects to text, and nothing here changes the campaign. The layout has to be
 * built before the tab is first enabled, because the Write functions use the bound widgets without
 * checking them.
 */
#include "capital/ui/player_info_menu.h"

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/happiness_data.h"
#include "core/api/processors.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "theme/pie_graph.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Extension_Methods::percentageDescription;

// Attack and health go through the same formatting for all three troop types, so their columns can
// be compared: the unit is simply added after the percentage, as AP or HP.
void WriteBonuses(const Player_Info_Menu::BonusTexts& texts, double attack, double health) {
  texts.attack->SetText(percentageDescription(attack) + " AP");
  texts.health->SetText(percentageDescription(health) + " HP");
}

void WriteMilitary(Player_Info_Menu& menu) {
  // The army is dereferenced unchecked, so the capital's province must have one whenever the tab
  // is enabled. Troop counts come from this garrison, while the bonuses below belong to the whole
  // faction.
  const ArmyClass& garrison = *CapitalProvince().army();
  const FactionData& russets = FactionOf(Factions::Russet);
  menu.infantry->SetText(ToText(garrison.inf));
  menu.ranged->SetText(ToText(garrison.ranged));
  menu.artillery->SetText(ToText(garrison.art));
  WriteBonuses(menu.infAttribute, russets.infAP, russets.infHP);
  WriteBonuses(menu.rangeAttribute, russets.rangeAP, russets.rangeHP);
  WriteBonuses(menu.artAttribute, russets.artAP, russets.artHP);
  menu.gen->SetText(ToText(garrison.Gen));
  menu.survivors->SetText(percentageDescription(russets.survivors));
  menu.dieRoll->SetText(Extension_Methods::tokenDescription(russets.dieBonus));

  const MilitaryData& military = GetData<MilitaryData>();
  menu.looting->SetText(ToText(military.looting));
  // The data holds the chance that no fry is lost, and the row shows the chance of decay, so the
  // number is turned round: a stored 70 is shown as "30%".
  menu.fryDecayChance->SetText(Format("{0}%", 100 - military.nofryLossChance));
  menu.fryCost->SetText(ToText(military.fryTatoCost));
  menu.fryProbability->SetText(Format("{0}%", military.fryProbability));
}

void WriteLand(Player_Info_Menu& menu) {
  // The Russets are counted too, because LoyaltyPie gives them a slice of their own. The counts
  // carry no faction names, so they must come in the same order as the colours and names there.
  const std::vector<int> loyalties =
      GetProcessor<ICountLoyalty>().loyaltyCheck(LandOf(Factions::Russet), /*ExcludeRussets=*/false);
  menu.loyaltyPie->MakeGraph({loyalties.begin(), loyalties.end()});

  const BuildingData& building = GetData<BuildingData>();
  menu.dev->SetText(DevelopmentText(building.development));
  menu.freeDev->SetText(DevelopmentText(building.FreeDevelopmentLeft()));
  menu.totalBuilders->SetText(ToText(building.buildersTotal));
  menu.devEfficiency->SetText(percentageDescription(building.devReduction));
}

void WriteEspionage(Player_Info_Menu& menu) {
  const IntatergenceData& espionage = GetData<IntatergenceData>();
  menu.totalAgents->SetText(ToText(espionage.spyTatoMax));
  // Both numbers are held as percentages already and get only a sign: 40 becomes "40%". Passing
  // them through percentageDescription would mix two ways of storing a share.
  menu.assassChance->SetText(Format("{0}%", espionage.assassinationChance));
  menu.assassDevastation->SetText(Format("{0}%", espionage.assassinationDevastation));
}

void WriteCourt(Player_Info_Menu& menu) {
  const WorldData& world = GetData<WorldData>();
  menu.playerHealth->SetText(ToText(world.playerHealth));
  // The product is taken before it is made whole. With a multiplier of 1.5 and a reward of 3,
  // ToInt receives 4.5; converting the multiplier first would lose its half before it counted.
  menu.tappingPower->SetText(ToText(ToInt(world.tapMultiplier * world.tapReward)));
  menu.tapRequirements->SetText(ToText(world.tapQuota));
  // The names cross here: the extraPrestige widget shows localPrestige, while the data's
  // extraPrestigeGain goes to the prestigeGain widget.
  menu.extraPrestige->SetText(ToText(world.localPrestige));
  menu.prestigeGain->SetText(percentageDescription(world.extraPrestigeGain));

  const HappinessData& mood = GetData<HappinessData>();
  menu.happiness->SetText(ToText(mood.happiness));
  menu.happyRegenCap->SetText(ToText(mood.happinessRegenLimit));
  menu.happyRegenRate->SetText(ToText(mood.happinessRegenValue));
}

// The figures are written only when the tab is enabled, so they stand still while it is open, even
// if the campaign's data changes. Choosing the tab again, or reopening the page, brings them up to
// date.
class MenuManager_PlayerInfo final : public IMenuManagePlayerInfo {
 public:
  explicit MenuManager_PlayerInfo(Player_Info_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.PlayerInfoSection->SetActive(true);
    RefreshInfo(menu_);
  }
  void MenuDisable() override { menu_.PlayerInfoSection->SetActive(false); }

  static void RefreshInfo(Player_Info_Menu& PMenu) {
    WriteMilitary(PMenu);
    WriteLand(PMenu);
    WriteEspionage(PMenu);
    WriteCourt(PMenu);
  }

 private:
  Player_Info_Menu& menu_;
};

// Binds one column to the menu's fields. The count and texts are taken by reference so that Into
// fills the fields themselves, which WriteMilitary later uses. The captions start empty and are
// named after the troop, such as "Infantry AP", to tell them apart.
Node TroopColumn(const std::string& name, std::string icon, Ref<Text>& count, Player_Info_Menu::BonusTexts& texts) {
  return Inset(Caption(name), Cost(std::move(icon)).Into(count), Caption().Name(name + " AP").Into(texts.attack),
               Caption().Name(name + " HP").Into(texts.health))
      .Padding(8, 16)
      .Gap(4);
}

Node MilitaryCard(Player_Info_Menu& menu) {
  return Card(
      Heading("Capital Garrison"),
      EvenRow(TroopColumn("Infantry", "icons/infantry", menu.infantry, menu.infAttribute),
              TroopColumn("Ranged", "icons/ranged", menu.ranged, menu.rangeAttribute),
              TroopColumn("Artillery", "icons/artillery", menu.artillery, menu.artAttribute))
          .Gap(12),
      StatRow("icons/helmet", "Generation").Into(menu.gen), StatRow("icons/bandage", "Survivors").Into(menu.survivors),
      StatRow("icons/die_5", "Die roll bonus").Into(menu.dieRoll), StatRow("icons/loot", "Looting").Into(menu.looting),
      Divider(), StatRow("icons/fry", "Frying chance").Into(menu.fryProbability),
      StatRow("icons/potato", "Frying cost").Into(menu.fryCost),
      StatRow("icons/hourglass", "Frying decay chance").Into(menu.fryDecayChance));
}

// Colours and names are pushed in pairs, and a faction that is skipped is left out of both, so one
// index means the same faction in each. Changing the filter or the order here also changes which
// slice a count from WriteLand lands in.
Node LoyaltyPie() {
  std::vector<Color> colors;
  std::vector<std::string> names;
  for (const Factions faction : EnumValues<Factions>()) {
    if (!Extension_Methods::OriginalFactions(faction)) continue;
    colors.push_back(faction == Factions::Russet ? kPlayersChartColor : ColorOfFaction(faction));
    names.push_back(NameOfFaction(faction));
  }
  return PieChart(colors, names, 280);
}

}  // namespace

Shared<IMenuManagePlayerInfo> Player_Info_Menu::CreateManager() { return MakeShared<MenuManager_PlayerInfo>(*this); }

// The whole scroll is bound as the section, so switching that one object hides or shows every
// card. A row's card does not tell which function fills it: "Lives" stands among the agents'
// figures but is written by WriteCourt.
Node PlayerInfoTab(Player_Info_Menu& menu) {
  return Scroll(
             MilitaryCard(menu), Card(Heading("Provinces by Loyalty"), LoyaltyPie().Into(menu.loyaltyPie)),
             Card(Heading("Building"), StatRow("icons/city", "Development").Into(menu.dev),
                  StatRow("icons/development", "Free development").Into(menu.freeDev),
                  StatRow("icons/builder", "Builders").Into(menu.totalBuilders),
                  StatRow("icons/gear", "Development efficiency").Into(menu.devEfficiency)),
             Card(Heading("Intatergence"), StatRow("icons/spy", "Agents").Into(menu.totalAgents),
                  StatRow("icons/heart", "Lives").Into(menu.playerHealth),
                  StatRow("icons/dagger", "Our assassins' chance").Into(menu.assassChance),
                  StatRow("icons/skull", "Our assassins' devastation").Into(menu.assassDevastation)),
             Card(Heading("Harvest and Prestige"), StatRow("icons/potatoes", "Tapping power").Into(menu.tappingPower),
                  StatRow("icons/tap", "Taps per harvest").Into(menu.tapRequirements),
                  StatRow("icons/prestige", "Extra prestige").Into(menu.extraPrestige),
                  StatRow("icons/chart", "Prestige gain").Into(menu.prestigeGain)),
             Card(Heading("Happiness"), StatRow("icons/happiness_3", "Now").Into(menu.happiness),
                  StatRow("icons/scales", "Recovers up to").Into(menu.happyRegenCap),
                  StatRow("icons/sprout", "Recovery rate").Into(menu.happyRegenRate)))
      .Name("Realm Tab")
      .Into(menu.PlayerInfoSection);
}

}  // namespace Kolvane
