/*
 * Runs coroutines across frames. `Routines::Start` wraps a routine in a `RoutineTask` and runs it
 * to its first wait. Each `co_await` passes through an `await_transform`, which records the wait
 * on the task or pushes a nested routine on its stack; `ResumeDue` and `ResumeAtEndOfFrame` later
 * test that wait and resume the innermost routine. Ended tasks stay in the list until `DropEnded`,
 * which must not be called from inside a routine, because the resuming loop relies on the list not
 * shrinking.
 */
#include "platform/scene/routines.h"

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"

namespace Kolvane {

// A started routine, with the routines nested in it and what the innermost waits for.
struct RoutineTask {
  // The promise keeps a pointer to the task, so a task must stay at one address. A later change of
  // the host's generation ends it.
  RoutineTask(Component& host, Routine routine)
      : host(host), generation(Routines::GenerationOf(host)), outermost(std::move(routine)) {
    Enter(outermost);
  }

  bool HasEnded() const { return stopped || !host || Routines::GenerationOf(*host) != generation; }

  void Enter(Routine& routine) {
    routine.handle_.promise().task = this;
    stack.push_back(routine.handle_);
  }

  void Await(Wait next, const Until* condition) {
    wait = next;
    // Points at the `Until` named in the coroutine, which lives on in its frame while it is
    // suspended.
    until = condition;
    waitingSinceFrame = Time::FrameCount();
    wakeAt = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::RealNow()) + wait.seconds;
  }

  bool IsDue() const {
    // Frame times are floats: without some slack, sixty sixtieths could fall short of a second.
    constexpr double kSlack = 1e-5;
    // No wait is due here in the frame in which it began, so even `Seconds(0)` lasts until the
    // next one.
    if (wait.kind == Wait::Kind::EndOfFrame || waitingSinceFrame == Time::FrameCount()) return false;
    if (wait.kind == Wait::Kind::Seconds) return Time::Now() + kSlack >= wakeAt;
    if (wait.kind == Wait::Kind::RealSeconds) return Time::RealNow() + kSlack >= wakeAt;
    return !until || until->condition();
  }

  // Runs up to the next wait, into nested routines and back out of them.
  void Resume() {
    // After a resume there are three cases. A finished routine is popped, and the loop goes on
    // with the one that awaited it. A new top means that a nested routine was entered, which runs
    // at once. An unchanged top means a real wait, so control returns to the frame loop.
    while (!stack.empty()) {
      const Routine::Handle innermost = stack.back();
      innermost.resume();
      if (innermost.done()) {
        stack.pop_back();
      } else if (stack.back() == innermost) {
        return;
      }
    }
    stopped = true;
    // Nothing awaits the outermost routine, so its failure goes to `ResumeIf`, which logs it.
    if (outermost.handle_.promise().failure) std::rethrow_exception(outermost.handle_.promise().failure);
  }

  Ref<Component> host;
  unsigned generation;
  Routine outermost;
  std::vector<Routine::Handle> stack;
  Wait wait;
  const Until* until = nullptr;
  double wakeAt = 0;
  int64_t waitingSinceFrame = 0;
  bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static auto* tasks = new std::vector<std::shared_ptr<RoutineTask>>();
  return *tasks;
}

void ResumeIf(RoutineTask& task, bool (*isDue)(const RoutineTask&)) {
  try {
    if (!task.HasEnded() && isDue(task)) task.Resume();
  } catch (const std::exception& error) {
    task.stopped = true;
    const Component& host = *task.host;
    Log::Error("A routine of {0} failed: {1}", TypeName(typeid(host)), error);
  }
}

void ResumeEach(bool (*isDue)(const RoutineTask&)) {
  // Routines started during the loop are appended and have already had their first run, so the
  // count is taken beforehand. Indexing survives the list's reallocation, where iterators would
  // not.
  const size_t count = Tasks().size();
  for (size_t i = 0; i < count; ++i) ResumeIf(*Tasks()[i], isDue);
}

}  // namespace

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Awaiter::await_resume() const {
  if (nested && nested->handle_.promise().failure) std::rethrow_exception(nested->handle_.promise().failure);
}

Routine::Awaiter Routine::promise_type::await_transform(Wait wait) {
  task->Await(wait, nullptr);
  return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const Until& until) {
  task->Await(NextFrame(), &until);
  return {.ready = until.condition()};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine& nested) {
  // Resuming a finished coroutine is undefined, so one that is awaited again is not entered.
  if (nested.handle_.done()) return {.ready = true};
  task->Enter(nested);
  return {.nested = &nested};
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->stopped = true;
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->HasEnded();
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  const auto task = std::make_shared<RoutineTask>(host, std::move(routine));
  Tasks().push_back(task);
  ResumeIf(*task, [](const RoutineTask&) { return true; });
  return RoutineHandle(task);
}

void Routines::ResumeDue() {
  ResumeEach([](const RoutineTask& task) { return task.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
  // There is no frame check here: a wait begun in this frame ends in this frame.
  ResumeEach([](const RoutineTask& task) { return task.wait.kind == Wait::Kind::EndOfFrame; });
}

void Routines::DropEnded() {
  // They leave the list before they are freed, since a local variable's destructor may start another.
  std::vector<std::shared_ptr<RoutineTask>> ended;
  for (std::shared_ptr<RoutineTask>& task : Tasks()) {
    // The move leaves a null in the list, which the erase below removes.
    if (task->HasEnded()) ended.push_back(std::move(task));
  }
  if (!ended.empty()) std::erase(Tasks(), nullptr);
}

unsigned Routines::GenerationOf(const Component& host) { return host.routineGeneration_; }

}  // namespace Kolvane
