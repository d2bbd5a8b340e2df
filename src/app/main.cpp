#include <cstdio>
#include <random>

#include "app/scenes.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/application.h"
#include "platform/host/command_line.h"
#include "platform/host/frame_loop.h"
#include "platform/host/standard_streams.h"
#include "platform/scene/scenes.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/log_file.h"
#include "platform/storage/preferences.h"
#include "theme/palette.h"

namespace Kolvane {
namespace {

constexpr const char* kHelp = R"(Kolvane, a real-time strategy game about potato kingdoms.

Usage: kolvane [OPTION...]
  --data-dir DIR  keep saves, preferences and the log in DIR (default: ~/.local/share/kolvane)
  --size WxH      open a window of this size, such as 540x960
  --debug         offer the debug panel, and log in more detail
  --version       print the version
  --help          print this text

The mouse is your finger, the wheel zooms, and Escape goes back.)";

// As the game's panels look: paper under a russet banner.
constexpr MessageLook kMessageLook{.paper = Palette::kPaper, .ink = Palette::kInk, .banner = Palette::kRusset};

void CheckAssets() {
  for (const char* part : {"art", "audio", "data"}) {
    if (!Assets::Exists(part)) throw FileError("The game's assets are missing: there is no " + Assets::PathOf(part));
  }
}

// Says on the terminal why the game ends, and gives the program's status. The refusals at start-up are said in a window
// too, since the game is most often started from the desktop, where nobody reads the terminal.
int SayWhy(const std::exception& error) {
  std::fprintf(stderr, "kolvane: %s\n", error.what());
  if (dynamic_cast<const Files::FolderInUse*>(&error) || dynamic_cast<const NoHomeFolder*>(&error)) {
    ShowMessageWindow("Kolvane", error.what(), kMessageLook);
  }
  return 1;
}

void PlayIn(Host& window) {
  FrameLoop loop(window);
  RegisterScenes();
  Scenes::Load(0);
  while (loop.running()) loop.RunFrame();
}

int Play(WindowSize size) {
  CheckAssets();
  // Before anything is written in the folder, the log included: a second copy must leave the first's files alone.
  Files::LockFolder();
  OpenLogFile();
  Preferences::Load();
  std::random_device entropy;
  const uint64_t high = entropy();
  Random::Seed(high << 32 | entropy());

  const std::unique_ptr<Host> window = OpenWindow(size);
  // Said while the window is open: once the display is gone, closing the window ends the program at once.
  try {
    PlayIn(*window);
  } catch (const std::exception& error) {
    return SayWhy(error);
  }
  return 0;
}

int Run(CommandLine line) {
  if (line.TakeFlag("--help")) {
    std::puts(kHelp);
    return 0;
  }
  if (line.TakeFlag("--version")) {
    std::puts(Format("Kolvane {0}", Application::kVersion).c_str());
    return 0;
  }
  const std::optional<std::string> dataFolder = line.TakeValue("--data-dir");
  const WindowSize size = line.TakeSize("--size").value_or(WindowSize{});
  Application::SetDebug(line.TakeFlag("--debug"));
  line.Finish();
  if (dataFolder) Files::SetFolder(*dataFolder);
  Log::SetLeastLevel(Application::debug() ? LogLevel::Info : LogLevel::Warning);
  return Play(size);
}

}  // namespace
}  // namespace Kolvane

int main(int argc, char** argv) {
  try {
    Kolvane::SecureStandardStreams();
    return Kolvane::Run({argc, argv});
  } catch (const std::exception& error) {
    return Kolvane::SayWhy(error);
  }
}
