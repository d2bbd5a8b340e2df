#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/host/frame_loop.h"
#include "platform/host/sdl/frame_pace.h"
#include "platform/render/hit_area.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/read_only_folder.h"
#include "window/virtual_display.h"

namespace Kolvane {
namespace {

struct Witness : Component {
  void OnFrame() override {
    for (const Touch& touch : Input::touches()) dragged += touch.delta;
    pinched += Input::pinch();
    wentBack = wentBack || Input::Pressed(Key::Back);
  }
  void OnQuit() override { quit = true; }
  void OnFocus(bool focused) override { (focused ? gainedFocus : lostFocus) = true; }

  Vec2 dragged;
  float pinched = 0;
  bool wentBack = false;
  bool quit = false;
  bool lostFocus = false;
  bool gainedFocus = false;
};

class WindowTest : public testing::Test {
 protected:
  VirtualDisplay display;
  TemporaryFolder data;
};

TEST_F(WindowTest, TheMouseTheKeysTheFocusAndATerminationSignalReachTheScene) {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  const std::unique_ptr<Host> window = OpenWindow({270, 480});
  FrameLoop loop(*window);
  auto& witness = Scenes::ActiveRoot().AddComponent<Witness>();
  int clicks = 0;
  Scenes::ActiveRoot().AddComponent<HitArea>(HitShape::Circle(1)).clicked.Connect([&] { ++clicks; });
  const auto after = [&](const std::string& action, const std::function<bool()>& done) {
    EXPECT_EQ(ChildProcess(Split("xdotool " + action, ' ')).ExitCode(), 0);
    for (int frame = 0; frame < 600 && !done(); ++frame) loop.RunFrame();
    return done();
  };

  EXPECT_TRUE(after("mousemove 135 240 click 1", [&] { return clicks == 1; }));
  EXPECT_TRUE(after("mousemove 20 20 mousedown 1 mousemove 70 120 mouseup 1", [&] {
    return Distance(witness.dragged, {200, 400}) < 1;
  }));
  EXPECT_TRUE(after("click 5", [&] { return witness.pinched > 0; }));
  EXPECT_TRUE(after("search --name Kolvane windowfocus key Escape", [&] { return witness.wentBack; }));
  // Hiding the window takes its focus away.
  EXPECT_FALSE(witness.lostFocus);
  witness.gainedFocus = false;
  EXPECT_TRUE(after("search --name Kolvane windowunmap", [&] { return witness.lostFocus; }));
  EXPECT_TRUE(after("search --name Kolvane windowmap --sync windowfocus", [&] { return witness.gainedFocus; }));

  raise(SIGTERM);
  loop.RunFrame();
  EXPECT_TRUE(witness.quit);
  EXPECT_FALSE(loop.running());
}

TEST_F(WindowTest, TheGameRunsQuietlyAndEndsCleanly) {
  ChildProcess game({BuiltProgram("kolvane"), "--data-dir", data.path(), "--size", "270x480"});
  ASSERT_EQ(
      ChildProcess({"timeout", "60", "xdotool", "search", "--sync", "--name", "Kolvane", "sleep", "2"}).ExitCode(), 0);
  game.Terminate();
  EXPECT_EQ(game.ReadLine(), "");
  EXPECT_EQ(game.ExitCode(), 0);
  // A first launch looks for a cloud copy of the profile before the cloud is open, and says so.
  for (const std::string& line : Split(Files::ReadPath(data.path() + "/log.txt"), '\n')) {
    EXPECT_TRUE(!ContainsText(line, "Error: ") || ContainsText(line, "localCloudGame")) << line;
  }
}

TEST_F(WindowTest, AFolderThatMayOnlyBeReadStillStartsTheGame) {
  const ReadOnlyFolder readOnly(data.path());
  if (!readOnly.made()) GTEST_SKIP() << "This user cannot make a folder that it may not write in.";
  ChildProcess game({BuiltProgram("kolvane"), "--data-dir", data.path(), "--size", "270x480"});
  ASSERT_EQ(
      ChildProcess({"timeout", "60", "xdotool", "search", "--sync", "--name", "Kolvane", "sleep", "2"}).ExitCode(), 0);
  game.Terminate();
  EXPECT_TRUE(ContainsText(game.ReadAll(), "The log goes to the terminal"));
  EXPECT_EQ(game.ExitCode(), 0);
}

// The window that OpenWindow opened. SDL numbers windows from 1.
SDL_Window* GameWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && std::string_view(SDL_GetWindowTitle(window)) == "Kolvane") return window;
  }
  return nullptr;
}

// Xvfb has no graphics hardware: its OpenGL is drawn by the processor.
TEST_F(WindowTest, WithoutGraphicsHardwareTheWindowDrawsWithSdlsSoftwareRendererUnlessToldOtherwise) {
#ifdef __SANITIZE_ADDRESS__
  // Choosing loads the system's GL driver, which leaves memory behind once it is unloaded, where no suppression can
  // name it. The plain build tests the choice.
  GTEST_SKIP() << "The system's GL driver cannot be loaded under the leak checker.";
#endif
  for (const auto& [asked, drawnBy] : {std::pair{"", "software"}, {"opengl", "opengl"}}) {
    setenv("SDL_RENDER_DRIVER", asked, 1);
    const std::unique_ptr<Host> window = OpenWindow({270, 480});
    ASSERT_TRUE(GameWindow());
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(GameWindow()), &info), 0);
    EXPECT_STREQ(info.name, drawnBy) << asked;
  }
}

// The pace is judged on a clock of the test's own, so that a busy machine cannot make it pass or fail.
TEST(FramePaceTest, AnUntouchedWindowRestsAtHalfThePaceAndTheFirstTouchEndsTheRest) {
  using Clock = FramePace::Clock;
  const Clock::time_point start = Clock::now();
  FramePace pace;
  pace.Stir(start);
  const Clock::time_point stillAWhile = start + FramePace::kStillnessBeforeRest - std::chrono::milliseconds(1);
  EXPECT_EQ(pace.NextFrame(stillAWhile, stillAWhile), stillAWhile + FramePace::kShortestFrame);
  const Clock::time_point still = start + FramePace::kStillnessBeforeRest;
  EXPECT_TRUE(pace.resting(still));
  EXPECT_EQ(pace.NextFrame(still, still), still + FramePace::kRestingFrame);
  pace.Stir(still + std::chrono::milliseconds(5));
  EXPECT_FALSE(pace.resting(still + std::chrono::milliseconds(5)));
  EXPECT_EQ(pace.NextFrame(still, still + std::chrono::milliseconds(5)), still + FramePace::kShortestFrame);
}

// A resting window only waits longer for its next frame: the game keeps its time.
TEST_F(WindowTest, AnUntouchedWindowDrawsLessOften) {
  using Clock = std::chrono::steady_clock;
  const std::unique_ptr<Host> window = OpenWindow({270, 480});
  FrameLoop loop(*window);
  const Clock::time_point rested = Clock::now() + FramePace::kStillnessBeforeRest + std::chrono::milliseconds(200);
  while (Clock::now() < rested) loop.RunFrame();
  const Clock::time_point start = Clock::now();
  int frames = 0;
  for (; Clock::now() - start < std::chrono::seconds(1); ++frames) loop.RunFrame();
  EXPECT_LE(frames, 31);
}

TEST_F(WindowTest, ANewSizeIsDrawnAtOnceThoughNothingElseChanges) {
  const std::unique_ptr<Host> window = OpenWindow({270, 480});
  FrameLoop loop(*window);
  for (int i = 0; i < 10; ++i) loop.RunFrame();
  // Wider than the canvas can grow, so that bars stand beside it.
  SDL_SetWindowSize(GameWindow(), 270, 300);
  for (int i = 0; i < 30; ++i) loop.RunFrame();
  const SDL_Rect bar{2, 150, 1, 1};
  uint32_t pixel = 0;
  ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(GameWindow()), &bar, SDL_PIXELFORMAT_RGB888, &pixel, 4), 0);
  EXPECT_EQ(pixel, 0x1f140du);
}

TEST(ProgramTest, EveryMistakeGetsOneClearLine) {
  const TemporaryFolder data;
  const struct {
    const char* command;
    const char* line;
    int exitCode;
  } cases[] = {{"{0} --version", "Kolvane 1.4.0", 0},
               {"{0} --peel", "\"--peel\" is not understood", 1},
               {"{0} --size 540", "such as 540x960", 1},
               {"{0} --data-dir", "--data-dir needs a value", 1},
               {"{0} --data-dir /dev/null/x", "Could not create the folder", 1},
               {"KOLVANE_ASSETS={1} {0} --data-dir {1}", "assets are missing", 1},
               {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} --data-dir {1}", "no display", 1}};
  const std::string game = BuiltProgram("kolvane");
  for (const auto& [command, line, exitCode] : cases) {
    std::vector<std::string> words{"env"};
    for (const std::string& word : Split(command, ' ')) words.push_back(Format(word, game, data.path()));
    ChildProcess program(words);
    EXPECT_PRED2(ContainsText, program.ReadLine(), line);
    EXPECT_EQ(program.ReadLine(), "") << command;
    EXPECT_EQ(program.ExitCode(), exitCode) << command;
  }
}

// Where there is no /dev/null to open (a container or a chroot without it), a standard descriptor closed at launch
// cannot be filled, and the game ends at once rather than let the first file that it opens take the number.
TEST(ProgramTest, ADescriptorClosedWhereThereIsNoDevNullEndsTheGameWithOneClearLine) {
  if (geteuid() != 0 || ChildProcess({"unshare", "--mount", "true"}).ExitCode() != 0) {
    GTEST_SKIP() << "Only root can take /dev away, in a mount namespace of the test's own.";
  }
  ChildProcess program({"unshare", "--mount", "sh", "-c", "mount -t tmpfs none /dev && exec \"$0\" --version <&-",
                        BuiltProgram("kolvane")});
  EXPECT_PRED2(ContainsText, program.ReadLine(),
               "kolvane: The standard input was closed at launch, and /dev/null cannot be opened in its place");
  EXPECT_EQ(program.ReadLine(), "");
  EXPECT_EQ(program.ExitCode(), 1);
}

}  // namespace
}  // namespace Kolvane
