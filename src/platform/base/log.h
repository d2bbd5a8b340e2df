#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "platform/base/format.h"

namespace Kolvane {

KOLVANE_ENUM(LogLevel, Info, Warning, Error);

// The engine's log. Messages take `Format` places. Nothing is printed here: the log file and the tests listen.
namespace Log {

using Listener = std::function<void(LogLevel, std::string_view message)>;

// Returns a number with which to remove the listener again.
int AddListener(Listener listener);
void RemoveListener(int id);

// Messages below this level are not even built.
void SetLeastLevel(LogLevel level);
bool Wants(LogLevel level);

void Write(LogLevel level, std::string_view message);

template <class... Arguments>
void Info(std::string_view pattern, const Arguments&... arguments) {
  if (Wants(LogLevel::Info)) Write(LogLevel::Info, Format(pattern, arguments...));
}

template <class... Arguments>
void Warning(std::string_view pattern, const Arguments&... arguments) {
  if (Wants(LogLevel::Warning)) Write(LogLevel::Warning, Format(pattern, arguments...));
}

template <class... Arguments>
void Error(std::string_view pattern, const Arguments&... arguments) {
  Write(LogLevel::Error, Format(pattern, arguments...));
}

}  // namespace Log

// Runs a callback. A failure is logged as "`what` failed: ..." and goes no further. Tells whether all went well.
template <class Callback>
bool Guard(std::string_view what, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{0} failed: {1}", what, error);
    return false;
  }
}

}  // namespace Kolvane
