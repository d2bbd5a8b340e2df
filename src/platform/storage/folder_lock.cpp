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

// The folder held, by a descriptor of its own, and the path by which it was found.
int held = -1;
std::string heldPath;
std::optional<std::string> unguardedBecause;

// Also run in a forked copy of the process, which shares the lock with it and would keep the folder after the original
// ended. Closing the copy's descriptor leaves the original's lock as it is.
void LetGo() {
  if (held >= 0) close(std::exchange(held, -1));
  heldPath.clear();
  unguardedBecause.reset();
}

bool SameFolder(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

// Opening a folder to read it needs no right to write in it, so a folder that may only be read, or that a run as root
// made, is held all the same.
void LockFolder() {
  static std::once_flag watchingForks;
  std::call_once(watchingForks, [] { pthread_atfork(nullptr, nullptr, LetGo); });
  LetGo();
  const std::string path = folder();
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    unguardedBecause = std::string("it cannot be opened: ") + std::strerror(errno);
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) throw FolderInUse("Kolvane is already running with this data folder: " + path);
    unguardedBecause = std::string("it cannot be locked: ") + std::strerror(error);
    return;
  }
  held = descriptor;
  heldPath = path;
}

std::optional<std::string> UnguardedBecause() { return unguardedBecause; }

// A path that cannot be looked at for another reason (a folder above it that may not be read) fails the write by
// itself, and says why.
void CheckFolderHeld() {
  if (held < 0 || folder() != heldPath) return;
  struct stat locked, now;
  const bool found = stat(heldPath.c_str(), &now) == 0;
  if (!found && errno != ENOENT && errno != ENOTDIR) return;
  if (!found || !S_ISDIR(now.st_mode)) {
    throw FileError("Could not write in " + heldPath + ": the folder that this game holds is no longer there.",
                    FileError::Cause::FolderGone);
  }
  if (fstat(held, &locked) == 0 && SameFolder(locked, now)) return;
  throw FileError(
      "Could not write in " + heldPath + ": another folder has taken the place of the one that this game holds.",
      FileError::Cause::FolderReplaced);
}

}  // namespace Kolvane::Files
