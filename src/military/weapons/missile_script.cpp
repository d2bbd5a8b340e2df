/*
 * Builds and ends the falling picture of a weapon. MissileTemplate sets up the body, the blast and
 * an animation whose event calls destroyMissile; startDeath then swaps the body for the blast and
 * later removes the whole object.
 */
#include "military/weapons/missile_script.h"
#include "core/api/audio_helper.h"
#include "military/ui/war_effects.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {

Routine Missile_Script::startDeath() {
  // Child 0 is the body, since MissileTemplate adds it first. It is only hidden, because the fall
  // still refers to it.
  object().Child(0).SetActive(false);
  spawnedBoom = Instantiate(bigBoom, object());
  Sounds().PlayWorldSound("explosion");
  co_await Seconds(5);
  object().Destroy();
}

Template MissileTemplate(WeaponryTypes type, float flightSeconds) {
  return [=](GameObject& object) {
    object.SetName(EnumName(type));
    SpriteRenderer& body = AddSprite(object, "Body", "missiles/" + EnumName(type));
    body.sortingLayer = SortingLayer::Effects;
    body.flipY = true;
    auto& missile = object.AddComponent<Missile_Script>();
    missile.bigBoom = BlastTemplate(type);
    // As t runs from 0 to 1 the height drops evenly: 9.8 at the start, 5.3 halfway, 0.8 on impact.
    const auto fall = [&body](float t) { body.object().SetLocalPosition({0, 0.8f + 9 * (1 - t)}); };
    fall(0);
    object.AddComponent<Animator>().AddState({.name = "Fall",
                                              .seconds = flightSeconds,
                                              .pose = fall,
                                              .events = {{1, [&missile] { missile.destroyMissile(); }}}});
  };
}

}  // namespace Kolvane
