#pragma once

#include <memory>
#include <typeinfo>

#include "platform/base/errors.h"

namespace Kolvane {

// Shared ownership of a record or plain object, which may be absent. Using an absent one throws
// `NullReferenceError`. Two are equal when they hold the very same object. T may be forward-declared.
template <class T>
class Shared {
 public:
  using Element = T;

  Shared() = default;
  Shared(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Shared(std::shared_ptr<U> pointer) : pointer_(std::move(pointer)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Shared(const Shared<U>& other) : pointer_(other.pointer()) {}

  explicit operator bool() const { return pointer_ != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!pointer_) ThrowNullReference(typeid(T*));
    return pointer_.get();
  }

  // Null when absent.
  T* Get() const { return pointer_.get(); }
  const std::shared_ptr<T>& pointer() const { return pointer_; }

  // The same object as a subclass or interface; absent when it is not one.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(pointer_);
  }

  friend bool operator==(const Shared& a, const Shared& b) { return a.pointer_ == b.pointer_; }

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
  return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace Kolvane
