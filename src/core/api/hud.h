#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enums.h"
#include "platform/base/geometry.h"
#include "platform/scene/ref.h"

// The game screen's frame, into which each folder puts its own counters and buttons. All of it is inactive while a
// full-screen menu is open, so what must go on meanwhile lives on another object.
namespace Kolvane {

class GameObject;
class Node;

// clang-format off
KOLVANE_ENUM(HudSlot,
  Leader, Potatoes, Clock, Settings, Lives, Happiness, Builders, Development, Spies,
  Court, Alerts, MapViews, Tools,
  Military, Research, Factions, Sacrifice, Overview);
// clang-format on

// The top bar:    Leader (a disc of 176), then Potatoes and Clock (pills) and Settings (an IconButton) over the five
//                 small pills from Lives to Spies.
// Over the map:   Court is a row under the top bar, from the left, for visitors and the clay pot. Alerts is a column
//                 down the right edge. MapViews is a column in the bottom left corner, Tools one in the bottom right.
// The bottom bar: a TileButton each, from Military to Overview.
// The slots over the map take any number of nodes; the others one, which fills them.
Ref<GameObject> AddToHud(HudSlot slot, const Node& node);
GameObject& HudSlotObject(HudSlot slot);
// The whole screen, named "Main UI", for what fits no slot.
GameObject& MainInterface();
// Where the map shows between the top and the bottom bars, on the screen.
Rect MapBetweenBars();

// A line over everything that goes by itself. It works in any scene.
void ShowToast(const std::string& text);
// The answer to a tap that is refused for a reason the player should know: the toast says why, with the deny sound.
void RefuseWithToast(const std::string& why);
// Says in a toast that the files, which are there, cannot be read, and that the game neither needs nor saves over them;
// `then` follows, when it is not empty.
void TellCannotBeRead(const std::vector<std::string>& names, std::string_view then = {});

}  // namespace Kolvane
