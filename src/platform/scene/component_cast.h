#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "platform/scene/component.h"

namespace Kolvane {

// A component as a `T`, or null, as a dynamic cast gives it. A scene looks its components up by type many thousands of
// times a frame, and those casts came to a tenth of all that the game did; but what one gives depends only on the
// component's own class, so that is kept for each class the first time it is asked for. Two classes that meet in one
// slot only cast again.
template <class T>
class ComponentCast {
 public:
  static T* Of(Component* component) {
    const std::type_info* type = &typeid(*component);
    Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(type) / sizeof(std::type_info)) % kSlots];
    if (slot.type != type) {
      T* match = dynamic_cast<T*>(component);
      slot = {type, match ? reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component) : kNone};
      return match;
    }
    return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset);
  }

 private:
  static constexpr size_t kSlots = 64;
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;  // from the component to the `T` within it
  };
  static thread_local inline Slot slots_[kSlots];
};

}  // namespace Kolvane
