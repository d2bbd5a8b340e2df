#pragma once

#include "capital/ui/overview_menu.h"
#include "factions/api/factions.h"
#include "factions/api/scene_object_dictionaries.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

class Node;
class Slider;
class Text;

class IMenuManageVictoryInfo : public IMenuManager, public IUpdateable<> {};

// The overview's tab that tells how near each kind of victory is.
class VictoryInfo_Menu final : public OverviewTab<IMenuManageVictoryInfo> {
 public:
  Ref<GameObject> victorySection;
  Ref<Text> GameModeText, GameDifficultyText;
  FactionTextDictionary DominationVictoryCityAffirmationText;
  Ref<Text> EconomicVictoryText, TimeVictoryText;
  Ref<Slider> VictoryPointsSlider;  // the player's share fills it, and its track is the nearest contender's
  Ref<Text> PlayerPointsText, NearestContenderPointsText, PlayerPlace;
  Ref<Text> BuildingPoints, CityPoints, MonumentPoints, PotatoPoints, TechPoints, TilePoints, KilledTroopsPoints,
      VolcanoPoints;

 private:
  Shared<IMenuManageVictoryInfo> CreateManager() override;
};

Node VictoryInfoTab(VictoryInfo_Menu& menu);

}  // namespace Kolvane
