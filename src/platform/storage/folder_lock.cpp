#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace Kolvane::Files {
namespace {

constexpr const char* kLockFileName = "kolvane.lock";

int held = -1;

// Also run in a forked copy of the process, which shares the lock with it and would keep the folder after the original
// ended. Closing the copy's descriptor leaves the original's lock as it is.
void LetGo() {
  if (held >= 0) close(std::exchange(held, -1));
}

// Read-only, and without waiting, so that a pipe in its place cannot stop the game. It is made only when it is missing,
// so that a copy that finds the folder in use has written nothing there, and readable by all, so that one made by
// another user (a run with sudo) still locks. The mode is set again once it is made, since the umask narrows the one
// asked for: root's 077 would leave the file to root, and every later run as the player would go without the lock.
int OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  const int descriptor = open(path.c_str(), kFlags);
  if (descriptor >= 0 || errno != ENOENT) return descriptor;
  const int made = open(path.c_str(), kFlags | O_CREAT, 0644);
  if (made >= 0) fchmod(made, 0644);
  return made;
}

bool MayNotWrite(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

void LockFolder() {
  static std::once_flag watchingForks;
  std::call_once(watchingForks, [] { pthread_atfork(nullptr, nullptr, LetGo); });
  LetGo();
  const std::string path = PathOf(kLockFileName);
  const int descriptor = OpenLockFile(path);
  if (descriptor < 0 && MayNotWrite(errno)) return;
  if (descriptor < 0) throw FileError("Could not open " + path + ": " + std::strerror(errno));
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw FolderInUse("Kolvane is already running with this data folder: " + folder());
    // A file system without locks: the game goes on as it did before there were any.
    return;
  }
  held = descriptor;
}

}  // namespace Kolvane::Files
