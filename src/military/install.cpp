/*
 * Ties the military interfaces to the classes that serve them and puts those systems into the game
 * scene. InstallMilitary adds one container for each system, then the menus, missiles, tactics and
 * relics, and last the champion spawner. The value store goes a separate way, through
 * InstallMilitaryServices, because it belongs to the app's services and not to a scene.
 */
#include "military/install.h"
#include "core/api/service_container.h"
#include "core/api/service_handler.h"
#include "military/api/player_targets.h"
#include "military/battles/battle_handler.h"
#include "military/battles/battle_outcome.h"
#include "military/battles/battle_setup.h"
#include "military/champions/champion_spawner.h"
#include "military/deep_fry.h"
#include "military/military_value_store.h"
#include "military/raids/raid_manager.h"
#include "military/raids/seize_handler.h"
#include "military/relics/relic_manager.h"
#include "military/sieges/siege_handler.h"
#include "military/tactics/tactic_script.h"
#include "military/training_manager.h"
#include "military/ui/military_menu.h"
#include "military/ui/screens.h"
#include "military/ui/war_effects.h"
#include "military/weapons/missile_manager.h"
#include "military/weapons/weaponry_manager.h"

namespace Kolvane {
namespace {

// These containers only pair an interface with its class. Other code asks for the interface, as
// DeepFryCheck does with IDeepFry, so a class can be swapped here without touching its callers.
class PlayerTargetsSystemContainer final : public SystemContainer<IPlayerTargets, PlayerTargetsSystem> {};
class BattleSetupSystemContainer final : public SystemContainer<IBattleSetup, BattleSetupSystem> {};
class BattleHandlerContainer final : public SystemContainer<IHandleBattles, BattleHandler> {};
class SiegeHandlerContainer final : public SystemContainer<ISiegeHandler, SiegeTimerFunctionality> {};
class RaidHandlerContainer final : public SystemContainer<IRaidHandler, RaidManager> {};
class SeizeSystemContainer final : public SystemContainer<ISeizeSuppliesSystem, SeizeHandler> {};
class TrainingSystemContainer final : public SystemContainer<IManageTraining, TrainingManager> {};
class DeepFrySystemContainer final : public SystemContainer<IDeepFry, DeepFryFunctionality> {};
class NuclearWeaponryConstructionContainer final
    : public SystemContainer<IManageNuclearWeaponry, Nuclear_Weaponry_Manager> {};

// Makes its system itself, because BattleOutcomeDeterminer is built with the win banner.
class BattleOutcomeSystemContainer final : public SystemContainer<IBattleOutcome> {
 public:
  Ref<GameObject> WinNotification;

 private:
  // WinNotification is read at the moment the system is made, so it has to be set before then.
  Shared<IBattleOutcome> CreateNewSystem() override { return MakeShared<BattleOutcomeDeterminer>(WinNotification); }
};

}  // namespace

void InstallMilitaryServices(ServiceHandler& app) { app.AddProcessor<MilitaryValueStore>(); }

void InstallMilitary(GameObject& scene) {
  AddSystem<PlayerTargetsSystemContainer>(scene);
  AddSystem<BattleSetupSystemContainer>(scene);
  // The banner is handed over through the container that AddSystem returns.
  AddSystem<BattleOutcomeSystemContainer>(scene).WinNotification = BuildWinBanner(scene);
  AddSystem<SiegeHandlerContainer>(scene);
  AddSystem<BattleHandlerContainer>(scene);
  AddSystem<RaidHandlerContainer>(scene);
  AddSystem<SeizeSystemContainer>(scene);
  AddSystem<TrainingSystemContainer>(scene);
  AddSystem<DeepFrySystemContainer>(scene);
  AddSystem<NuclearWeaponryConstructionContainer>(scene);
  InstallWarMenus(scene);
  // The menu is built first, since its result is an argument of InstallMissiles.
  InstallMissiles(scene, InstallMilitaryMenu(scene));
  InstallTactics(scene);
  InstallRelics(scene);
  StartUpObject(scene).AddComponent<ChampionSpawner>();
}

}  // namespace Kolvane
