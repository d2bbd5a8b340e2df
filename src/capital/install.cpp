/*
 * Builds the capital's part of the game scene: menus, their tiles on the HUD, and the systems
 * behind them. InstallCapital makes the leader's figure first, because both the sacrifice system
 * and the assassination views take its animator. Each helper then creates its own objects and
 * hands them to the system that works with them.
 */
#include "capital/install.h"

#include "capital/assassination_system.h"
#include "capital/clay_pot_system.h"
#include "capital/sacrifice_system.h"
#include "capital/ui/assassination_stage.h"
#include "capital/ui/clay_pot_views.h"
#include "capital/ui/counter_row.h"
#include "capital/ui/final_menus.h"
#include "capital/ui/leader_figure.h"
#include "capital/ui/overview_menu.h"
#include "capital/ui/sacrifice_menu.h"
#include "capital/ui/victory_info_menu.h"
#include "capital/ui/visitor_views.h"
#include "capital/victory_system.h"
#include "capital/visitor_system.h"
#include "core/api/hud.h"
#include "notifications/api/reminders.h"
#include "platform/animation/animator.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The slot serves twice, as the tile's place on the HUD and, through its enum name, as the text
// given to the button, so renaming a HudSlot value changes that text too.
void AddMenuTile(HudSlot slot, std::string icon, Reminders reminder, MenuBase& menu) {
  AddToHud(slot,
           TileButton(std::move(icon), EnumName(slot)).Add(ReminderBadge(reminder)).OnTap(menu, &MenuBase::EnableMenu));
}

void InstallSacrifice(GameObject& scene, Animator& leader) {
  auto& menu = AddObjectWith<SacrificeMenu>(scene);
  BuildSacrificePage(menu);
  AddMenuTile(HudSlot::Sacrifice, "icons/sacrifice", Reminders::Sacrifice, menu);
  auto& sacrifice = AddSystem<SacrificeSystemContainer>(scene);
  sacrifice.Sacrifice_Menu = menu;
  sacrifice.CharacterPotato = leader;
}

void InstallVictory(GameObject& scene) {
  auto& overview = AddObjectWith<Overview_Menu>(scene);
  BuildOverviewPage(overview);
  AddMenuTile(HudSlot::Overview, "icons/overview", Reminders::Overview, overview);
  auto& victory = AddSystem<VictorySystemContainer>(scene);
  // The info menu comes from the overview menu, which must therefore exist first, while the two
  // end menus are created here for the system.
  victory.victoryInfoMenu = overview.VictoryInfoMenu;
  victory.defeatMenu = AddObjectWith<Final_Defeat_Menu>(scene);
  victory.victoryMenu = AddObjectWith<Final_Victory_Menu>(scene);
  BuildDefeatPage(*victory.defeatMenu);
  BuildVictoryPage(*victory.victoryMenu);
}

// They stand under the top bar in this order.
void InstallCourt(GameObject& scene, Animator& leader) {
  BuildAssassinationViews(AddSystem<AssassinationSystemContainer>(scene), leader);
  BuildClayPotViews(AddSystem<ClayPotSystemContainer>(scene));
  auto& visitors = AddSystem<VisitorSystemContainer>(scene);
  // The exchanges go in before the views are built, so that BuildVisitorViews receives a system
  // that already holds them.
  visitors.AllVisitors = LoadVisitorExchanges();
  BuildVisitorViews(visitors);
}

}  // namespace

void InstallCapital(GameObject& scene) {
  Animator& leader = BuildLeaderFigure();
  BuildCounters(scene);
  InstallSacrifice(scene, leader);
  InstallVictory(scene);
  InstallCourt(scene, leader);
}

}  // namespace Kolvane
