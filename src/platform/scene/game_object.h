#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"

namespace Kolvane {

// A node of a scene: a name, a tag, a place relative to its parent, components and ordered children. Its parent owns
// it; everyone else holds a `Ref`. Searches go depth first, in sibling order, and include inactive objects.
class GameObject final : public Tracked {
 public:
  ~GameObject() override;

  // The root of a scene, which the scene loader owns.
  static std::unique_ptr<GameObject> NewRoot(std::string name);

  // Rises whenever an object or a component anywhere is added, removed, moved among its siblings, shown or hidden.
  static unsigned hierarchyVersion();
  // Rises whenever something changes at or below this object that raises `hierarchyVersion`, or that is told with
  // `ReportChanged`; what changes elsewhere leaves it alone. Each value is new to the whole scene, so that it never
  // comes back, not even on another object made where this one was.
  unsigned treeVersion() const { return treeVersion_; }
  // Something of this object's own has changed that what was worked out from its tree may depend on, as a text.
  void ReportChanged();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Calls `OnEnable` or `OnDisable` at once. Deactivating ends the routines of everything below.
  void SetActive(bool active);

  // From now on it is neither found, drawn nor laid out; its memory goes at the end of the frame.
  void Destroy();

  // Hierarchy

  GameObject& AddChild(std::string name, Vec3 localPosition = {});
  // Null for a scene's root.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject& parent, bool keepWorldPosition = true);
  bool IsBelow(const GameObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is no such child.
  GameObject& Child(int index) const;
  // A copy, so that the loop may destroy or move them.
  std::vector<Ref<GameObject>> Children() const;
  // For walks that change nothing.
  const std::vector<std::unique_ptr<GameObject>>& childList() const { return children_; }
  void DestroyChildren();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A direct child by name, or one further down by a path such as "Top/Build Slot".
  Ref<GameObject> FindChild(std::string_view path) const;
  Ref<GameObject> FindChildWithTag(std::string_view tag) const;
  Ref<GameObject> FindDescendant(std::string_view name) const;
  // Visits this object and all below it until `visit` answers true. It must not change the hierarchy.
  GameObject* Search(const std::function<bool(GameObject&)>& visit) const;
  // "Scene/Parent/Name", for messages.
  std::string Path() const;

  // Components. T may be a base class or an interface.

  // Outside a template the component's `OnCreate` runs before this returns.
  template <class T, class... Arguments>
  T& AddComponent(Arguments&&... arguments) {
    T* component = new T(std::forward<Arguments>(arguments)...);
    Attach(component);
    return *component;
  }

  template <class T>
  Ref<T> GetComponent() const {
    return FindOwn<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    CollectOwn(found);
    return found;
  }

  // These three begin with this object itself.
  template <class T>
  Ref<T> GetComponentInChildren() const {
    T* found = nullptr;
    Search([&](GameObject& object) { return (found = object.FindOwn<T>()) != nullptr; });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> found;
    Search([&](GameObject& object) {
      object.CollectOwn(found);
      return false;
    });
    return found;
  }

  template <class T>
  Ref<T> GetComponentInParent() const {
    T* found = nullptr;
    for (const GameObject* object = this; object && !found; object = object->parent_) found = object->FindOwn<T>();
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& componentList() const { return components_; }

  // Place. Rotations are anticlockwise degrees; a negative scale mirrors.

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  // From this object's own space to the world's. Cached until something above it moves.
  const Affine& WorldTransform() const;

 private:
  friend class Component;

  explicit GameObject(std::string name) : name_(std::move(name)) {}

  template <class T>
  T* FindOwn() const {
    for (const std::unique_ptr<Component>& component : components_) {
      if (T* match = ComponentCast<T>::Of(component.get()); match && !component->IsDestroyed()) return match;
    }
    return nullptr;
  }

  template <class T>
  void CollectOwn(std::vector<Ref<T>>& found) const {
    for (const std::unique_ptr<Component>& component : components_) {
      if (T* match = ComponentCast<T>::Of(component.get()); match && !component->IsDestroyed()) found.push_back(match);
    }
  }

  void Attach(Component* component);
  std::unique_ptr<Component> Detach(Component& component);
  std::unique_ptr<GameObject> TakeFromParent();
  void ReportChildrenChanged();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkSubtreeDestroyed();
  void InvalidateTransform();
  void MarkTreeChanged();

  std::string name_;
  std::string tag_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec2 localScale_{1, 1};
  float localRotation_ = 0;
  mutable Affine worldTransform_;
  mutable float worldZ_ = 0;
  unsigned treeVersion_ = 0;
  mutable bool transformIsStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

// Fills a fresh object: names it, adds its components and children, and sets their fields.
using Template = std::function<void(GameObject&)>;

// Builds a child of `parent` from a template. The creation calls run when the template has returned (the outermost
// one, when templates nest), so they see the parent, the place and every field.
GameObject& Instantiate(const Template& build, GameObject& parent, Vec3 localPosition = {});

// The same for a function that adds things to objects that already exist.
void BuildTogether(const std::function<void()>& build);

// These do nothing when the target is absent or already destroyed.
void Destroy(const Ref<GameObject>& object);
void SetActive(const Ref<GameObject>& object, bool active);

}  // namespace Kolvane
