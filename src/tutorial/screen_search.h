#pragma once

#include <string_view>
#include <vector>

#include "tutorial/ui/pointing_hand.h"

// What a tutorial needs to know of the other folders' screens, which it knows only by their objects' names.
namespace Kolvane {

class Widget;

// The first widget of that name on the topmost screen that shows one; null when none does. The tutorial's own screens
// do not count.
Widget* FindShownWidget(std::string_view name);

// What the player can read or tap on those screens and on the map: a text, or a control.
std::vector<KeepClear> ThingsInSight();

// Whether a tap on its middle would reach it or a control inside it, and would do something.
bool TakesTaps(Widget& widget);

// Whether a notification, a dialogue, a reward or the campaign's end is waiting for the player.
bool PopupIsOpen();

// Closes every menu and panel, and the ring.
void ReturnToMap();

}  // namespace Kolvane
