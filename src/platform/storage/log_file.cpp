#include "platform/storage/log_file.h"

#include <cstdio>
#include <memory>

#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// An error that repeats every frame must not fill the disk.
constexpr std::size_t kLargestFile = 8'000'000;

std::unique_ptr<Files::NewFile> StartAfresh() {
  if (Files::Exists("log.txt")) Files::Move("log.txt", "log.old.txt");
  return std::make_unique<Files::NewFile>("log.txt");
}

std::string LineOf(LogLevel level, std::string_view message) {
  return ToText(DateTime::UtcNow(), "yyyy-MM-dd HH:mm:ss ") + EnumName(level) + ": " + std::string(message) + "\n";
}

}  // namespace

void OpenLogFile() {
  std::shared_ptr<std::unique_ptr<Files::NewFile>> file;
  try {
    file = std::make_shared<std::unique_ptr<Files::NewFile>>(StartAfresh());
  } catch (const FileError& error) {
    Log::AddListener(
        [](LogLevel level, std::string_view message) { std::fputs(LineOf(level, message).c_str(), stderr); });
    return Log::Warning("The log goes to the terminal, since the data folder will not take it: {0}", error);
  }
  // A log that cannot be written has nowhere to say so, and a new one that cannot be started is gone for this run.
  Log::AddListener([file](LogLevel level, std::string_view message) {
    if (!*file) return;
    try {
      (*file)->Add(LineOf(level, message));
    } catch (const FileError&) {
    }
    if ((*file)->size() <= kLargestFile) return;
    file->reset();
    Guard("Starting a new log file", [&] { *file = StartAfresh(); });
  });
}

}  // namespace Kolvane
