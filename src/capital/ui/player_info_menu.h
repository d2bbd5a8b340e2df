/*
 * Declares the Realm tab: a menu whose fields are the widgets that PlayerInfoTab binds and its
 * manager fills. The fields hold no figures of their own, so a new one needs both a row in the
 * layout and a line that writes it.
 */
#pragma once

#include "capital/ui/overview_menu.h"

namespace Kolvane {

class Node;
class PieGraph;
class Text;

class IMenuManagePlayerInfo : public IMenuManager {};

// The overview's tab of the player's figures.
class Player_Info_Menu final : public OverviewTab<IMenuManagePlayerInfo> {
 public:
  // The player's bonuses for one troop type.
  struct BonusTexts {
    Ref<Text> attack, health;
  };

  // The root of the tab's layout, switched on and off as the tab is chosen or left.
  Ref<GameObject> PlayerInfoSection;
  Ref<Text> infantry, ranged, artillery;
  BonusTexts infAttribute, rangeAttribute, artAttribute;
  Ref<Text> gen, survivors, dieRoll, looting, fryDecayChance, fryProbability, fryCost;
  Ref<PieGraph> loyaltyPie;
  Ref<Text> dev, freeDev, totalBuilders, devEfficiency;
  Ref<Text> totalAgents, playerHealth, assassChance, assassDevastation;
  Ref<Text> tappingPower, tapRequirements, extraPrestige, prestigeGain;
  Ref<Text> happiness, happyRegenCap, happyRegenRate;

 private:
  Shared<IMenuManagePlayerInfo> CreateManager() override;
};

Node PlayerInfoTab(Player_Info_Menu& menu);

}  // namespace Kolvane
