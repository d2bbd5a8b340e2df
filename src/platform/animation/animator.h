#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Kolvane {

// Code that an animation calls when its progress reaches `at` (0 to 1), in every round of a loop.
struct AnimationEvent {
  float at = 1;
  std::function<void()> call;
};

struct AnimatorState {
  std::string name;
  float seconds = 0;
  // Moves and tints things for a progress from 0 to 1. Looks only: simulations skip it.
  std::function<void(float t)> pose;
  bool loops = false;
  // Where it goes when it has played. With none it stays on its last pose.
  std::string next;
  std::vector<AnimationEvent> events;
  std::string tag;
  std::function<void()> onEnter;
  std::function<void()> onFrame;
};

// A state machine of animations, driven by named triggers and parameters. It runs while its object is active, whether
// or not anything of it is drawn. The first state added to a layer is where that layer begins.
//
//   animator.AddState({.name = "Hidden"})
//       .AddState({.name = "Pop", .seconds = 0.3f, .pose = [&object](float t) { object.SetLocalScale(EaseOutBack(t));
//       }}) .OnTrigger("Show", "Pop");
class Animator : public Component {
 public:
  // Goes on under a pause.
  bool unscaledTime = false;
  // Otherwise being disabled takes it back to its first states and clears its triggers and parameters.
  bool keepStateWhenDisabled = false;
  float speed = 1;

  // States and transitions go to the layer added last. A state replaces an earlier one of the same name.
  Animator& AddLayer(std::string name);
  Animator& AddState(AnimatorState state);
  // Transitions are tried in the order given. An empty `from` means any state; for `When`, any other state.
  Animator& OnTrigger(std::string trigger, std::string to, std::string from = {});
  Animator& When(std::function<bool()> condition, std::string to, std::string from = {});
  Animator& WhenBool(std::string name, bool value, std::string to, std::string from = {});
  // For adding events to a state that someone else made. Throws when there is none.
  AnimatorState& State(std::string_view name);

  // A trigger waits until a transition takes it, in the next frame at the earliest.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(Get(name)); }
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }

  // A number for the layer's poses to read; 1 at first.
  void SetLayerWeight(std::string_view layer, float weight);
  float LayerWeight(std::string_view layer) const;

  // Enters a state at once, from its beginning.
  void Play(std::string_view state);
  bool IsIn(std::string_view state) const;
  bool HasTag(std::string_view tag) const;

  // A simulation that never draws turns all poses off. States and events go on.
  static void SetPosing(bool posing);

 private:
  struct Transition {
    std::string trigger;
    std::function<bool()> condition;
    std::string to;
    std::string from;
  };

  struct Layer {
    std::string name;
    float weight = 1;
    std::deque<AnimatorState> states;
    std::vector<Transition> transitions;
    const AnimatorState* current = nullptr;
    float elapsed = 0;
    // How far the events have been called; below 0 before the first step.
    float progress = -1;
    int entries = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Layer& LastLayer();
  size_t LayerIndex(std::string_view name) const;
  std::pair<Layer*, AnimatorState*> Find(std::string_view state);
  void Set(std::string_view name, double value);
  double Get(std::string_view name) const;

  bool Begin(Layer& layer);
  void Enter(Layer& layer, const AnimatorState& state);
  bool Allows(const Transition& transition, const AnimatorState& current) const;
  void TakeTransition(Layer& layer);
  void Advance(Layer& layer, float seconds);
  bool CallEvents(Layer& layer, float upTo);

  std::deque<Layer> layers_;
  std::map<std::string, double, std::less<>> parameters_;
};

}  // namespace Kolvane
