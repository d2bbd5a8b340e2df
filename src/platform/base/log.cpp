#include "platform/base/log.h"

#include "platform/base/signal.h"

namespace Kolvane::Log {
namespace {

LogLevel leastLevel = LogLevel::Info;

// Never destroyed, so that destructors may log while the program ends.
Signal<LogLevel, std::string_view>& Listeners() {
  static auto* listeners = new Signal<LogLevel, std::string_view>();
  return *listeners;
}

}  // namespace

int AddListener(Listener listener) { return Listeners().Connect(std::move(listener)); }
void RemoveListener(int id) { Listeners().Disconnect(id); }
void SetLeastLevel(LogLevel level) { leastLevel = level; }
bool Wants(LogLevel level) { return level >= leastLevel; }
void Write(LogLevel level, std::string_view message) { Listeners().Emit(level, message); }

}  // namespace Kolvane::Log
