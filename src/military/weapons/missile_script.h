#pragma once

#include "military/api/weaponry_types.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

// A weapon on its way down. It is only a picture: the strike's effect keeps its own time.
class Missile_Script final : public Component {
 public:
  // Its animation calls this as it hits the ground.
  void destroyMissile() { StartRoutine(startDeath()); }

  Template bigBoom;
  Ref<GameObject> spawnedBoom;

 private:
  Routine startDeath();
};

// Falls onto its object's position.
Template MissileTemplate(WeaponryTypes type, float flightSeconds);

}  // namespace Kolvane
