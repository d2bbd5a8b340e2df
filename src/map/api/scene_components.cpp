#include "map/api/scene_components.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "map/api/map_list.h"
#include "map/api/obstacle_grid.h"
#include "map/ui/popup_order.h"
#include "platform/animation/animator.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/kept_screen_rects.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {

void CoordinatesComponent::SetCoordinates(int cValue, int nValue) {
  c = cValue;
  n = nValue;
}

void FogFade_Component::FadeFog(bool CheckForUnFog) {
  if (object().activeInHierarchy() && !fading_.IsRunning()) fading_ = StartRoutine(Fade());
  const CoordinatesComponent& cell = *object().GetComponent<CoordinatesComponent>();
  if (CheckForUnFog && !GetSystem<IMapList>().ReturnCoordObject(cell)) {
    GetData<MapData>().ExtraUnfoggedCoordinates.push_back(Extension_Methods::ReturnHexCoordinateForm(cell));
  }
}

Routine FogFade_Component::Fade() {
  const Ref<SpriteRenderer> cloud = object().GetComponent<SpriteRenderer>();
  while (cloud->tint.a > 0.05f) {
    cloud->tint.a -= 0.015f;
    co_await EndOfFrame();
  }
  cloud->tint.a = 1;  // in case the cell is covered again
  object().SetActive(false);
}

int IsometricObject::OrderAt(float y, int offset) { return offset - ToInt(y * 100); }

void IsometricObject::Sort() {
  const float y = (Target ? *Target : object()).position().y;
  object().GetComponent<Sorted>()->sortingOrder = OrderAt(y, TargetOffset);
}

void IsometricObject::OnStart() {
  Sort();
  if (GamePlayStatic) SetEnabled(false);
}

void LayerProperties::OnCreate() {
  Sorted& sorted = *object().GetComponent<Sorted>();
  sorted.sortingLayer = SortingLayerName;
  sorted.sortingOrder = SortingOrder;
}

void Sprite_Animator_Script::OnEnable() {
  if (object().GetComponent<SpriteRenderer>() || object().GetComponent<Image>()) {
    running_ = StartRoutine(Animate());
  } else {
    Log::Warning("{0} has no image or sprite renderer and will not animate.", object().name());
  }
}

Routine Sprite_Animator_Script::Animate() {
  const Ref<SpriteRenderer> sprite = object().GetComponent<SpriteRenderer>();
  const Ref<Image> image = object().GetComponent<Image>();
  for (int frame = 0; !AnimSpriteSet.empty(); ++frame) {
    frame %= Count(AnimSpriteSet);
    sprite ? sprite->SetPicture(AnimSpriteSet[frame]) : image->SetPicture(AnimSpriteSet[frame]);
    const Wait wait = UnscaledTime ? RealSeconds(SecsPerFrame) : Seconds(SecsPerFrame);
    co_await wait;
  }
}

void SpriteSwitcher::SwitchToImage(int imageInt) {
  if (imageInt >= 0 && imageInt < Count(ImageSwitches)) {
    Renderer->SetPicture(ImageSwitches[imageInt]);
  } else {
    Log::Warning(
        "This image switcher on {0} cannot switch to {1} for the sprite renderer on {2} because it is out of bounds.",
        object().name(), imageInt, Renderer->object().name());
  }
}

void Destroy_Component::destroyThis() {
  GameObject& target = OptionalDestroyObject ? *OptionalDestroyObject : object();
  JustDisable ? target.SetActive(false) : target.Destroy();
}

void Destroy_Component::ReEnable() {
  if (JustDisable) SetActive(OptionalDestroyObject, true);
}

void Destroy_Component::OnEnable() {
  if (secondsDelay > 0) StartRoutine(RemoveLater());
}

void Destroy_Component::OnDisable() {
  if (destroyOnDisable) destroyThis();
}

Routine Destroy_Component::RemoveLater() {
  co_await RealSeconds(static_cast<float>(secondsDelay));
  destroyThis();
}

void EnableCollider2DInTime::OnStart() { StartRoutine(EnableLater()); }

Routine EnableCollider2DInTime::EnableLater() {
  co_await Kolvane::Seconds(Seconds);
  TargetComponent->SetEnabled(true);
}

void DisableAnimator::disableAnimator() {
  if (!OptionalAnimator) OptionalAnimator = object().GetComponent<Animator>();
  OptionalAnimator->SetEnabled(false);
}

void Mover::OnFixedStep() {
  object().SetPosition(object().position() + MovingDirection * (speed * Time::kFixedStep));
  if (object().position().y > 3) MovingDirection = {0, -1, 0};
  if (object().position().y < 0.5f) MovingDirection = {0, 1, 0};
}

void KeepScreenSize::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (camera) object().SetLocalScale(camera->orthographicSize / naturalZoom);
}

namespace {

constexpr float kLabelGap = 12;

// On the screen's canvas, for each unit of the label's own place.
float PerUnit(GameObject& label) {
  const Ref<WorldCanvas> canvas = label.GetComponent<WorldCanvas>();
  return canvas ? Length(canvas->ToScreen().xAxis) * canvas->unitsPerWorldUnit : 0;
}

Rect Moved(const Rect& rect, Vec3 from, Vec3 to, float perUnit) {
  return rect.Moved({(to.x - from.x) * perUnit, (from.y - to.y) * perUnit});
}

Vec3 OnTheScreen(Vec2 push, float perUnit) { return {push.x / perUnit, -push.y / perUnit}; }

// How far a label must slide on the screen to leave all of it inside the window, while its middle is inside; past
// the side, it goes out of sight with its province, since labels of provinces out of sight would pile up along the
// side.
Vec2 PushInside(const Rect& own) {
  const float width = Screen::size().x;
  if (own.width + 2 * kLabelGap > width) return {};
  const float middle = own.center().x;
  if (middle < 0) return {std::min(0.f, -own.xMax()), 0};
  if (middle > width) return {std::max(0.f, width - own.x), 0};
  return {own.x < kLabelGap                ? kLabelGap - own.x
          : own.xMax() > width - kLabelGap ? width - kLabelGap - own.xMax()
                                           : 0,
          0};
}

// How far it must move on the screen to stand clear of another: up, or sideways where that is shorter and `sideways`
// allows it.
Vec2 PushAside(const Rect& own, const Rect& other, bool sideways = true) {
  if (!own.Inset(-kLabelGap).Overlaps(other)) return {};
  const float up = own.yMax() - other.y + kLabelGap;
  const float left = own.xMax() - other.x + kLabelGap;
  const float right = other.xMax() - own.x + kLabelGap;
  if (!sideways || up <= std::min(left, right)) return {0, -up};
  return left < right ? Vec2{-left, 0} : Vec2{right, 0};
}

// The same, but where going sideways would take it out of the window it goes up.
Vec2 PushAsideInside(const Rect& own, const Rect& other) {
  const Vec2 push = PushAside(own, other);
  return PushInside(own.Moved(push)) == Vec2{} ? push : PushAside(own, other, false);
}

}  // namespace

Vec3 InsideTheWindow(GameObject& label, Vec3 place) {
  const Ref<Widget> widget = label.GetComponent<Widget>();
  const float perUnit = PerUnit(label);
  if (!widget || perUnit <= 0) return place;
  const Rect own = Moved(widget->screenRect(), label.localPosition(), place, perUnit);
  return place + OnTheScreen(PushInside(own), perUnit);
}

Vec3 StandAside(GameObject& label, Vec3 place, const Rect& other) {
  const Ref<Widget> widget = label.GetComponent<Widget>();
  const float perUnit = PerUnit(label);
  if (!widget || perUnit <= 0) return place;
  const Rect own = Moved(widget->screenRect(), label.localPosition(), place, perUnit);
  return place + OnTheScreen(PushAside(own, other), perUnit);
}

namespace {

// What a label on the map may have to stand clear of.
struct Obstacle {
  const GameObject* object = nullptr;
  Rect rect;
  bool label = false;  // one that keeps inside the window too, rather than a pin
  Vec2 home;
  float perUnit = 0;  // on the screen's canvas, for each unit of its own place
  DrawOrder order{};
};

// What lies further out on the canvas than the largest label is far from the window.
constexpr float kFarOut = 400;

bool IsNearTheWindow(const Rect& rect, float margin = 200) {
  return rect.Overlaps(Rect{0, 0, Screen::size().x, Screen::size().y}.Inset(-margin));
}

// As they stood when the frame's late update began: gathered once, since every label looks at those near it, and
// each label moves only itself.
struct FrameObstacles {
  std::vector<Obstacle> list;                                  // bottom first, as drawn
  std::vector<std::pair<const GameObject*, size_t>> byObject;  // their places in the list, by object
  ObstacleGrid grid;
  std::vector<WorldCanvas*> near;
  unsigned gathering = 0;  // counts the times the list was gathered again
};

// A canvas that changed in place, as it is now; one that was not laid out anew has the same widgets and components.
struct InPlace {
  const WorldCanvas* canvas = nullptr;
  Widget* widget = nullptr;
  DrawOrder order{};
  bool laidOut = false;
};

// What a frame's list was gathered from, canvas by canvas with the layout of each, and the camera: while all of it
// stays the same, so does the list, and a still map gathers nothing. Where only some canvases have moved or changed
// within, as pins that bob, labels that stood aside and timers that count, those are told apart.
class GatheredFrom {
 public:
  enum class Since { Nothing, InPlace, More };

  // What changed since the last call, in one walk that also remembers it as it is now; `changed` gets the canvases
  // that changed in place.
  Since Changes(const Affine& view, std::vector<InPlace>& changed) {
    const std::vector<Ref<WorldCanvas>>& shown = WorldCanvas::ShownInAnyOrder();
    bool more = view_ != view || screen_ != Screen::size() || shown.size() != seen_.size();
    changed.clear();
    view_ = view;
    screen_ = Screen::size();
    seen_.resize(shown.size());
    for (size_t index = 0; index < shown.size(); ++index) {
      Seen& seen = seen_[index];
      const WorldCanvas* canvas = shown[index].Get();
      const Seen now = canvas ? Of(*canvas, seen) : Seen{};
      if (!canvas || !(now == seen)) {
        if (canvas && !more && now.InPlaceOf(seen)) {
          changed.push_back({canvas, now.widget, now.order, now.layout != seen.layout});
        } else {
          more = true;
        }
      }
      seen = now;
    }
    return more ? Since::More : changed.empty() ? Since::Nothing : Since::InPlace;
  }

 private:
  struct Seen {
    const WorldCanvas* canvas = nullptr;
    Widget* widget = nullptr;
    unsigned layout = 0;
    DrawOrder order{};
    Affine world;
    Vec2 offset;
    float units = 0;
    bool passing = false;
    int sortingOrder = 0;

    bool operator==(const Seen&) const = default;

    // The same canvas with the same widget, drawn in the same layer and order, but somewhere else, or laid out anew.
    bool InPlaceOf(const Seen& before) const {
      Seen there = *this;
      there.world = before.world;
      there.layout = before.layout;
      there.order.nearness = before.order.nearness;
      there.order.lowness = before.order.lowness;
      return there == before;
    }
  };

  // Its widget is the one seen before while its layout is the same, which counts every change of its components; else
  // that one may be gone.
  static Seen Of(const WorldCanvas& canvas, const Seen& before) {
    const unsigned layout = LayoutPass::VersionBelow(canvas.object());
    Widget* widget = before.canvas == &canvas && before.layout == layout ? before.widget
                                                                         : canvas.object().GetComponent<Widget>().Get();
    return {&canvas,
            widget,
            layout,
            canvas.drawOrder(),
            canvas.object().WorldTransform(),
            widget ? widget->offset : Vec2{},
            canvas.unitsPerWorldUnit,
            canvas.passing,
            canvas.sortingOrder};
  }

  Affine view_;
  Vec2 screen_;
  std::vector<Seen> seen_;
};

bool IsNearTheWindow(const WorldCanvas& canvas, const Affine& view) {
  if (canvas.passing || canvas.sortingOrder >= PopupOrder::kRing) return false;
  const Vec2 at = view.Apply(canvas.object().position().xy());
  return IsNearTheWindow({at.x, at.y, 1, 1}, kFarOut);
}

// The labels and pins that a label may have to stand clear of, in the order of drawing. The map holds hundreds of
// labels; most are far out of sight, and are left out by where they stand, before anything of them is measured.
void NearTheWindow(const Affine& view, std::vector<WorldCanvas*>& canvases) {
  WorldCanvas::Shown([&view](const WorldCanvas& canvas) { return IsNearTheWindow(canvas, view); }, canvases);
}

// A label, or a pin that can be tapped, near the window: what a label may have to stand clear of.
std::optional<Obstacle> ObstacleOf(const WorldCanvas& canvas, const Affine& view, KeptScreenRects& measured,
                                   bool again) {
  const Ref<Widget> widget = canvas.object().GetComponent<Widget>();
  if (!widget || !widget->visible()) return std::nullopt;
  const Ref<KeepInsideTheWindow> label = canvas.object().GetComponent<KeepInsideTheWindow>();
  if (!label && dynamic_cast<const Control*>(widget.Get()) == nullptr) return std::nullopt;
  const auto [rect, perUnit] = again ? measured.Again(canvas, *widget, view) : measured.Of(canvas, *widget, view);
  if (!IsNearTheWindow(rect)) return std::nullopt;
  return Obstacle{&canvas.object(),  rect, label != nullptr, label ? label->Home() : Vec2{}, perUnit,
                  canvas.drawOrder()};
}

// By object, and of an object's two the first.
void FindByObject(FrameObstacles& obstacles) {
  obstacles.byObject.clear();
  for (size_t index = 0; index < obstacles.list.size(); ++index) {
    obstacles.byObject.emplace_back(obstacles.list[index].object, index);
  }
  std::ranges::sort(obstacles.byObject);
}

void Gather(FrameObstacles& obstacles, const Affine& view, KeptScreenRects& measured) {
  obstacles.list.clear();
  NearTheWindow(view, obstacles.near);
  for (const WorldCanvas* canvas : obstacles.near) {
    if (std::optional<Obstacle> obstacle = ObstacleOf(*canvas, view, measured, false))
      obstacles.list.push_back(*obstacle);
  }
  measured.ForgetTheRest();
  FindByObject(obstacles);
}

// One that is listed, has only moved, and is still near the window: it stays what it was, somewhere else. The pins
// that bob across the map come this way every frame.
bool MovedInTheList(Obstacle& obstacle, const InPlace& change, const Affine& view, KeptScreenRects& measured) {
  if (change.laidOut || !IsNearTheWindow(*change.canvas, view)) return false;
  const auto [rect, perUnit] = measured.Again(*change.canvas, *change.widget, view);
  if (!IsNearTheWindow(rect)) return false;
  obstacle.rect = rect;
  obstacle.perUnit = perUnit;
  obstacle.order = change.order;
  if (obstacle.label) obstacle.home = change.canvas->object().GetComponent<KeepInsideTheWindow>()->Home();
  return true;
}

// Where only some have changed in place, the list is mended, and tells whether it could be: a canvas that comes into
// it or leaves it gathers it anew. Pins that bob pass each other in the order of drawing, which is sorted again.
bool MendInPlace(FrameObstacles& obstacles, const std::vector<InPlace>& changed, const Affine& view,
                 KeptScreenRects& measured) {
  for (const InPlace& change : changed) {
    const WorldCanvas& canvas = *change.canvas;
    const auto own = std::ranges::lower_bound(obstacles.byObject, &canvas.object(), std::less<>(),
                                              &std::pair<const GameObject*, size_t>::first);
    const bool listed = own != obstacles.byObject.end() && own->first == &canvas.object();
    if (listed && MovedInTheList(obstacles.list[own->second], change, view, measured)) continue;
    const std::optional<Obstacle> now =
        IsNearTheWindow(canvas, view) ? ObstacleOf(canvas, view, measured, true) : std::nullopt;
    if (now.has_value() != listed) return false;
    if (listed) obstacles.list[own->second] = *now;
  }
  if (!std::ranges::is_sorted(obstacles.list, std::less<>(), &Obstacle::order)) {
    std::ranges::sort(obstacles.list, std::less<>(), &Obstacle::order);
    FindByObject(obstacles);
  }
  return true;
}

const FrameObstacles& ObstaclesOfThisFrame() {
  static int64_t frame = -1;
  static FrameObstacles obstacles;
  static GatheredFrom gathered;
  static KeptScreenRects measured;
  static std::vector<InPlace> changed;
  if (frame == Time::FrameCount()) return obstacles;
  frame = Time::FrameCount();
  const Affine view = Camera::MainView();
  const GatheredFrom::Since since = gathered.Changes(view, changed);
  if (since == GatheredFrom::Since::Nothing) return obstacles;
  ++obstacles.gathering;
  if (since == GatheredFrom::Since::More || !MendInPlace(obstacles, changed, view, measured)) {
    Gather(obstacles, view, measured);
  }
  obstacles.grid.Clear(Screen::size());
  for (const Obstacle& obstacle : obstacles.list) obstacles.grid.Add(obstacle.rect);
  return obstacles;
}

// A label gives way to the pins, to taller labels, and of two alike to the one put higher on the map, or further left.
bool GivesWayTo(const Obstacle& other, const GameObject& label, Vec2 home, const Rect& mine) {
  constexpr float kLikeHeights = 2;
  if (other.object == &label) return false;
  if (!other.label) return true;
  const float taller = other.rect.height - mine.height;
  if (std::abs(taller) > kLikeHeights) return taller > 0;
  if (other.home.y != home.y) return other.home.y > home.y;
  // Two put on one spot, as a building's timer and a harvest's: either one, but always the same.
  return other.home.x != home.x ? other.home.x < home.x : std::less<>()(other.object, &label);
}

}  // namespace

// Out of sight, it waits until it comes nearer.
void KeepInsideTheWindow::OnLateFrame() {
  const FrameObstacles& obstacles = ObstaclesOfThisFrame();
  const auto own = std::ranges::lower_bound(obstacles.byObject, &object(), std::less<>(),
                                            &std::pair<const GameObject*, size_t>::first);
  if (own == obstacles.byObject.end() || own->first != &object()) return;
  const Obstacle& mine = obstacles.list[own->second];
  if (mine.perUnit <= 0) return;
  const Vec3 here = object().localPosition();
  // Where it was placed from the same list, and still stands, it would be placed again: a still map places nothing.
  if (placedWith_ == obstacles.gathering && placedAt_ == here) return;
  Vec3 place = PlaceFrom(home_, mine.rect, mine.perUnit);
  if (place != home_ && PlaceFrom(here, mine.rect, mine.perUnit) == here) place = here;
  if (place != here) object().SetLocalPosition(place);
  placedWith_ = obstacles.gathering;
  placedAt_ = place;
}

// Standing aside for one can bring it onto another, so it looks again a few times. It looks at the others in the
// order of the frame's list, and after each step aside at those further on that lie near where the step took it.
Vec3 KeepInsideTheWindow::PlaceFrom(Vec3 place, const Rect& shown, float perUnit) {
  constexpr int kLooks = 4;
  const Vec3 here = object().localPosition();
  const Vec2 home = Home();
  const FrameObstacles& obstacles = ObstaclesOfThisFrame();
  const bool crowded = IsNearTheWindow(shown);
  const auto standAside = [&](size_t from) {
    for (const size_t index : obstacles.grid.Near(Moved(shown, here, place, perUnit).Inset(-kLabelGap), from)) {
      const Obstacle& other = obstacles.list[index];
      if (!GivesWayTo(other, object(), home, shown)) continue;
      const Vec2 push = PushAsideInside(Moved(shown, here, place, perUnit), other.rect);
      if (push == Vec2{}) continue;
      place = place + OnTheScreen(push, perUnit);
      return index + 1;
    }
    return obstacles.list.size();
  };
  for (int look = 0; look < kLooks; ++look) {
    const Vec3 before = place;
    place = place + OnTheScreen(PushInside(Moved(shown, here, place, perUnit)), perUnit);
    for (size_t next = 0; crowded && next < obstacles.list.size();) next = standAside(next);
    if (place == before) break;
  }
  return place + OnTheScreen(PushInside(Moved(shown, here, place, perUnit)), perUnit);
}

Vec2 KeepInsideTheWindow::Home() const { return (object().position() - object().localPosition() + home_).xy(); }

}  // namespace Kolvane
