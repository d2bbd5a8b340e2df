/*
 * Assembles the faction part of the game: menus first, then the containers that create the
 * services, and the miscellaneous checks in a separate call. The menus lead because the alignment
 * and rivalry containers are handed pages of the factions menu. Each container is added and then
 * given its fields in the same statement.
 */
#include "factions/install.h"

#include "core/api/service_handler.h"
#include "factions/big_spuder.h"
#include "factions/faction_modifier_manager.h"
#include "factions/happiness_effects.h"
#include "factions/misc_checks.h"
#include "factions/player_alignment.h"
#include "factions/player_rivalry.h"
#include "factions/policy_catalogue.h"
#include "factions/policy_handler.h"
#include "factions/rebel_manager.h"
#include "factions/ui/big_spuder_menu.h"
#include "factions/ui/factions_menu.h"
#include "factions/ui/happiness_menu.h"
#include "factions/ui/policy_menu.h"
#include "factions/ui/rebellion_panel.h"

namespace Kolvane {

void InstallFactionServices(ServiceHandler& app) { app.AddProcessor<ActivePolicyCache>(); }

void InstallFactions(GameObject& scene) {
  const Factions_Menu& menu = Factions_Menu::AddTo(scene);
  // The inner call runs first, since the happiness menu takes the Big Spuder menu as an argument.
  Happiness_Menu::AddTo(scene, Big_Spuder_Menu::AddTo(scene));
  RebellionPanel::AddTo(scene);
  Policy_Menu::AddTo(scene);

  AddSystem<FactionModifierSystemContainer>(scene);
  AddSystem<PlayerAlignmentSystemContainer>(scene).AlignmentMenu = menu.PlayerAlignmentMenu;
  AddSystem<PlayerRivalrySystemContainer>(scene).RivalMenu = menu.PlayerRivalryMenu;
  AddSystem<HappinessEffectContainer>(scene);
  AddSystem<BigSpuderSystemContainer>(scene);
  // The function itself is stored here and not called, so the figure is built when the container's
  // side asks for it.
  AddSystem<RebelSystemContainer>(scene).RebellionVisualizer = BuildRebellionFigure;
  AddSystem<PolicySystemContainer>(scene);
  AddSystem<FactionPolicySystemContainer>(scene);
}

void InstallMiscChecks(GameObject& scene) {
  // The order counts, as the checks are started one after another from this list. The automatic
  // save stands last.
  AddSystem<MiscCheckSystemContainer>(scene).MiscellaneousChecks = {
      MakeShared<MiscAchievementCheck>(),       MakeShared<RevoltCheck>(),
      MakeShared<DailyFactionModifierCheck>(),  MakeShared<SaltinessTotalCheck>(),
      MakeShared<AIPotomicBombCheck>(),         MakeShared<MiscSenseWeaknessEventCheck>(),
      MakeShared<RepeatableEventsOne>(),        MakeShared<HappinessBalanceEventChecks>(),
      MakeShared<MiscBuildingInbalanceCheck>(), MakeShared<RepeatableEventsTwo>(),
      MakeShared<MiscAutoSaveCheck>(),
  };
}

}  // namespace Kolvane
