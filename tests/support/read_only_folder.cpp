/*
 * Takes away the right to write in a folder, checks that it is gone, and gives it back on
 * destruction.
 */
#include "support/read_only_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kolvane {

ReadOnlyFolder::ReadOnlyFolder(std::string path) : path_(std::move(path)) {
  byFlag_ = geteuid() == 0;
  if (byFlag_ ? !SetImmutable(true) : chmod(path_.c_str(), 0555) != 0) return;
  // A change that reports success is not enough: the folder counts as made only if writing is then
  // refused.
  made_ = access(path_.c_str(), W_OK) != 0;
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (byFlag_) {
    SetImmutable(false);
  } else {
    chmod(path_.c_str(), 0755);
  }
}

bool ReadOnlyFolder::SetImmutable(bool immutable) const {
  const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  int flags = 0;
  bool set = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
  // The flags read above are kept, and only the immutable one changes; if reading them failed,
  // nothing is written back.
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  set = set && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
  close(folder);
  return set;
}

}  // namespace Kolvane
