/*
 * Adds the four systems to the scene first and the diplomacy and spy menus after them; the
 * diplomacy menu asks for its system each time it opens.
 */
#include "ai/install.h"

#include "ai/attacks/faction_attack_manager.h"
#include "ai/decisions/faction_decision_manager.h"
#include "ai/diplomacy/diplomacy_system.h"
#include "ai/espionage/espionage_system.h"
#include "ai/ui/diplomacy_menu.h"
#include "ai/ui/spy_menu.h"

namespace Kolvane {

void InstallAi(GameObject& scene) {
  AddSystem<FactionAISystemContainer>(scene);
  AddSystem<FactionAttackSystemContainer>(scene);
  AddSystem<DiplomaticActionContainer>(scene);
  AddSystem<IntatergenceSystemContainer>(scene);
  Diplomacy_Menu::AddTo(scene);
  IntatergenceMenu::AddTo(scene);
}

}  // namespace Kolvane
