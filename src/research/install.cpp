/*
 * Creates the research system and its menu, then hands the system the widgets it works on.
 * BuildWidgets has to come before the copies of the info panel and the trees, since they are taken
 * from the menu. The HUD tile opens the menu.
 */
#include "research/install.h"

#include "core/api/hud.h"
#include "notifications/api/reminders.h"
#include "research/research_master.h"
#include "research/ui/research_menu.h"
#include "research/ui/unlock_pop_up.h"
#include "theme/theme.h"

namespace Kolvane {

void InstallResearch(GameObject& scene) {
  auto& system = AddSystem<ResearchSystemContainer>(scene);
  auto& menu = AddObjectWith<Research_Menu>(scene);
  menu.BuildWidgets();
  system.InfoPanel = menu.infoPanel;
  system.trees = menu.trees;
  system.UnlockResearch = UnlockingResearchUIComponent::BuildUnder(system.object());
  AddToHud(HudSlot::Research, TileButton("icons/research", "Research")
                                  .Add(ReminderBadge(Reminders::Research))
                                  .OnTap(menu, &Research_Menu::EnableMenu));
}

}  // namespace Kolvane
