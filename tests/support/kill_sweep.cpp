#include "support/kill_sweep.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "menu/profile/profile_controller.h"
#include "platform/base/errors.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

fs::path Beside(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

PlaytestRun Spawn(std::vector<std::string> words, std::vector<std::string> environment) {
  const std::size_t added = environment.size();
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view name(*entry, std::strcspn(*entry, "="));
    const auto same = [&](const std::string& setting) { return setting.starts_with(std::string(name) + "="); };
    if (std::none_of(environment.begin(), environment.begin() + added, same)) environment.emplace_back(*entry);
  }
  int ends[2];
  if (pipe(ends) != 0) throw Error("No pipe.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  pid_t id = 0;
  const int failure =
      posix_spawn(&id, words[0].c_str(), &actions, nullptr, Pointers(words).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  PlaytestRun run;
  for (char buffer[4096]; const ssize_t count = read(ends[0], buffer, sizeof buffer);) {
    if (count < 0) break;
    run.output.append(buffer, static_cast<std::size_t>(count));
  }
  close(ends[0]);
  if (failure != 0) throw Error(words[0] + " cannot be started.");
  int status = 0;
  waitpid(id, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The tool is not built with the sanitizers, which would refuse to run after it.
std::string SanitizerOptions() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") +
         "verify_asan_link_order=0";
}

// Keeps the times at which the files were written, since the game goes by them.
void CopyFolder(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
  }
}

int LinesIn(const std::string& path) {
  if (!fs::exists(path)) return 0;
  return static_cast<int>(Split(Files::ReadPath(path), '\n').size()) - 1;
}

}  // namespace

PlaytestRun RunPlaytest(const std::string& folder, const std::string& steps,
                        const std::vector<std::string>& environment) {
  const TemporaryFolder scripts;
  const std::string script = scripts.path() + "/steps.play";
  Files::WritePath(script, steps);
  return Spawn({Beside("playtest"), "script", script, "--first-launch", "--data-dir", folder}, environment);
}

void SweepKills(const std::string& folder, const std::string& steps,
                const std::function<void(const std::string& copy, int step)>& check) {
  const TemporaryFolder work;
  const std::string copy = work.path() + "/data", trace = work.path() + "/steps.txt";
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    CopyFolder(folder, copy);
    fs::remove(trace);
    const PlaytestRun run =
        RunPlaytest(copy, steps,
                    {"LD_PRELOAD=" + Beside("kill_at_step.so").string(), "KOLVANE_KILL_FOLDER=" + copy,
                     "KOLVANE_KILL_AT=" + std::to_string(step), "KOLVANE_KILL_TRACE=" + trace, SanitizerOptions()});
    const bool last = LinesIn(trace) < step;
    if (!run.killed && run.exitCode != 0) ADD_FAILURE() << run.output;
    check(copy, last ? 0 : step);
    if (last || testing::Test::HasFatalFailure()) return;
  }
}

std::string LeaveAsKept(const EncryptedData& profile) {
  Files::Write(kProfileFileName, Serialize(MakeShared<EncryptedData>(profile)));
  Preferences::Save();
  return Files::folder();
}

Shared<EncryptedData> Relaunch(const std::string& folder) {
  const PlaytestRun run = RunPlaytest(folder, "wait 1\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  Files::SetFolder(folder);
  Preferences::Load();
  return Deserialize<EncryptedData>(Files::Read(kProfileFileName));
}

}  // namespace Kolvane
