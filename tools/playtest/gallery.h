#pragma once

#include <string>

#include "playtest/driver.h"
#include "playtest/registry.h"

namespace Kolvane {

// Brings a game that has not been launched to the state from which a screen is opened. It runs once for all the
// entries that name it, and each of them gets its own copy of the result.
using Setting = void (*)(Driver& game);

// No scene, and no services: for widgets shown on their own.
void EmptyStage(Driver& game);
void InMainMenu(Driver& game);

// One picture of `playtest gallery`; each folder's are in gallery/:
//   const Register<GalleryEntry> kSettings({"menu-settings", InMainMenu, [](Driver& game) { game.Tap("Settings"); }});
// The screen is given a second to settle. Its layout is checked on the tallest and the widest canvas too.
struct GalleryEntry {
  std::string name;  // of its file, and beginning with its folder's
  Setting setting;
  std::function<void(Driver& game)> show;
};

}  // namespace Kolvane
