#include "platform/storage/log_file.h"

#include <fstream>
#include <memory>

#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace Kolvane {
namespace {

// An error that repeats every frame must not fill the disk.
constexpr std::streamoff kLargestFile = 8'000'000;

void StartAfresh(std::ofstream& file) {
  file.close();
  if (Files::Exists("log.txt")) Files::Move("log.txt", "log.old.txt");
  file.open(Files::PathOf("log.txt"));
  if (!file) throw FileError("Could not write to " + Files::PathOf("log.txt"));
}

}  // namespace

void OpenLogFile() {
  auto file = std::make_shared<std::ofstream>();
  StartAfresh(*file);
  Log::AddListener([file](LogLevel level, std::string_view message) {
    *file << ToText(DateTime::UtcNow(), "yyyy-MM-dd HH:mm:ss ") << EnumName(level) << ": " << message << std::endl;
    if (file->tellp() > kLargestFile) Guard("Starting a new log file", [&] { StartAfresh(*file); });
  });
}

}  // namespace Kolvane
