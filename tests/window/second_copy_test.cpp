// Two copies of the game on one data folder, the real window and playtest, started in either order: the second says
// why it cannot start and leaves without writing anything there. However the first ends, the folder is free again.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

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

// As the player closes the window in which the second copy says why it leaves.
void CloseMessageWindow() {
  for (int tries = 0; tries < 200 && Windows().empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(Windows().size(), 1u);
  Output("xdotool key --window " + Windows().front() + " Return");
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
    const std::string folder = work.path() + "/data", trace = work.path() + "/trace", script = work.path() + "/play";
    Files::WritePath(script, "look\nawait-online the second copy to leave\n");
    const std::vector<std::string> window{BuiltProgram("kolvane"), "--data-dir", folder, "--size", "270x480"};
    const std::vector<std::string> playtest{BuiltProgram("playtest"), "script", script, "--data-dir", folder};

    // Each holds the folder once it has a window, or has looked at its screen.
    ChildProcess first(windowFirst ? window : playtest);
    windowFirst ? Output("timeout 60 xdotool search --sync --name Kolvane") : first.ReadLine();
    ChildProcess second(Bounded(windowFirst ? playtest : window), TracingWrites(folder, trace));
    if (!windowFirst) CloseMessageWindow();
    const std::string program = windowFirst ? "playtest" : "kolvane";
    EXPECT_EQ(second.ReadAll(), program + ": Kolvane is already running with this data folder: " + folder + "\n");
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_EQ(Files::ReadPath(trace), "") << "written by the second copy";

    first.Send(SIGKILL);
    first.ExitCode();
    EXPECT_EQ(RunPlaytest(folder, "quit\n", {}).exitCode, 0) << "after a kill";
  }
}

}  // namespace
}  // namespace Kolvane
