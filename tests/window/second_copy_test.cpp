// Two copies of the game on one data folder, the real window and playtest, started in either order: the second says
// why it cannot start and leaves by itself, without writing anything there. However the first ends, the folder is free
// again. The game refuses to start without a home folder to keep its data in in the same way.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"
#include "window/virtual_display.h"

namespace Kolvane {
namespace {

std::string Output(const std::string& command) { return ChildProcess(Split(command, ' ')).ReadAll(); }

// The windows on the screen besides the root, which xdotool lists first.
std::vector<std::string> Windows() {
  std::vector<std::string> windows = Split(Output("xdotool search --onlyvisible --maxdepth 1 --class .*"), '\n');
  std::erase(windows, "");
  if (!windows.empty()) windows.erase(windows.begin());
  return windows;
}

// The window in which the second copy says why it leaves, once it shows: all of it on the display, however long the
// folder's path.
void ExpectMessageWindowOnScreen() {
  for (int tries = 0; tries < 200 && Windows().empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(Windows().size(), 1u);
  std::map<std::string, int> geometry;
  for (const std::string& line : Split(Output("xdotool getwindowgeometry --shell " + Windows().front()), '\n')) {
    if (const std::vector<std::string> pair = Split(line, '='); pair.size() == 2) geometry[pair[0]] = ParseInt(pair[1]);
  }
  EXPECT_GE(geometry["X"], 0);
  EXPECT_GE(geometry["Y"], 0);
  EXPECT_LE(geometry["X"] + geometry["WIDTH"], VirtualDisplay::kWidth);
  EXPECT_LE(geometry["Y"] + geometry["HEIGHT"], VirtualDisplay::kHeight);
}

// Ended after a while should it not leave by itself, as a copy that went on to play would not.
std::vector<std::string> Bounded(std::vector<std::string> words) {
  words.insert(words.begin(), {"timeout", "20"});
  return words;
}

TEST(SecondCopyTest, SaysWhyAndLeavesTheFolderOfTheFirstAlone) {
  for (const bool windowFirst : {true, false}) {
    SCOPED_TRACE(windowFirst ? "the window first" : "playtest first");
    const VirtualDisplay display;
    const TemporaryFolder work;
    const std::string folder = work.path() + "/a-data-folder-named-at-greater-length-than-the-screen-is-wide",
                      trace = work.path() + "/trace", script = work.path() + "/play";
    Files::WritePath(script, "look\nawait-online the second copy to leave\n");
    const std::vector<std::string> window{BuiltProgram("kolvane"), "--data-dir", folder, "--size", "270x480"};
    const std::vector<std::string> playtest{BuiltProgram("playtest"), "script", script, "--data-dir", folder};

    // Each holds the folder once it has a window, or has looked at its screen.
    ChildProcess first(windowFirst ? window : playtest);
    windowFirst ? Output("timeout 60 xdotool search --sync --name Kolvane") : first.ReadLine();
    const auto started = std::chrono::steady_clock::now();
    ChildProcess second(Bounded(windowFirst ? playtest : window), TracingWrites(folder, trace));
    if (!windowFirst) ExpectMessageWindowOnScreen();
    const std::string program = windowFirst ? "playtest" : "kolvane";
    EXPECT_EQ(second.ReadAll(), program + ": Kolvane is already running with this data folder: " + folder + "\n");
    EXPECT_EQ(second.ExitCode(), 1);
    // It leaves in two seconds by itself; the bound leaves room for a loaded machine and a sanitized build, and is
    // still half the time that the copy is given before it is ended.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10))
        << "without anyone pressing anything";
    EXPECT_EQ(Files::ReadPath(trace), "") << "written by the second copy";

    first.Send(SIGKILL);
    first.ExitCode();
    EXPECT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0) << "after a kill";
  }
}

// What a player, a sync tool or an earlier build may leave or do to a file in the folder, before the first copy starts
// or while it plays: none of it lets a second copy in, and nothing is made outside the folder. As the player, whom the
// mode of a file binds, not as root.
TEST(SecondCopyTest, IsRefusedHoweverTheFilesInTheFolderAreTreated) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can play as another user, whom the modes of files bind.";
  namespace fs = std::filesystem;
  const VirtualDisplay display;
  const struct {
    const char* name;
    bool whileTheFirstPlays;
    std::function<void(const std::string& lock, const std::string& work)> treat;
  } cases[] = {
      {"deleted", true, [](const std::string& lock, const std::string&) { fs::remove(lock); }},
      {"another file moved onto it", true,
       [](const std::string& lock, const std::string& work) {
         Files::WritePath(work + "/other", "");
         fs::rename(work + "/other", lock);
       }},
      {"one that the player may not open", false,
       [](const std::string& lock, const std::string&) {
         Files::WritePath(lock, "");
         chown(lock.c_str(), 0, 0);
         fs::permissions(lock, fs::perms::none);
       }},
      {"a link to nothing, outside the folder", false,
       [](const std::string& lock, const std::string& work) { fs::create_symlink(work + "/outside", lock); }},
  };
  for (const auto& [name, whileTheFirstPlays, treat] : cases) {
    SCOPED_TRACE(name);
    const TemporaryFolder work;
    const std::string folder = work.path() + "/data", lock = folder + "/kolvane.lock", hold = work.path() + "/hold",
                      quit = work.path() + "/quit";
    Files::WritePath(hold, "look\nawait-online the second copies to leave\n");
    Files::WritePath(quit, "quit\n");
    fs::create_directory(folder);
    GiveToPlayer(work.path());
    if (!whileTheFirstPlays) treat(lock, work.path());
    ChildProcess first(AsPlayer({BuiltProgram("playtest"), "script", hold, "--data-dir", folder}));
    ASSERT_NE(first.ReadLine(), "");
    if (whileTheFirstPlays) treat(lock, work.path());
    for (const std::string program : {"playtest", "kolvane"}) {
      const std::string trace = work.path() + "/" + program + ".trace";
      std::vector<std::string> second{BuiltProgram(program), "--data-dir", folder};
      if (program == "playtest") second.insert(second.begin() + 1, {"script", quit});
      ChildProcess refused(Bounded(AsPlayer(second)), TracingWrites(folder, trace));
      EXPECT_EQ(refused.ReadAll(), program + ": Kolvane is already running with this data folder: " + folder + "\n");
      EXPECT_EQ(refused.ExitCode(), 1);
      EXPECT_EQ(Files::ReadPath(trace), "") << "written by the second " << program;
    }
    EXPECT_FALSE(fs::exists(work.path() + "/outside"));
    first.Send(SIGKILL);
    first.ExitCode();
  }
}

TEST(SecondCopyTest, WithoutAHomeFolderTheGameSaysWhyInAWindowToo) {
  for (const char* home : {"-u", "HOME="}) {
    SCOPED_TRACE(home);
    const VirtualDisplay display;
    std::vector<std::string> words{"env", "-u", "XDG_DATA_HOME", home};
    if (words.back() == "-u") words.push_back("HOME");
    words.push_back(BuiltProgram("kolvane"));
    ChildProcess game(Bounded(words));
    ExpectMessageWindowOnScreen();
    EXPECT_EQ(game.ReadAll(), "kolvane: There is no home folder to keep the game's data in.\n");
    EXPECT_EQ(game.ExitCode(), 1);
  }
}

}  // namespace
}  // namespace Kolvane
