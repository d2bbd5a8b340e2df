#pragma once

#include <string>

#include "military/api/army.h"

namespace Kolvane {

class GameObject;
class Military_Menu;

// The attack, siege, reinforcement, seize and defend menus, entered in the map's ring.
void InstallWarMenus(GameObject& scene);
// The full-screen menu with its three pages, and its button in the bottom bar.
Military_Menu& InstallMilitaryMenu(GameObject& scene);

// "icons/infantry"
std::string TroopIcon(TroopType type);

}  // namespace Kolvane
