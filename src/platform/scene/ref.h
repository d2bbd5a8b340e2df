#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/base/errors.h"
#include "platform/base/tracked.h"

namespace Kolvane {

// A handle to an object, a component, an interface of one, or anything else that is `Tracked`. It is false from the
// moment that its target is destroyed. The target can still be used until the end of that frame, so that code may
// destroy itself and finish; after that, and when empty, using it throws `NullReferenceError`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target), watch_(AsTracked(target)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.watch_.IsInMemory() ? other.target_ : nullptr), watch_(other.watch_) {}

  explicit operator bool() const { return watch_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!watch_.IsInMemory()) ThrowNullReference(typeid(T*));
    return target_;
  }

  // Null when empty or destroyed.
  T* Get() const { return watch_.IsAlive() ? target_ : nullptr; }

  // The same target as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // By identity, also after destruction.
  friend bool operator==(const Ref& a, const Ref& b) { return a.watch_ == b.watch_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class>
  friend class Ref;

  template <class U>
  static const Tracked* AsTracked(U* target) {
    if constexpr (std::is_convertible_v<U*, const Tracked*>) {
      return target;
    } else {
      const auto* tracked = dynamic_cast<const Tracked*>(target);
      if (target && !tracked)
        throw ArgumentError("A Ref cannot point at this " + TypeName<U>() + ": it is not Tracked.");
      return tracked;
    }
  }

  T* target_ = nullptr;
  Watch watch_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace Kolvane
