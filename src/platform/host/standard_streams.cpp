#include "platform/host/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/base/errors.h"

namespace Kolvane {
namespace {

void LetTheWriteFail(int) {}

constexpr const char* kNames[] = {"standard input", "standard output", "standard error"};

}  // namespace

void SecureStandardStreams() {
  // Caught, not ignored: the write that met no reader fails as it would ignored, and a program that the game starts
  // (the browser for a link) begins with SIGPIPE as usual, since a caught signal is not handed on to it.
  struct sigaction caught = {};
  caught.sa_handler = LetTheWriteFail;
  caught.sa_flags = SA_RESTART;
  sigemptyset(&caught.sa_mask);
  sigaction(SIGPIPE, &caught, nullptr);
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1) continue;
    // The lowest free number is the one closed.
    const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened == -1) {
      throw Error(std::string("The ") + kNames[descriptor] +
                  " was closed at launch, and /dev/null cannot be opened in its place: " + std::strerror(errno));
    }
    if (opened != descriptor) close(opened);
  }
}

}  // namespace Kolvane
