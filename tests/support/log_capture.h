#pragma once

#include <string>

#include "platform/base/log.h"

namespace Kolvane {

// Collects what is logged, at every level, for as long as it lives.
class LogCapture {
 public:
  LogCapture() : id_(Log::AddListener([this](LogLevel, std::string_view line) { text_.append(line).append("\n"); })) {
    Log::SetLeastLevel(LogLevel::Info);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::RemoveListener(id_); }

  bool Has(std::string_view part) const { return text_.find(part) != std::string::npos; }
  int Count(std::string_view part) const {
    int count = 0;
    for (std::size_t at = text_.find(part); at != std::string::npos; at = text_.find(part, at + part.size())) ++count;
    return count;
  }

 private:
  std::string text_;
  int id_;
};

}  // namespace Kolvane
