#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Kolvane {

// What a routine can wait for. A wait holds no progress, so one can serve many routines.
struct Wait {
  enum class Kind { Seconds, RealSeconds, NextFrame, EndOfFrame };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
};

// Scaled seconds, which stand still under a pause.
constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
constexpr Wait NextFrame() { return {Wait::Kind::NextFrame}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Waits for a condition, which is tested at once and then every frame.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

  std::function<bool()> condition;
};

struct RoutineTask;

// A coroutine run by `Component::StartRoutine`. It takes its arguments by value and is never a capturing lambda.
//
//   Routine Eruption::Run(int flashes) {
//     co_await Seconds(3);
//     auto calm = Until([this] { return !shaking_; });
//     co_await calm;
//     auto flashing = Flash(flashes);  // another Routine
//     co_await flashing;
//   }
//
// g++ 12 frees temporaries inside a `co_await` twice, so a condition or a nested routine must be named first.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Suspends unless what was waited for has already come, and passes on a nested routine's failure.
  struct Awaiter {
    bool await_ready() const { return ready; }
    void await_suspend(Handle) const {}
    void await_resume() const;

    bool ready = false;
    const Routine* nested = nullptr;
  };

  class promise_type {
   public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(const Until& until);
    Awaiter await_transform(Routine& nested);
    void await_transform(Until&&) = delete;
    void await_transform(Routine&&) = delete;

    RoutineTask* task = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend struct RoutineTask;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Stops a started routine, or tells whether it goes on. An empty handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  // A routine that stops itself goes on to its next wait.
  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

}  // namespace Kolvane
