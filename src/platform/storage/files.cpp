/*
 * Reads, writes, moves and deletes the game's files. Functions that take a name go through PathOf,
 * which admits only a plain file name and puts it in the data folder; ReadPath, WritePath and
 * MakeFolders take whole paths. Writers call CheckMayWrite before they touch the disk, and content
 * passes through an OpenFile, which turns failures into FileError. WritePath and Copy replace a
 * file by renaming a finished draft, while appends and NewFile work on the file itself.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>

#include "platform/base/log.h"
#include "platform/storage/folder_lock.h"

namespace Kolvane::Files {
namespace {

// Empty until SetFolder succeeds; folder() fills in the default when it is first needed.
std::string dataFolder;
bool waitsForDisk = true;

FileError::Cause CauseOf(int number) {
  switch (number) {
    case ENOSPC:
    case EDQUOT:
      return FileError::Cause::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileError::Cause::NotAllowed;
    default:
      return FileError::Cause::Other;
  }
}

[[noreturn]] void Fail(const char* action, const std::string& path) {
  // Copied first, because building the message may change errno.
  const int number = errno;
  throw FileError(std::string("Could not ") + action + " " + path + ": " + std::strerror(number), CauseOf(number));
}

[[noreturn]] void Fail(const std::string& what, const std::error_code& error) {
  throw FileError(what + ": " + error.message(), CauseOf(error.value()));
}

// Closes on every way out, a constructor's throw included.
struct Descriptor {
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() {
    // A negative number means that opening failed, so there is nothing to close.
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int number;
};

// Nothing is written in a folder that the game no longer holds, since another game may be playing in it.
void CheckMayWrite(const std::string& path) {
  // Paths outside the data folder, such as a cloud folder elsewhere, do not depend on the lock.
  // The added slash keeps /data/kolvane2 from passing for a path in /data/kolvane.
  if (!dataFolder.empty() && path.starts_with(dataFolder + "/")) CheckFolderHeld();
}

}  // namespace

// Every file that the game opens goes through here. Without O_NONBLOCK, opening a pipe would wait for a reader or a
// writer that never comes; once the file is known to be regular it is taken off again, so that reads and writes wait as
// usual. A file opened to be read or added to must be regular and within its size limit.
class OpenFile {
 public:
  OpenFile(std::string path, int flags, std::optional<std::size_t> maxBytes)
      : path_(std::move(path)),
        reading_((flags & O_ACCMODE) == O_RDONLY),
        descriptor_(open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600)) {
    // Opening a pipe to write without a reader, or a socket, fails so.
    if (descriptor_.number < 0 && errno == ENXIO) Refuse("it is not a regular file");
    if (descriptor_.number < 0) Fail("open", path_);
    // Without a limit, as for a draft, the check for a regular file is left out as well, and size_
    // stays 0.
    if (maxBytes) size_ = CheckRegular(*maxBytes);
    const int status = fcntl(descriptor_.number, F_GETFL);
    if (status < 0 || fcntl(descriptor_.number, F_SETFL, status & ~O_NONBLOCK) < 0) Fail("open", path_);
  }

  // A file that grows while it is read is cut off one byte past the limit, and refused.
  std::string ReadAll(std::size_t maxBytes) {
    try {
      std::string bytes;
      bytes.reserve(size_);
      char block[16384];
      // Asks for at most one byte more than the limit leaves: with a limit of 100 and 90 bytes
      // read, up to 11. Since 101 bytes are refused below, the request never shrinks to 0, which
      // would look like the end of the file. `maxBytes` must be less than the largest size_t, or
      // the sum wraps to 0.
      while (const ssize_t count =
                 read(descriptor_.number, block, std::min(sizeof block, maxBytes + 1 - bytes.size()))) {
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        // An interrupted read gives a negative count, which keeps the loop going, so it is simply
        // tried again.
        if (count < 0 && errno != EINTR) Fail("read", path_);
        if (bytes.size() > maxBytes) Refuse("it is larger than any file of the game's");
      }
      return bytes;
    } catch (const std::bad_alloc&) {
      Refuse("there is not enough memory to hold it");
    }
  }

  // The size when it was opened.
  std::size_t size() const { return size_; }

  // Subtracting avoids a sum that could overflow, and the first test keeps the subtraction from
  // wrapping. With a limit of 100, 30 more bytes fit as long as the size is at most 70.
  bool Holds(std::size_t more, std::size_t maxBytes) const { return more <= maxBytes && size_ <= maxBytes - more; }

  // Also refuses what would take the file past its limit.
  void Add(std::string_view bytes, std::size_t maxBytes) {
    // Checked before the first byte goes out, so a refused addition leaves the file as it was.
    if (!Holds(bytes.size(), maxBytes)) Refuse("it is larger than any file of the game's");
    WriteAll(bytes);
    size_ += bytes.size();
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      // One call may take only part of the bytes; the rest goes in the next round.
      const ssize_t count = write(descriptor_.number, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
      if (count < 0 && errno != EINTR) Fail("write", path_);
    }
  }

  void Sync() {
    if (waitsForDisk && fsync(descriptor_.number) != 0) Fail("write", path_);
  }

  void WriteAndSync(std::string_view bytes) {
    WriteAll(bytes);
    Sync();
  }

 private:
  // Gives the size.
  std::size_t CheckRegular(std::size_t maxBytes) const {
    struct stat status;
    // Asks about the open descriptor, not the path, so the answer concerns the very file that will
    // be used.
    if (fstat(descriptor_.number, &status) != 0) Fail("open", path_);
    if (!S_ISREG(status.st_mode)) Refuse("it is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) Refuse("it is larger than any file of the game's");
    return static_cast<std::size_t>(status.st_size);
  }

  [[noreturn]] void Refuse(std::string_view reason) const {
    throw FileError(
        std::string(reading_ ? "Could not read " : "Could not write ") + path_ + ": " + std::string(reason) + ".",
        FileError::Cause::Refused);
  }

  // The order of these members matters: path_ and reading_ must be set before descriptor_ opens
  // the file and before Refuse can be called.
  std::string path_;
  bool reading_;
  Descriptor descriptor_;
  std::size_t size_ = 0;
};

namespace {

std::string DefaultFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, and HOME is used instead.
  if (xdg && *xdg == '/') return std::string(xdg) + "/kolvane";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw NoHomeFolder("There is no home folder to keep the game's data in.");
  return std::string(home) + "/.local/share/kolvane";
}

}  // namespace

std::string folder() {
  // The first call may therefore create the folder, and may throw, even when the caller only asks
  // whether a file exists.
  if (dataFolder.empty()) SetFolder(DefaultFolder());
  return dataFolder;
}

void SetFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("Could not create the folder " + path, error);
  // Set only after the folder exists, so a failed call leaves the earlier choice in force.
  dataFolder = path;
}

std::string PathOf(std::string_view name) {
  // The length of 2 makes the null character one of the forbidden ones. "a/b" and ".." are
  // refused, while ".hidden" passes.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
  if (!plain) throw FileError("\"" + std::string(name) + "\" is not the name of a file.");
  return folder() + "/" + std::string(name);
}

void SetWaitsForDisk(bool waits) { waitsForDisk = waits; }

bool CanWrite() { return access(folder().c_str(), W_OK) == 0; }

bool Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }

bool IsFolder(std::string_view name) {
  struct stat status;
  // lstat does not follow links, so a link to a folder is not counted as one.
  return lstat(PathOf(name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::filesystem::file_time_type> LastWritten(std::string_view name) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(PathOf(name), error);
  if (error) return std::nullopt;
  return time;
}

std::string Read(std::string_view name, std::size_t maxBytes) { return ReadPath(PathOf(name), maxBytes); }

void Write(std::string_view name, std::string_view bytes) { WritePath(PathOf(name), bytes); }

void Append(std::string_view name, std::string_view bytes, std::size_t maxBytes) {
  const std::string path = PathOf(name);
  CheckMayWrite(path);
  OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, maxBytes);
  file.Add(bytes, maxBytes);
  file.Sync();
}

// With a limit of 100 and 95 bytes in the file, 5 more still fit; 10 more move the file over the
// earlier one and begin a new file of 10 bytes. The inner block closes the full file before the
// move.
void AppendStartingAnew(std::string_view name, std::string_view earlier, std::string_view bytes, std::size_t maxBytes) {
  const std::string path = PathOf(name);
  CheckMayWrite(path);
  {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, maxBytes);
    // What no file could hold is refused here, before the full file is moved for nothing.
    if (file.Holds(bytes.size(), maxBytes) || bytes.size() > maxBytes) {
      file.Add(bytes, maxBytes);
      file.Sync();
      return;
    }
  }
  Move(name, earlier);
  Append(name, bytes, maxBytes);
}

void MakeFolders(const std::string& path) {
  // A folder that exists needs no write, so this returns before the lock is checked.
  if (std::filesystem::is_directory(path)) return;
  CheckMayWrite(path);
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("Could not create the folder " + path, error);
}

void Move(std::string_view from, std::string_view to) {
  const std::string target = PathOf(to);
  // Both names lie in the data folder, so checking the target covers the source too. The rename
  // replaces a file already under that name.
  CheckMayWrite(target);
  if (std::rename(PathOf(from).c_str(), target.c_str()) != 0) Fail("move a file to", target);
}

std::string SetAside(std::string_view name) {
  std::string aside = std::string(name) + ".damaged";
  // Looks for a free name, since Move would overwrite a taken one: "x.damaged", then "x.damaged2",
  // then "x.damaged3".
  for (int number = 2; Exists(aside); ++number) aside = std::string(name) + ".damaged" + std::to_string(number);
  Move(name, aside);
  return aside;
}

bool KeepIfUnread(std::string_view name, const std::exception& error) {
  const auto* fileError = dynamic_cast<const FileError*>(&error);
  // False tells the caller that the trouble is not in reaching the file, so it may be set aside.
  if (!fileError || !fileError->unreadable()) return false;
  Log::Error("{0} cannot be read, and is kept as it is. The game goes on without it, and does not save over it: {1}",
             name, error.what());
  return true;
}

NewFile::NewFile(std::string_view name) {
  const std::string path = PathOf(name);
  CheckMayWrite(path);
  // The old content goes as soon as the file opens. Its size is then 0, so the limit given here
  // serves to have it checked as a regular file.
  file_ = std::make_unique<OpenFile>(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, kMaxBytes);
}
// Defined here because OpenFile must be a complete type when file_ destroys it.
NewFile::~NewFile() = default;

// Sets no practical limit on growth and does not sync.
void NewFile::Add(std::string_view bytes) { file_->Add(bytes, std::numeric_limits<std::size_t>::max()); }
std::size_t NewFile::size() const { return file_->size(); }

void Delete(std::string_view name) {
  const std::string path = PathOf(name);
  CheckMayWrite(path);
  // A file that is already gone counts as deleted.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

std::string ReadPath(const std::string& path, std::size_t maxBytes) {
  return OpenFile(path, O_RDONLY, maxBytes).ReadAll(maxBytes);
}

namespace {

// The whole file is written under another name and then renamed, so that a crash at any moment leaves the old content
// or the new under `path`.
void WriteAndReplace(const std::string& path, std::string_view bytes,
                     std::optional<std::filesystem::file_time_type> written) {
  CheckMayWrite(path);
  const std::string draft = path + ".tmp";
  try {
    // The temporary is synced, unless waiting is turned off, and closed by the end of this
    // statement, so the rename below publishes a finished file.
    OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC, std::nullopt).WriteAndSync(bytes);
    std::error_code error;
    // Comes after the last write, which would otherwise set a newer time.
    if (written) std::filesystem::last_write_time(draft, *written, error);
    if (error) Fail("Could not write " + draft, error);
    if (std::rename(draft.c_str(), path.c_str()) != 0) Fail("move a file to", path);
  } catch (const FileError&) {
    // Removes the unfinished draft; the exception already holds its message, so a failure here
    // cannot alter it.
    unlink(draft.c_str());
    throw;
  }
}

}  // namespace

void WritePath(const std::string& path, std::string_view bytes) { WriteAndReplace(path, bytes, std::nullopt); }

// Holds the whole file in memory, so the default size limit of ReadPath applies, and gives the
// copy the modification time of the source.
void Copy(std::string_view from, std::string_view to) {
  const std::string source = PathOf(from);
  const std::string bytes = ReadPath(source);
  std::error_code error;
  const auto written = std::filesystem::last_write_time(source, error);
  if (error) Fail("Could not read " + source, error);
  WriteAndReplace(PathOf(to), bytes, written);
}

}  // namespace Kolvane::Files
