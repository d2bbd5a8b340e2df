#pragma once

#include <utility>

namespace Kolvane {

class Tracked;

// Watches a `Tracked` thing without keeping it alive.
class Watch {
 public:
  Watch() = default;
  explicit Watch(const Tracked* target);
  Watch(const Watch& other);
  Watch(Watch&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Watch& operator=(Watch other) noexcept;
  ~Watch();

  bool IsEmpty() const { return state_ == nullptr; }
  // False from the moment that the thing is destroyed.
  bool IsAlive() const { return state_ != nullptr && !state_->destroyed; }
  // Stays true for a destroyed thing until its memory goes, at the end of the frame.
  bool IsInMemory() const { return state_ != nullptr && !state_->freed; }

  bool operator==(const Watch& other) const { return state_ == other.state_; }

 private:
  friend class Tracked;

  struct State {
    int watchers = 1;
    bool destroyed = false;
    bool freed = false;
  };

  State* state_ = nullptr;
};

// The base of whatever a `Ref` can point at or can own a signal's handler: objects, components, services.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  bool IsDestroyed() const { return !self_.IsAlive(); }

 protected:
  void MarkDestroyed() { self_.state_->destroyed = true; }

 private:
  friend class Watch;

  Watch self_;
};

}  // namespace Kolvane
