/*
 * Keeps a small counted state on the heap that outlives the watched thing, so a Watch can still
 * ask about it afterwards; the last Watch to go deletes it.
 */
#include "platform/base/tracked.h"

namespace Kolvane {

Watch::Watch(const Tracked* target) : state_(target ? target->self_.state_ : nullptr) {
  if (state_) ++state_->watchers;
}

Watch::Watch(const Watch& other) : state_(other.state_) {
  if (state_) ++state_->watchers;
}

Watch& Watch::operator=(Watch other) noexcept {
  std::swap(state_, other.state_);
  return *this;
}

Watch::~Watch() {
  if (state_ && --state_->watchers == 0) delete state_;
}

// The state's count starts at 1, which already stands for `self_`.
Tracked::Tracked() { self_.state_ = new Watch::State(); }

Tracked::~Tracked() {
  self_.state_->destroyed = true;
  self_.state_->freed = true;
}

}  // namespace Kolvane
