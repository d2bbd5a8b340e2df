#pragma once

#include <string>
#include <vector>

#include "map/api/hex_coordinate.h"
#include "platform/scene/game_object.h"

// Small components for things on the map.
namespace Kolvane {

class Animator;
class SpriteRenderer;
enum class SortingLayer;

// The cell at which its object stands.
class CoordinatesComponent : public Component, public ICoordinate {
 public:
  void SetCoordinates(int cValue, int nValue);
  int returnC() const override { return c; }
  int returnN() const override { return n; }

  int c = 0;
  int n = 0;
};

// On the fog of one cell.
class FogFade_Component : public Component {
 public:
  // With `CheckForUnFog` a cell of the sea is recorded, so that it stays clear after a load.
  void FadeFog(bool CheckForUnFog);

 private:
  Routine Fade();

  RoutineHandle fading_;
};

// Draws lower things over higher ones: sets the order of its object's renderer from the target's height.
class IsometricObject : public Component {
 public:
  static int OrderAt(float y, int offset = 0);
  void Sort();

  Ref<GameObject> Target;  // its own object when empty
  int TargetOffset = 0;
  bool GamePlayStatic = true;  // sort once, and never again

 protected:
  void OnStart() override;

 private:
  void OnFrame() override { Sort(); }
};

// Gives its object's renderer a fixed place in the order of drawing.
class LayerProperties : public Component {
 public:
  LayerProperties(SortingLayer layer, int order) : SortingLayerName(layer), SortingOrder(order) {}

  SortingLayer SortingLayerName;
  int SortingOrder;

 protected:
  void OnCreate() override;
};

// Where a label on the map, its object moved to `place`, leaves all of it inside the window: the window's side would
// otherwise cut its text. Near a side it slides along.
Vec3 InsideTheWindow(GameObject& label, Vec3 place);

// Where a label on the map, its object moved to `place`, stands clear of `other`, a rectangle on the screen: it goes
// up, or sideways where that is shorter, but never down, where the figures of its province stand.
Vec3 StandAside(GameObject& label, Vec3 place, const Rect& other);

// Keeps a label on the map inside the window, from where it was put, and clear of the pins and of the labels that
// come before it: the taller first, as a board before a slim timer, and of two alike the one put higher on the map.
// Provinces lie so close that the board of one reaches up to the timer of the province above, and a label that the
// window's side pushes in can land on its neighbour's.
class KeepInsideTheWindow : public Component {
 public:
  // Where it was put, in the world.
  Vec2 Home() const;

 protected:
  void OnStart() override { home_ = object().localPosition(); }

 private:
  // It is moved only when it must be, so that a still map stays still. A place aside that is still clear is kept, so
  // that the label does not bob with a pin that bobs.
  void OnLateFrame() override;
  Vec3 PlaceFrom(Vec3 place, const Rect& shown, float perUnit);

  Vec3 home_;
  unsigned placedWith_ = 0;  // the gathering of the frame's list that it was last placed from, and where
  Vec3 placedAt_;
};

// Scales its object with the camera's zoom, so that it stays the same size on the screen.
class KeepScreenSize : public Component {
 public:
  float naturalZoom = 8;  // the camera size at which its scale is 1; a world widget's units are then the canvas's

 protected:
  void OnEnable() override { OnLateFrame(); }

 private:
  void OnLateFrame() override;
};

// Shows pictures in turn, in its object's sprite renderer or image.
class Sprite_Animator_Script : public Component {
 public:
  std::vector<std::string> AnimSpriteSet;
  float SecsPerFrame = 0.2f;
  bool UnscaledTime = false;

 protected:
  void OnEnable() override;
  void OnDisable() override { running_.Stop(); }

 private:
  Routine Animate();

  RoutineHandle running_;
};

class SpriteSwitcher : public Component {
 public:
  void SwitchToImage(int imageInt);

  Ref<SpriteRenderer> Renderer;
  std::vector<std::string> ImageSwitches;
};

// Removes its object, or another, some real seconds after it is shown, or on request.
class Destroy_Component : public Component {
 public:
  void destroyThis();
  // Brings back an OptionalDestroyObject that was only deactivated.
  void ReEnable();

  int secondsDelay = 0;  // 0 for never
  Ref<GameObject> OptionalDestroyObject;
  bool JustDisable = false;
  bool destroyOnDisable = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RemoveLater();
};

// Lets a click area take taps only after a while.
class EnableCollider2DInTime : public Component {
 public:
  float Seconds = 2;
  Ref<Component> TargetComponent;

 protected:
  void OnStart() override;

 private:
  Routine EnableLater();
};

class DisableAnimator : public Component {
 public:
  void disableAnimator();

  Ref<Animator> OptionalAnimator;  // its own object's when empty
};

// Bobs its object between the heights 0.5 and 3.
class Mover : public Component {
 public:
  float speed = 1;
  Vec3 MovingDirection{0, 1, 0};

 private:
  void OnFixedStep() override;
};

}  // namespace Kolvane
