#pragma once

#include <optional>
#include <string>

#include "platform/storage/files.h"

// One running game to a data folder. Two at once would each write their campaign and profile over the other's, and the
// last to write would win. The lock is the system's, on the folder itself, so no file in it can be deleted or replaced
// to slip it, it needs no right to write there, and it ends with the process however the process ends; a copy of the
// process made by fork() does not keep it.
namespace Kolvane::Files {

// Another running game holds the folder.
class FolderInUse : public FileError {
 public:
  using FileError::FileError;
};

// Holds the data folder until the process ends, and lets go of the folder held before. Throws FolderInUse when
// another process holds it. A folder that cannot be locked for any other reason (a file system without locks) is used
// without it, and `UnguardedBecause` says why.
void LockFolder();

// Why the data folder could not be locked, when it could not; nothing while it is held, or was never asked for.
std::optional<std::string> UnguardedBecause();

// Throws a FileError with the cause FolderReplaced when the folder now at the held folder's path is another one: it was
// moved aside, and perhaps copied back, while the game ran, and another game may be playing in it now. Throws one with
// the cause FolderGone when no folder stands at the path any more: it was moved away or deleted, or its disk was lost,
// and nothing is to be made there in its place. Nothing while no folder is held, or another one has
// been set since.
void CheckFolderHeld();

}  // namespace Kolvane::Files
