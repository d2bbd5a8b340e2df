/*
 * Keeps references that the screens share and turns button handlers into calls on the systems
 * behind them. The handlers of TopPanel_Singleton look up the assassination or visitor system at
 * the moment of the tap, so they store no system and only need the service to exist by then. The
 * other two singletons hold menus and scene objects that have to be assigned from outside before
 * use.
 */
#pragma once

#include "capital/api/assassination.h"
#include "capital/visitor_exchange.h"
#include "core/api/singleton.h"
#include "factions/api/scene_object_dictionaries.h"

// The earlier holders of the screens' widgets and button handlers.
namespace Kolvane {

class Overview_Menu;
class Player_Info_Menu;
class Player_Modifier_Menu;
class VictoryInfo_Menu;

class Factions_Singleton final : public Singleton<Factions_Singleton> {
 public:
  void InitializeIndependentClasses() override {}
  // Follows objectToPutInto without a check, so the menu has to be assigned and the dictionary
  // filled before this call.
  void PutFactionGOIntoObject() { objectToPutInto->factionLeaderObjects = factionLeaderObjects; }

  FactionSceneObjectDictionary factionLeaderObjects;
  Ref<LeaderFigureHolder> objectToPutInto;  // the alignment menu
};

class Info_Singleton final : public Singleton<Info_Singleton> {
 public:
  void InitializeIndependentClasses() override {}

  Ref<Overview_Menu> OverviewMenu;
  Ref<Player_Info_Menu> PlayerInfoMenu;
  Ref<Player_Modifier_Menu> PlayerModifierMenu;
  Ref<VictoryInfo_Menu> VictoryInfoMenu;
  Template effectObj;
};

class TopPanel_Singleton final : public Singleton<TopPanel_Singleton> {
 public:
  void InitializeIndependentClasses() override {}

  void TapForAssassination() { GetSystem<IManageAssassinationAttempt>().CountTap(); }
  void StartAssassinationNoCooldown() {
    // No cooldown is looked at here: the drawn taps go straight into the attempt, and another call
    // draws anew.
    GetSystem<IManageAssassinationAttempt>().AssassinationAttempt(DrawAssassinationTaps());
  }
  void AcceptVisitorDeal() { GetSystem<IManageVisitors>().AcceptVisitorRequest(); }
  void DenyVisitorDeal() { GetSystem<IManageVisitors>().DenyVisitorRequest(); }
  void TapVisitor() { GetSystem<IManageVisitors>().TapVisitor(); }

  std::vector<VisitorExchange> AllVisitors;
  VisitorPotatoRigDictionary VisitorRigs;
};

}  // namespace Kolvane
