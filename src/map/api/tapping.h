#pragma once

#include "core/api/service.h"
#include "platform/base/geometry.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class GameObject;
class Hex_Info;

// Decides what a tap on a province means.
class ITapSystem : public ISystemService {
 public:
  // `target` is a province's tile.
  virtual void TapTarget(GameObject& target) = 0;
  // The province tapped last, on which the ring's menus act.
  virtual Ref<Hex_Info> Target() const = 0;
  // Closes the ring and the province's information panel.
  virtual void TurnOffInfoMenu() = 0;
};

// What the ring covers of the screen while it is open on the province, and nothing while it is not. A board that the
// player must read over the province stands clear of it.
Rect RingArea(const Hex_Info& province);

// The harvest: taps on the player's capital and cities, paid in potatoes.
class ICapitalTap : public ISystemService {
 public:
  // `top` is the object of the province's topRenderer.
  virtual void TapCapital(GameObject& top) = 0;
};

}  // namespace Kolvane
