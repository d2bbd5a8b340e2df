/*
 * Runs layered state machines: each frame a layer takes at most one transition, then advances its
 * current state, which poses, calls events and may move on to `next`. All layers read the same
 * parameters, so a trigger taken by one layer is gone for the layers after it. Callbacks may
 * change the state in the middle of a step, so every entry raises the layer's `entries` counter,
 * and running code compares it to notice that its state is no longer the current one.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/scene/time.h"

namespace Kolvane {
namespace {

bool posingIsOn = true;

void Pose(const AnimatorState& state, float t) {
  if (posingIsOn && state.pose) state.pose(t);
}

}  // namespace

Animator& Animator::AddLayer(std::string name) {
  layers_.push_back({std::move(name)});
  return *this;
}

Animator::Layer& Animator::LastLayer() {
  if (layers_.empty()) AddLayer("Base");
  return layers_.back();
}

Animator& Animator::AddState(AnimatorState state) {
  // A replaced state is overwritten in its old place, so it keeps its rank as the layer's first
  // state if it had it. The deque keeps the addresses of its elements when it grows, which
  // `current` depends on.
  std::deque<AnimatorState>& states = LastLayer().states;
  const auto same = std::find_if(states.begin(), states.end(), [&](const auto& old) { return old.name == state.name; });
  (same == states.end() ? states.emplace_back() : *same) = std::move(state);
  return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, std::string from) {
  LastLayer().transitions.push_back({std::move(trigger), nullptr, std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::When(std::function<bool()> condition, std::string to, std::string from) {
  LastLayer().transitions.push_back({{}, std::move(condition), std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::WhenBool(std::string name, bool value, std::string to, std::string from) {
  // The condition holds `this`, so it is tied to this animator's address. A parameter that was
  // never set reads as false, so waiting for false succeeds from the start.
  return When([this, name = std::move(name), value] { return GetBool(name) == value; }, std::move(to), std::move(from));
}

std::pair<Animator::Layer*, AnimatorState*> Animator::Find(std::string_view name) {
  // Layers are searched in order and the first match wins. A name used in two layers therefore
  // leads Play, transitions and `next` to the earlier layer, even when the later one asked.
  for (Layer& layer : layers_) {
    for (AnimatorState& state : layer.states) {
      if (state.name == name) return {&layer, &state};
    }
  }
  throw ArgumentError(Format("The animator has no state \"{0}\".", name));
}

AnimatorState& Animator::State(std::string_view name) { return *Find(name).second; }

void Animator::Set(std::string_view name, double value) { parameters_[std::string(name)] = value; }

double Animator::Get(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

size_t Animator::LayerIndex(std::string_view name) const {
  for (size_t index = 0; index < layers_.size(); ++index) {
    if (layers_[index].name == name) return index;
  }
  throw ArgumentError(Format("The animator has no layer \"{0}\".", name));
}

void Animator::SetLayerWeight(std::string_view layer, float weight) { layers_[LayerIndex(layer)].weight = weight; }
float Animator::LayerWeight(std::string_view layer) const { return layers_[LayerIndex(layer)].weight; }

void Animator::Play(std::string_view name) {
  const auto [layer, state] = Find(name);
  Enter(*layer, *state);
}

bool Animator::IsIn(std::string_view state) const {
  return std::any_of(layers_.begin(), layers_.end(),
                     [&](const Layer& layer) { return layer.current && layer.current->name == state; });
}

bool Animator::HasTag(std::string_view tag) const {
  return std::any_of(layers_.begin(), layers_.end(),
                     [&](const Layer& layer) { return layer.current && layer.current->tag == tag; });
}

void Animator::SetPosing(bool posing) { posingIsOn = posing; }

void Animator::OnEnable() {
  for (Layer& layer : layers_) Begin(layer);
}

void Animator::OnDisable() {
  if (keepStateWhenDisabled) return;
  parameters_.clear();
  for (Layer& layer : layers_) {
    layer.current = nullptr;
    // Counts as an entry, so that a callback which disables the animator ends the step it was
    // called from.
    ++layer.entries;
  }
}

void Animator::OnFrame() {
  const float seconds = (unscaledTime ? Time::RealDelta() : Time::Delta()) * speed;
  // Goes by index because a callback may add a layer, which would invalidate the deque's
  // iterators. IsRunning is asked again before advancing, since taking a transition can run code
  // that stops the animator.
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (IsRunning() && Begin(layers_[i])) TakeTransition(layers_[i]);
    if (IsRunning() && layers_[i].current) Advance(layers_[i], seconds);
  }
}

// Tells whether the layer is in a state.
bool Animator::Begin(Layer& layer) {
  // Does nothing for a layer that already has a state, so one kept through a disable goes on where
  // it was. OnFrame calls this too, which starts layers that got their states after OnEnable.
  if (!layer.current && !layer.states.empty()) Enter(layer, layer.states.front());
  return layer.current != nullptr;
}

void Animator::Enter(Layer& layer, const AnimatorState& state) {
  layer.current = &state;
  layer.elapsed = 0;
  // Below 0, so that an event at 0 still counts as not yet reached.
  layer.progress = -1;
  const int entry = ++layer.entries;
  if (state.onEnter) state.onEnter();
  // onEnter may already have entered another state in this layer; posing the old one now would
  // overwrite the new one's look.
  if (layer.entries == entry) Pose(state, 0);
}

bool Animator::Allows(const Transition& transition, const AnimatorState& current) const {
  if (!transition.from.empty() && transition.from != current.name) return false;
  // A condition can stay true for many frames, so it may not lead to the current state, or it
  // would restart it each frame. A trigger is used up when taken and may restart it.
  return transition.condition ? transition.to != current.name && transition.condition() : GetBool(transition.trigger);
}

void Animator::TakeTransition(Layer& layer) {
  for (const Transition& transition : layer.transitions) {
    if (!Allows(transition, *layer.current)) continue;
    // Reset before Play, so that a trigger set again by the new state's onEnter is kept for a
    // later frame.
    if (!transition.condition) ResetTrigger(transition.trigger);
    return Play(transition.to);
  }
}

void Animator::Advance(Layer& layer, float seconds) {
  const AnimatorState& state = *layer.current;
  const int entry = layer.entries;
  if (state.onFrame) state.onFrame();
  // A state that has played to its end still gets onFrame, but no more poses or events.
  if (layer.entries != entry || layer.progress >= 1) return;

  layer.elapsed += seconds;
  if (state.loops && state.seconds > 0 && layer.elapsed >= state.seconds) {
    // Finishes the old round's events before wrapping. With a length of 1, a step from 0.9 to 1.2
    // calls those up to 1, then goes on at 0.2 with progress -1, so events from 0 to 0.2 follow. A
    // step longer than several rounds calls the skipped rounds' events only once.
    if (!CallEvents(layer, 1)) return;
    layer.elapsed = std::fmod(layer.elapsed, state.seconds);
    layer.progress = -1;
  }
  // A length of 0 gives 1 at once and never divides by it.
  const float t = layer.elapsed < state.seconds ? layer.elapsed / state.seconds : 1;
  if (t != layer.progress) Pose(state, t);
  if (CallEvents(layer, t) && t >= 1 && !state.next.empty()) Play(state.next);
}

// Tells whether the state goes on: an event may enter another, or disable or destroy the animator.
bool Animator::CallEvents(Layer& layer, float upTo) {
  const AnimatorState& state = *layer.current;
  const int entry = layer.entries;
  // Progress is stored before the calls, and the range excludes its start but includes its end.
  // Going from 0.4 to 0.6 calls an event at 0.6 but not one at 0.4, so none is called twice in a
  // round. Events run in the order they were added, not by `at`.
  const float from = std::exchange(layer.progress, upTo);
  for (size_t i = 0; i < state.events.size() && layer.entries == entry; ++i) {
    if (state.events[i].at > from && state.events[i].at <= upTo) state.events[i].call();
  }
  return layer.entries == entry && !IsDestroyed();
}

}  // namespace Kolvane
