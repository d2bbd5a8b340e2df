#include "support/kill_sweep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "menu/profile/profile_controller.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

// Keeps the times at which the files were written, since the game goes by them.
void CopyFolder(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
  }
}

std::vector<std::string> LinesIn(const std::string& path) {
  if (!fs::exists(path)) return {};
  std::vector<std::string> lines = Split(Files::ReadPath(path), '\n');
  std::erase(lines, "");
  return lines;
}

// Plays the steps on the folder, killed at that step of writing. The kill tool appends its line for each step to the
// trace.
PlaytestRun RunKilledAt(int step, const std::string& folder, const std::string& steps,
                        const std::vector<std::string>& options, const std::string& trace, bool asPlayer) {
  std::vector<std::string> environment = TracingWrites(folder, trace);
  environment.push_back("KOLVANE_KILL_AT=" + std::to_string(step));
  return RunPlaytest(folder, steps, options, environment, asPlayer);
}

}  // namespace

// The tools are not built with the sanitizers, which would refuse to run after them.
std::vector<std::string> Preloading(const std::string& tool) {
  const char* options = std::getenv("ASAN_OPTIONS");
  return {"LD_PRELOAD=" + BuiltProgram(tool), std::string("ASAN_OPTIONS=") +
                                                  (options && *options ? std::string(options) + ":" : "") +
                                                  "verify_asan_link_order=0"};
}

std::vector<std::string> TracingWrites(const std::string& folder, const std::string& trace) {
  std::vector<std::string> environment = Preloading("kill_at_step.so");
  environment.insert(environment.end(), {"KOLVANE_KILL_FOLDER=" + folder, "KOLVANE_KILL_TRACE=" + trace});
  return environment;
}

PlaytestRun RunPlaytest(const std::string& folder, const std::string& steps, const std::vector<std::string>& options,
                        const std::vector<std::string>& environment, bool asPlayer) {
  const TemporaryFolder scripts;
  const std::string script = scripts.path() + "/steps.play";
  Files::WritePath(script, steps);
  std::vector<std::string> words{BuiltProgram("playtest"), "script", script, "--data-dir", folder};
  words.insert(words.end(), options.begin(), options.end());
  if (asPlayer) GiveToPlayer(scripts.path());
  ChildProcess playtest(asPlayer ? AsPlayer(words) : words, environment);
  PlaytestRun run{.output = playtest.ReadAll()};
  run.exitCode = playtest.ExitCode();
  run.killed = playtest.KilledBySigkill();
  return run;
}

void SweepKills(const std::string& folder, const std::string& steps,
                const std::function<void(const std::string& copy, const KilledAt& kill)>& check,
                const std::vector<std::string>& options, const std::optional<SweptAsPlayer>& player) {
  const TemporaryFolder work;
  const std::string copy = work.path() + "/data", trace = work.path() + "/steps.txt";
  for (int step = 1;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    CopyFolder(folder, copy);
    fs::remove(trace);
    if (player) {
      // Made first, for the player to write: the kill tool's first run, in the program that becomes the player, is
      // still root's.
      Files::WritePath(trace, "");
      GiveToPlayer(work.path());
      player->ready(copy);
    }
    const PlaytestRun run = RunKilledAt(step, copy, steps, options, trace, player.has_value());
    const std::vector<std::string> lines = LinesIn(trace);
    if (static_cast<int>(lines.size()) < step) {
      if (step == 1) ADD_FAILURE() << "The steps write no file:\n" << run.output;
      // Without a kill at a step of writing, the run ends as its steps do; the step "kill" says so, since a SIGKILL
      // from elsewhere would end the sweep before its last steps.
      const bool ended =
          steps.ends_with("kill\n") ? run.killed && ContainsText(run.output, kKilledByTheScript) : run.exitCode == 0;
      if (!ended) ADD_FAILURE() << run.output;
      check(copy, {});
      return;
    }
    ASSERT_TRUE(run.killed) << "not killed at " << lines[step - 1] << ":\n" << run.output;
    check(copy, {step, lines[step - 1]});
    if (testing::Test::HasFatalFailure()) return;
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
