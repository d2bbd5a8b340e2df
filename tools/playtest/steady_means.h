#pragma once

#include "platform/scene/ref.h"

// What the moves of the steady player share. They work the map through its ring and its menus, which refuse them what
// they would refuse a finger, but within one frame, so that nothing pops up halfway through.
namespace Kolvane {

class Hex_Info;

enum class RingButton { Attack, Build, Spy };

// Taps the province and then that button of its ring. False when the ring does not offer it.
bool PressOnRing(Hex_Info& province, RingButton button);

// False when no spy is free, or the menu does not offer that mission there.
bool SendSpy(int mission, Hex_Info& province);

// What is left after the next three sacrifices.
int SparePotatoes();

}  // namespace Kolvane
