/*
 * Turns the host's queued events into input one frame at a time. BeginFrame clears what belonged
 * to the last frame, then hands events to Take from the front of the queue until one is refused.
 * The refused event stays there and holds back those behind it, so order is kept across frames.
 * The readers then see the same `state` until the next BeginFrame, except that ConsumeWheel and
 * MarkTouchOnWidget may alter it.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <deque>

#include "platform/input/input_feed.h"

namespace Kolvane::Input {
namespace {

using Kind = HostEvent::Kind;

// One notch of the wheel counts as two fingers moving apart by this many canvas units.
constexpr float kPinchPerNotch = 60;

struct State {
  std::deque<HostEvent> queue;
  std::vector<Touch> touches;
  Vec2 pointer{};
  float wheel = 0;
  std::vector<Key> keys;
  std::string typed;
  bool cancelTouches = false;
  bool textEntry = false;
} state;

Touch* TouchOf(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

// Adds to `delta` rather than setting it, since several moves can be taken in one frame.
void MoveTouch(Touch& touch, Vec2 position) {
  touch.delta += position - touch.position;
  touch.position = position;
}

// False when the event has to wait for the next frame.
bool TakeFinger(const HostEvent& event) {
  // A down, a move to a new place and an up that arrive together take three frames: Began, Moved,
  // Ended. A finger without a touch, such as a hovering mouse, only moves the pointer.
  Touch* touch = TouchOf(event.finger);
  if (touch && (touch->phase == TouchPhase::Began || touch->lifted())) return false;
  if (touch && event.kind == Kind::FingerUp && touch->phase == TouchPhase::Moved) return false;
  state.pointer = event.position;
  if (!touch) {
    if (event.kind == Kind::FingerDown) {
      state.touches.push_back({.id = event.finger, .position = event.position, .start = event.position});
    }
  } else if (event.kind == Kind::FingerUp) {
    MoveTouch(*touch, event.position);
    touch->phase = TouchPhase::Ended;
  } else if (event.position != touch->position) {
    MoveTouch(*touch, event.position);
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

bool Take(const HostEvent& event) {
  switch (event.kind) {
    case Kind::Wheel:
      state.pointer = event.position;
      state.wheel += event.notches;
      return true;
    case Kind::KeyDown:
      // Pressed cannot tell two Backs from one, so the second waits a frame. Keys and text wait
      // for each other, which keeps "a", Backspace, "b" in order.
      if (!state.typed.empty() || (event.key == Key::Back && Pressed(Key::Back))) return false;
      state.keys.push_back(event.key);
      return true;
    case Kind::Text:
      if (!state.keys.empty()) return false;
      state.typed += event.text;
      return true;
    default:
      return TakeFinger(event);
  }
}

}  // namespace

void Queue(HostEvent event) { state.queue.push_back(std::move(event)); }

void BeginFrame() {
  // Lifted touches must go before the loop below, which would otherwise set them back to
  // Stationary.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : state.touches) {
    touch.phase = state.cancelTouches ? TouchPhase::Canceled : TouchPhase::Stationary;
    touch.delta = {};
  }
  state.cancelTouches = false;
  state.wheel = 0;
  state.keys.clear();
  state.typed.clear();
  while (!state.queue.empty() && Take(state.queue.front())) state.queue.pop_front();
}

void CancelTouches() { state.cancelTouches = true; }

void MarkTouchOnWidget(int id) {
  if (Touch* touch = TouchOf(id)) touch->onWidget = true;
}

void ConsumeWheel() { state.wheel = 0; }

const std::vector<Touch>& touches() { return state.touches; }
Vec2 pointer() { return state.pointer; }
float wheel() { return state.wheel; }

// Distance last frame minus distance now: fingers going from 100 to 160 apart give -60, the same
// as one notch away from the player.
float pinch() {
  if (state.touches.size() != 2) return -state.wheel * kPinchPerNotch;
  const Touch& one = state.touches[0];
  const Touch& other = state.touches[1];
  return Distance(one.position - one.delta, other.position - other.delta) - Distance(one.position, other.position);
}

bool Pressed(Key key) { return std::ranges::find(state.keys, key) != state.keys.end(); }
const std::vector<Key>& keys() { return state.keys; }
const std::string& typed() { return state.typed; }
void SetTextEntry(bool on) { state.textEntry = on; }
bool textEntry() { return state.textEntry; }

}  // namespace Kolvane::Input
