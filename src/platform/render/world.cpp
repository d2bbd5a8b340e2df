/*
 * Draws the renderers from back to front, either all that the camera sees or those of one object.
 * DrawWorld culls and sorts single renderers and outermost groups together. A group's contents are
 * gathered and sorted only when its turn comes, and groups inside it are handled the same way.
 */
#include "platform/render/world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// A renderer, or else a group.
struct Item {
  DrawOrder order;
  Renderer* renderer;
  SortingGroup* group;
};

// DrawItems and DrawBelow call each other, one level deeper for each nested group.
void DrawBelow(DrawList& list, const GameObject& root);

// The list's transform takes the world to the canvas.
void DrawItems(DrawList& list, const std::vector<Item>& items) {
  for (const Item& item : items) {
    if (item.group) {
      DrawBelow(list, item.group->object());
      continue;
    }
    const DrawList::Scope scope(list);
    list.Transform(item.renderer->LocalToWorld());
    Guard("Drawing", [&] { item.renderer->Draw(list); });
  }
}

void Collect(const GameObject& object, std::vector<Item>& items) {
  for (const std::unique_ptr<Component>& component : object.componentList()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (renderer && renderer->IsRunning()) items.push_back({renderer->drawOrder(), renderer, nullptr});
  }
  for (const std::unique_ptr<GameObject>& child : object.childList()) {
    // Only children are checked for a group. The root's own group is being drawn already and would
    // otherwise contain itself.
    if (SortingGroup* group = SortingGroup::On(*child)) {
      if (!group->drawnElsewhere) items.push_back({group->drawOrder(), nullptr, group});
    } else if (child->activeSelf()) {
      Collect(*child, items);
    }
  }
}

void DrawBelow(DrawList& list, const GameObject& root) {
  std::vector<Item> items;
  Collect(root, items);
  // With height and age out of the comparison, equal layer, order and z leave a tie, and the
  // stable sort keeps the hierarchy's order. Otherwise raising an arm would change what it covers.
  for (Item& item : items) item.order.lowness = item.order.serial = 0;
  std::ranges::stable_sort(items, {}, &Item::order);
  DrawItems(list, items);
}

void AddToWorld(Renderer& renderer, std::vector<Item>& items) {
  SortingGroup* outermost = nullptr;
  // The walk goes up to the root before adding anything, since a group further up may be the
  // outermost, or may be drawn elsewhere and rule the renderer out.
  for (const GameObject* object = &renderer.object(); object; object = object->parent()) {
    SortingGroup* group = SortingGroup::On(*object);
    if (group && group->drawnElsewhere) return;
    if (group) outermost = group;
  }
  items.push_back(outermost ? Item{outermost->drawOrder(), nullptr, outermost}
                            : Item{renderer.drawOrder(), &renderer, nullptr});
}

void Prefetch(const void* start, std::size_t bytes) {
  constexpr std::size_t kCacheLine = 64;
  // The extra line is for a start in the middle of one: 100 bytes may touch three lines, fetched
  // at 0, 64 and 128. Prefetching past the end does not fault.
  for (std::size_t at = 0; at < bytes + kCacheLine; at += kCacheLine) {
    __builtin_prefetch(static_cast<const char*>(start) + at);
  }
}

// Culling spends its time waiting for memory, since a map's thousands of renderers lie all over the heap.
void FetchAhead(const std::vector<Renderer*>& all, std::size_t index) {
  constexpr std::size_t kLead = 16;
  // Works in two steps, because the object's address is stored in the renderer. The renderer 32
  // places ahead is fetched now, and the one 16 ahead, fetched earlier, can be read to reach its
  // object.
  if (index + 2 * kLead >= all.size()) return;
  Prefetch(all[index + 2 * kLead], sizeof(SpriteRenderer));
  const Renderer& soon = *all[index + kLead];
  if (soon.IsRunning()) Prefetch(&soon.object(), sizeof(GameObject));
}

}  // namespace

void DrawWorld(DrawList& list) {
  const Rect view = Camera::MainViewBounds();
  std::vector<Item> items;
  const std::vector<Renderer*>& all = Renderer::All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    FetchAhead(all, i);
    Renderer& renderer = *all[i];
    // One visible renderer is enough to bring in its whole group, whose other parts are not
    // culled.
    if (renderer.IsRunning() && view.Overlaps(BoundsOf(renderer.LocalToWorld(), renderer.LocalBounds()))) {
      AddToWorld(renderer, items);
    }
  }
  // Serials differ between components, so equal orders mean the same group. Sorting puts them side
  // by side, as unique needs: ten visible limbs become one item.
  std::ranges::sort(items, {}, &Item::order);
  // A group is there once for each of its renderers.
  items.erase(std::ranges::unique(items, {}, &Item::order).begin(), items.end());
  const DrawList::Scope scope(list);
  list.Transform(Camera::MainView());
  DrawItems(list, items);
}

void DrawRenderers(DrawList& list, GameObject& root) {
  const DrawList::Scope scope(list);
  // The inverse cancels the root's own place, turn and scale, so the caller's transform alone
  // decides where it appears. The flip comes last and turns y down.
  list.Transform(Scaling({1, -1}) * root.WorldTransform().Inverse());
  DrawBelow(list, root);
}

}  // namespace Kolvane
