/*
 * Keeps the tree of objects: who owns whom, what is active, where things stand in the world, and
 * the stamps that tell when a tree has changed. Lists and flags are altered before `Lifecycle`
 * makes the callbacks, which may themselves change the tree. What is taken out to be destroyed
 * goes to `Lifecycle::Bury`, so pointers to it hold until the end of the frame. World transforms
 * are worked out on demand and kept until marked stale.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/scene/lifecycle.h"

namespace Kolvane {
namespace {

unsigned hierarchyChanges = 0;
unsigned treeChanges = 0;

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  return std::find_if(owners.begin(), owners.end(), [item](const auto& owner) { return owner.get() == item; });
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  const auto place = FindOwner(owners, item);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

GameObject::~GameObject() {
  // Children go before the components, and those from the last added to the first, so a destructor
  // still finds the earlier ones in memory.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::NewRoot(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

unsigned GameObject::hierarchyVersion() { return hierarchyChanges; }

void GameObject::ReportChanged() { MarkTreeChanged(); }

// The object and all that it lies in. A destroyed one lies in nothing any more, and what it lay in may be gone.
void GameObject::MarkTreeChanged() {
  // One stamp serves the whole chain; the counter is shared by all objects, so two separate
  // changes do not get the same number.
  const unsigned stamp = ++treeChanges;
  for (GameObject* at = this; at != nullptr; at = at->IsDestroyed() ? nullptr : at->parent_) at->treeVersion_ = stamp;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++hierarchyChanges;
  MarkTreeChanged();
  RefreshActivity();
}

// All flags change before the first callback, so that none sees a half-switched tree.
void GameObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) Lifecycle::Refresh(*component);
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !IsDestroyed() && (!parent_ || parent_->activeInHierarchy_);
  // What lies below was worked out from this same flag, so it cannot differ when the flag stays. A
  // child switched off by itself stays off when its parent comes on, and its subtree is skipped.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void GameObject::Destroy() {
  if (IsDestroyed()) return;
  MarkSubtreeDestroyed();
  // A root has no parent to be taken from, so it is marked but stays with its owner.
  if (parent_) Lifecycle::Bury(TakeFromParent());
  RefreshActivity();
  if (parent_) parent_->ReportChildrenChanged();
}

void GameObject::MarkSubtreeDestroyed() {
  MarkDestroyed();
  // `MarkTreeChanged` does not climb out of a destroyed object, so each one below is stamped by
  // itself.
  treeVersion_ = ++treeChanges;
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkSubtreeDestroyed();
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
  GameObject& child = *children_.emplace_back(NewRoot(std::move(name)));
  child.parent_ = this;
  child.localPosition_ = localPosition;
  child.activeInHierarchy_ = activeInHierarchy_;
  if (IsDestroyed()) child.MarkDestroyed();
  ReportChildrenChanged();
  // A new child starts with its parent's fresh stamp instead of 0, so the number does not repeat
  // one seen on an earlier object at this address.
  child.treeVersion_ = treeVersion_;
  return child;
}

void GameObject::SetParent(GameObject& parent, bool keepWorldPosition) {
  if (IsDestroyed() || &parent == parent_) return;
  if (!parent_ || &parent == this || parent.IsBelow(*this)) {
    throw InvalidOperationError(Format("{0} cannot be moved below {1}.", Path(), parent.Path()));
  }
  if (parent.IsDestroyed()) return Destroy();
  // Read before the move, while the old parent still counts. Only the place is kept: local
  // rotation and scale now apply to the new parent.
  const Vec3 worldPosition = position();
  GameObject& oldParent = *parent_;
  parent.children_.push_back(TakeFromParent());
  parent_ = &parent;
  InvalidateTransform();
  if (keepWorldPosition) SetPosition(worldPosition);
  RefreshActivity();
  oldParent.ReportChildrenChanged();
  parent.ReportChildrenChanged();
  // The reports stamped the two parents and what they lie in, but not the moved object itself.
  MarkTreeChanged();
}

// The caller must keep the result, since it is now the sole owner. `parent_` is left as it was,
// and callers go on using it.
std::unique_ptr<GameObject> GameObject::TakeFromParent() {
  ++hierarchyChanges;
  parent_->MarkTreeChanged();
  return Extract(parent_->children_, this);
}

void GameObject::ReportChildrenChanged() {
  ++hierarchyChanges;
  MarkTreeChanged();
  Lifecycle::ReportChildrenChanged(*this);
}

bool GameObject::IsBelow(const GameObject& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsBelow(ancestor));
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw ArgumentError(Format("{0} has no child {1}.", Path(), index));
  return *children_[index];
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  std::vector<Ref<GameObject>> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

void GameObject::DestroyChildren() {
  // A callback of one child may destroy another; the copied `Ref` still reaches it, and a second
  // `Destroy` does nothing.
  for (const Ref<GameObject>& child : Children()) child->Destroy();
}

int GameObject::SiblingIndex() const {
  return parent_ ? static_cast<int>(FindOwner(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_ || IsDestroyed()) return;
  std::unique_ptr<GameObject> self = TakeFromParent();
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and 3 is
  // clamped to 2, the end.
  parent_->children_.insert(parent_->children_.begin() + Clamp(index, 0, parent_->ChildCount()), std::move(self));
  parent_->ReportChildrenChanged();
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ == path) return child.get();
    // Only the first child with this name is followed: with two called "Top", the path "Top/Build
    // Slot" never leads into the second.
    if (slash != std::string_view::npos && child->name_ == path.substr(0, slash)) {
      return child->FindChild(path.substr(slash + 1));
    }
  }
  return {};
}

Ref<GameObject> GameObject::FindChildWithTag(std::string_view tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return {};
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const {
  return Search([&](GameObject& object) { return &object != this && object.name_ == name; });
}

GameObject* GameObject::Search(const std::function<bool(GameObject&)>& visit) const {
  auto& self = const_cast<GameObject&>(*this);
  if (visit(self)) return &self;
  for (const auto& child : children_) {
    if (GameObject* found = child->Search(visit)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::Attach(Component* component) {
  ++hierarchyChanges;
  MarkTreeChanged();
  components_.emplace_back(component);
  // Set before `Adopt`, which may run `OnCreate` at once, and that may ask for `object()`.
  component->object_ = this;
  if (IsDestroyed()) component->MarkDestroyed();
  Lifecycle::Adopt(*component);
}

std::unique_ptr<Component> GameObject::Detach(Component& component) {
  ++hierarchyChanges;
  MarkTreeChanged();
  return Extract(components_, &component);
}

void GameObject::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  InvalidateTransform();
}

void GameObject::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  InvalidateTransform();
}

void GameObject::SetLocalScale(Vec2 scale) {
  localScale_ = scale;
  InvalidateTransform();
}

Vec3 GameObject::position() const {
  // This call also brings `worldZ_` up to date, so it must come first.
  const Vec2 origin = WorldTransform().origin;
  return Vec3(origin, worldZ_);
}

void GameObject::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  SetLocalPosition(Vec3(parent_->WorldTransform().Inverse().Apply(position.xy()), position.z - parent_->position().z));
}

const Affine& GameObject::WorldTransform() const {
  if (transformIsStale_) {
    const Affine local = Affine::From(localPosition_.xy(), localRotation_, localScale_);
    // Asking the parent first also refreshes its `worldZ_`, read on the next line, and leaves no
    // stale object above a fresh one.
    worldTransform_ = parent_ ? parent_->WorldTransform() * local : local;
    worldZ_ = localPosition_.z + (parent_ ? parent_->worldZ_ : 0);
    transformIsStale_ = false;
  }
  return worldTransform_;
}

// Everything below a stale object is stale already.
void GameObject::InvalidateTransform() {
  if (std::exchange(transformIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidateTransform();
}

GameObject& Instantiate(const Template& build, GameObject& parent, Vec3 localPosition) {
  if (!build) throw NullReferenceError("A template that was never set was used.");
  GameObject* object = nullptr;
  BuildTogether([&] {
    object = &parent.AddChild("", localPosition);
    try {
      build(*object);
    } catch (...) {
      // The half-built object goes too, so the creation calls that follow the failure skip its
      // components.
      object->Destroy();
      throw;
    }
  });
  return *object;
}

void BuildTogether(const std::function<void()>& build) { Lifecycle::Build(build); }

void Destroy(const Ref<GameObject>& object) {
  if (object) object->Destroy();
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace Kolvane
