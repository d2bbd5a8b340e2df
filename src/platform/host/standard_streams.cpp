#include "platform/host/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace Kolvane {

void SecureStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1) continue;
    // The lowest free number is the one closed.
    const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != descriptor && opened != -1) close(opened);
  }
}

}  // namespace Kolvane
