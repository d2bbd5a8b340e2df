#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/tracked.h"

namespace Kolvane {

// An event with any number of handlers, called in the order of connection. A handler may connect, disconnect, emit,
// or destroy the signal: an emission calls the handlers that were connected when it began and still are.
template <class... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;

  // Returns a number for `Disconnect`.
  int Connect(Handler handler) { return Add({}, std::move(handler)); }
  // The handler ends with its owner.
  int Connect(const Tracked& owner, Handler handler) { return Add(Watch(&owner), std::move(handler)); }

  void Disconnect(int id) {
    Remove([id](const Slot& slot) { return slot.id == id; });
  }
  void Disconnect(const Tracked& owner) {
    Remove([watch = Watch(&owner)](const Slot& slot) { return slot.owner == watch; });
  }
  void DisconnectAll() {
    Remove([](const Slot&) { return true; });
  }

  bool IsEmpty() const { return slots_.empty(); }

  void Emit(Arguments... arguments) const {
    const std::vector<std::shared_ptr<Slot>> slots = slots_;
    for (const std::shared_ptr<Slot>& slot : slots) {
      if (slot->IsLive()) slot->handler(arguments...);
    }
  }

 private:
  struct Slot {
    bool IsLive() const { return connected && (owner.IsEmpty() || owner.IsAlive()); }

    int id;
    Watch owner;
    Handler handler;
    bool connected = true;
  };

  int Add(Watch owner, Handler handler) {
    Remove([](const Slot& slot) { return !slot.IsLive(); });
    slots_.push_back(std::shared_ptr<Slot>(new Slot{++lastId_, std::move(owner), std::move(handler)}));
    return lastId_;
  }

  void Remove(const std::function<bool(const Slot&)>& matches) {
    std::erase_if(slots_, [&](const std::shared_ptr<Slot>& slot) {
      if (matches(*slot)) slot->connected = false;
      return !slot->connected;
    });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int lastId_ = 0;
};

}  // namespace Kolvane
