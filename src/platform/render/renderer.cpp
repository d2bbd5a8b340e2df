/*
 * Keeps the list of all renderers and the map from objects to their sorting groups, and works out
 * drawing orders and transforms. Renderers are listed from construction to destruction, but groups
 * only while enabled.
 */
#include "platform/render/renderer.h"

#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// Never freed, since components may outlive the other globals as the program ends.
auto& renderers = *new std::vector<Renderer*>();
auto& groups = *new std::unordered_map<const GameObject*, SortingGroup*>();
uint32_t lastSerial = 0;

}  // namespace

Sorted::Sorted() : serial_(++lastSerial) {}

DrawOrder Sorted::drawOrder() const {
  const Vec3 place = object().position();
  return {sortingLayer, sortingOrder, -place.z, -place.y, serial_};
}

Renderer::Renderer() : index_(renderers.size()) { renderers.push_back(this); }

Renderer::~Renderer() {
  // The last renderer takes the freed slot, so removal needs no search. Its index must follow, or
  // its own removal would hit the wrong slot.
  renderers[index_] = renderers.back();
  renderers[index_]->index_ = index_;
  renderers.pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return renderers; }

Affine Renderer::LocalToWorld() const {
  const Affine& transform = object().WorldTransform();
  // Renderers work with y down and the world has y up, so the y axis is reversed.
  return {transform.xAxis, -transform.yAxis, transform.origin};
}

Affine Renderer::LocalToCanvas() const { return Camera::MainView() * LocalToWorld(); }

// After an earlier OnDisable the key is null, and erasing it does nothing.
SortingGroup::~SortingGroup() { SortingGroup::OnDisable(); }

SortingGroup* SortingGroup::On(const GameObject& object) {
  const auto found = groups.find(&object);
  return found == groups.end() ? nullptr : found->second;
}

void SortingGroup::OnEnable() {
  listedAs_ = &object();
  groups[listedAs_] = this;
}

void SortingGroup::OnDisable() { groups.erase(std::exchange(listedAs_, nullptr)); }

}  // namespace Kolvane
