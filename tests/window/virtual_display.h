#pragma once

#include <cstdlib>
#include <string>

#include "support/child_process.h"

namespace Kolvane {

// An X server of the test's own, named by DISPLAY from now on. It is the size of the window, so that the two share
// their coordinates.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  VirtualDisplay() {
    std::string number;
    do number = server_.ReadLine();
    while (number.size() > 5);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  }

  // As when the player logs out.
  void End() {
    server_.Terminate();
    server_.ExitCode();
  }

 private:
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                        std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"}};
};

}  // namespace Kolvane
