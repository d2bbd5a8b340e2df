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

void Play(WindowSize size) {
  CheckAssets();
  // Before anything is written in the folder, the log included: a second copy must leave the first's files alone.
  Files::LockFolder();
  OpenLogFile();
  Preferences::Load();
  std::random_device entropy;
  const uint64_t high = entropy();
  Random::Seed(high << 32 | entropy());

  const std::unique_ptr<Host> window = OpenWindow(size);
  FrameLoop loop(*window);
  RegisterScenes();
  Scenes::Load(0);
  while (loop.running()) loop.RunFrame();
}

void Run(CommandLine line) {
  if (line.TakeFlag("--help")) {
    std::puts(kHelp);
    return;
  }
  if (line.TakeFlag("--version")) {
    std::puts(Format("Kolvane {0}", Application::kVersion).c_str());
    return;
  }
  const std::optional<std::string> dataFolder = line.TakeValue("--data-dir");
  const WindowSize size = line.TakeSize("--size").value_or(WindowSize{});
  Application::SetDebug(line.TakeFlag("--debug"));
  line.Finish();
  if (dataFolder) Files::SetFolder(*dataFolder);
  Log::SetLeastLevel(Application::debug() ? LogLevel::Info : LogLevel::Warning);
  Play(size);
}

}  // namespace
}  // namespace Kolvane

int main(int argc, char** argv) {
  Kolvane::SecureStandardStreams();
  try {
    Kolvane::Run({argc, argv});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kolvane: %s\n", error.what());
    // A second copy is most often started from the desktop, where nobody reads the terminal.
    if (dynamic_cast<const Kolvane::Files::FolderInUse*>(&error)) {
      Kolvane::ShowMessageWindow("Kolvane", error.what(), Kolvane::kMessageLook);
    }
    return 1;
  }
}
