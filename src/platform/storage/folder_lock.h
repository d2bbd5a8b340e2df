#pragma once

#include "platform/storage/files.h"

// One running game to a data folder. Two at once would each write their campaign and profile over the other's, and the
// last to write would win. The lock is the system's, on a file in the folder, so it ends with the process however the
// process ends; a copy of the process made by fork() does not keep it.
namespace Kolvane::Files {

// Another running game holds the folder.
class FolderInUse : public FileError {
 public:
  using FileError::FileError;
};

// Holds the data folder until the process ends, and lets go of the folder held before. Throws FolderInUse when
// another process holds it. A folder in which the lock cannot be made, since nothing may be written there, is used
// without it: no game can write there either.
void LockFolder();

}  // namespace Kolvane::Files
