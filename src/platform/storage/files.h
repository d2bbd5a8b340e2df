#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"

namespace Kolvane {

// A file could not be read or written; the message names it and says why.
class FileError : public Error {
 public:
  // Why, so far as it changes what the game does or tells the player. A refused file is not one that the game could
  // have written (a pipe, a device, one too large); any other file that could not be read may still hold good data.
  // The folder is replaced when another one stands at the path of the one that the game holds, and gone when no folder
  // stands there any more (Files::CheckFolderHeld).
  enum class Cause { Other, DiskFull, NotAllowed, Refused, FolderReplaced, FolderGone };

  explicit FileError(const std::string& message, Cause cause = Cause::Other) : Error(message), cause_(cause) {}
  Cause cause() const { return cause_; }
  // There, but out of reach: not to be taken for damage, set aside or written over.
  bool unreadable() const { return cause_ != Cause::Refused; }

 private:
  Cause cause_;
};

// There is no home folder in which to keep the game's data, and no other folder was named.
class NoHomeFolder : public FileError {
 public:
  using FileError::FileError;
};

// The player's persistent data folder. Files go by a plain name, without any folder; their content
// is a string of bytes. Failures throw FileError.
namespace Files {

// Only a regular file is read or added to, and only up to a size that the game's own files never reach: a pipe, a
// device or a file larger than that is refused, and so is one that cannot be held in memory. Opening one never waits.
// The campaign is the largest file; the profile, the achievements, the settings, the cloud copy and the analytics stay
// far below the second limit.
inline constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxSmallFileBytes = std::size_t{4} << 20;

// Unless set, "kolvane" in the user's XDG data folder.
std::string folder();
// Creates the folder if need be.
void SetFolder(const std::string& path);
std::string PathOf(std::string_view name);
// Whether a write waits until the disk has it, which guards against a power cut. A simulation does without.
void SetWaitsForDisk(bool waits);
// Whether files may be made in the folder. One that may only be read is played in all the same, without saving.
bool CanWrite();

bool Exists(std::string_view name);
// A folder itself, not a link to one, which no file can be moved over.
bool IsFolder(std::string_view name);
std::string Read(std::string_view name, std::size_t maxBytes = kMaxBytes);
// When the file was last written; nothing for one that does not exist.
std::optional<std::filesystem::file_time_type> LastWritten(std::string_view name);
// Replaces the file in one step, so a crash leaves either the old content or the new.
void Write(std::string_view name, std::string_view bytes);
void Append(std::string_view name, std::string_view bytes, std::size_t maxBytes = kMaxSmallFileBytes);
// The same, but a file that the bytes would take past its limit becomes `earlier`, over any file of that name, and a
// new one is begun with them. A file that is already past the limit, or not regular, is refused as by `Append`.
void AppendStartingAnew(std::string_view name, std::string_view earlier, std::string_view bytes,
                        std::size_t maxBytes = kMaxSmallFileBytes);
// Makes the folder, and those above it, where they are missing; one within the data folder only while the game holds
// the data folder, so that a data folder moved away is not made again, empty, at its old path.
void MakeFolders(const std::string& path);
// Replaces `to` if it exists.
void Move(std::string_view from, std::string_view to);
// Replaces `to` in one step with a copy of `from`, which keeps the time `from` was last written.
void Copy(std::string_view from, std::string_view to);
// Moves a file that cannot be read to a name that is not taken, and returns that name.
std::string SetAside(std::string_view name);
// A file that is there but out of reach (FileError::unreadable), as a run as root leaves one, may hold all that the
// player has of it, so it is no damage and is never set aside. Whether the error is of such a file, which is then
// logged as kept as it is: its reader goes on without it, and saves nothing over it.
bool KeepIfUnread(std::string_view name, const std::exception& error);
// A file that does not exist is no error.
void Delete(std::string_view name);

class OpenFile;

// A new file held open to add to, as the log is: what is added reaches the system at once, and the disk when the
// system sees fit. It replaces the file of its name.
class NewFile {
 public:
  explicit NewFile(std::string_view name);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  void Add(std::string_view bytes);
  std::size_t size() const;

 private:
  std::unique_ptr<OpenFile> file_;
};

// The same for a file anywhere, by its full path.
std::string ReadPath(const std::string& path, std::size_t maxBytes = kMaxBytes);
void WritePath(const std::string& path, std::string_view bytes);

}  // namespace Files
}  // namespace Kolvane
