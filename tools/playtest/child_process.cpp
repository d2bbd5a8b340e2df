/*
 * Runs each job in a forked copy of the process, with at most a given number alive at a time, and
 * gathers their results from the exit codes. The parent keeps a map from process to job, and
 * AwaitOne() takes out whichever ends first.
 */
#include "playtest/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "platform/base/errors.h"
#include "playtest/error_watch.h"

namespace Kolvane {
namespace {

[[noreturn]] void RunInChild(const Job& job) {
  ErrorWatch::Start();
  ErrorWatch::SetContext(job.name);
  bool passed = false;
  try {
    passed = job.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", job.name.c_str(), error.what());
  }
  // Report() stands first so that it runs even for a job that has failed already.
  passed = ErrorWatch::Report() == 0 && passed;
  std::fflush(nullptr);
  // _exit leaves out the exit handlers and static destructors inherited from the parent. It does
  // not flush the streams either, hence the flush before it.
  _exit(passed ? 0 : 1);
}

bool AwaitOne(std::map<pid_t, const Job*>& running) {
  int status = 0;
  // When wait() fails it gives -1, which is no key of the map, so the extracted node is empty.
  const auto ended = running.extract(wait(&status));
  if (!ended) throw Error("A process was lost.");
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "%s: crashed: %s\n", ended.mapped()->name.c_str(), strsignal(WTERMSIG(status)));
  }
  return status == 0;
}

}  // namespace

bool RunApart(const std::vector<Job>& jobs, int atOnce) {
  std::map<pid_t, const Job*> running;
  bool passed = true;
  for (const Job& job : jobs) {
    // AwaitOne() must stand before the &&, or after one failure the loop would stop waiting and
    // exceed the limit.
    if (std::ssize(running) >= atOnce) passed = AwaitOne(running) && passed;
    // Text still in a buffer would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw Error("No process could be started for " + job.name);
    if (child == 0) RunInChild(job);
    // The map points into the caller's vector, which stays unchanged until the last job has ended.
    running[child] = &job;
  }
  while (!running.empty()) passed = AwaitOne(running) && passed;
  return passed;
}

}  // namespace Kolvane
