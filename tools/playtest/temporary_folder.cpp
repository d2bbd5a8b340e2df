/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/storage/files.h"

namespace Kolvane {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "kolvane-XXXXXX") {
  // mkdtemp writes the unique name into path_ itself.
  if (!mkdtemp(path_.data())) throw FileError("Could not create the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Kolvane
