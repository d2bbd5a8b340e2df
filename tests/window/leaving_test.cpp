// The ways of leaving that the window library does not report as a quit save the campaign as leaving does: a hangup,
// as when the terminal that runs the game is closed, and the loss of the display, as when the player logs out, whatever
// reads the game's output.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"
#include "window/virtual_display.h"

namespace Kolvane {
namespace {

constexpr int kPlayedSeconds = 3 * 60;

bool Succeeds(const std::string& command) { return ChildProcess(Split(command, ' ')).ExitCode() == 0; }

std::string LogIn(const std::string& folder) { return Files::ReadPath(folder + "/log.txt"); }

// Taps Continue in the main menu, where it is at this size, until the game goes over to the campaign; the opening takes
// the first taps.
bool ContinueInWindow(const std::string& folder) {
  for (int tries = 0; tries < 60; ++tries) {
    if (!Succeeds("xdotool mousemove 71 409 click 1 sleep 0.5")) return false;
    if (ContainsText(LogIn(folder), "The game state has changed from MainMenu to Gameplay")) return true;
  }
  return false;
}

// Whether the game's log comes to hold the text within a minute, however slowly a loaded machine runs the game.
bool ComesToLog(const std::string& folder, std::string_view text) {
  for (int tries = 0; tries < 600 && !ContainsText(LogIn(folder), text); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return ContainsText(LogIn(folder), text);
}

// The second of the campaign that Continue in the main menu goes on from.
std::optional<int> ContinuedSecond(const std::string& folder) {
  const PlaytestRun run = RunPlaytest(folder, "tap Continue\nawait Day\nclock\n", {});
  for (const std::string& line : Split(run.output, '\n')) {
    if (line.starts_with("second ") && line.ends_with(" of the campaign")) return TryParseInt(Split(line, ' ')[1]);
  }
  ADD_FAILURE() << run.output;
  return std::nullopt;
}

// Who reads what the game writes on its standard output and error: the test; nobody any more, as when the launcher
// that started the game has closed; or nobody at all, since the game was started with those descriptors closed.
enum class Output { Read, Unread, Closed };

std::vector<std::string> Launched(std::vector<std::string> words, Output output) {
  if (output != Output::Closed) return words;
  words.insert(words.begin(), {"sh", "-c", "exec \"$0\" \"$@\" <&- >&- 2>&-"});
  return words;
}

TEST(LeavingTest, AHangupOrTheLossOfTheDisplaySavesTheCampaign) {
  const auto hangUp = [](ChildProcess& game, VirtualDisplay&) { game.Send(SIGHUP); };
  const auto loseDisplay = [](ChildProcess&, VirtualDisplay& display) { display.End(); };
  const struct {
    const char* way;
    std::function<void(ChildProcess& game, VirtualDisplay& display)> leave;
    Output output;
    int exitCode;
  } ways[] = {{"a hangup", hangUp, Output::Read, 0},
              {"the display lost", loseDisplay, Output::Read, 1},
              {"the display lost, the output unread", loseDisplay, Output::Unread, 1},
              {"the display lost, the output closed at launch", loseDisplay, Output::Closed, 1}};
  for (const auto& [way, leave, output, exitCode] : ways) {
    SCOPED_TRACE(way);
    VirtualDisplay display;
    const TemporaryFolder data;
    ChildProcess campaign(
        {BuiltProgram("playtest"), "campaign", "--player", "steady", "--days", "3", "--data-dir", data.path()});
    campaign.ReadAll();
    ASSERT_EQ(campaign.ExitCode(), 0);
    ChildProcess game(
        Launched({BuiltProgram("kolvane"), "--data-dir", data.path(), "--size", "270x480", "--debug"}, output));
    if (output == Output::Unread) game.CloseOutput();
    ASSERT_TRUE(Succeeds("timeout 60 xdotool search --sync --name Kolvane"));
    ASSERT_TRUE(ContinueInWindow(data.path()));
    // The campaign is saved on leaving once its save has been read, which a loaded machine may take seconds to do. How
    // far the campaign's clock has moved by the leave varies as much, so the log says whether the leave saved it.
    ASSERT_TRUE(ComesToLog(data.path(), "Info: Data has been loaded."));
    leave(game, display);
    EXPECT_EQ(game.ExitCode(), exitCode);
    const std::string log = LogIn(data.path());
    EXPECT_NE(log.find("Info: Data has been saved.", log.find("Saving on the quit notification.")), std::string::npos);
    EXPECT_GE(ContinuedSecond(data.path()).value_or(0), kPlayedSeconds);
  }
}

// A failure that ends the game once its display is gone is said all the same, though the window then ends the program
// at once as it closes.
TEST(LeavingTest, AFailureAfterTheLossOfTheDisplayIsSaid) {
  VirtualDisplay display;
  const TemporaryFolder data;
  ChildProcess game({BuiltProgram("kolvane"), "--data-dir", data.path(), "--size", "270x480"},
                    Preloading("fail_on_lost_display.so"));
  ASSERT_TRUE(Succeeds("timeout 60 xdotool search --sync --name Kolvane"));
  display.End();
  EXPECT_TRUE(ContainsText(game.ReadAll(), "kolvane: The game failed after its display was lost.\n"));
  EXPECT_EQ(game.ExitCode(), 1);
}

}  // namespace
}  // namespace Kolvane
