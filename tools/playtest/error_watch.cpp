/*
 * Collects logged errors and compares them with those that were announced. Note, a log listener,
 * fills one shared list and ExpectError the other; Problems sets them against each other and tells
 * of errors nobody expected and of expected ones that never came. Start attaches the listener and
 * empties both lists, so expectations must be added after it.
 */
#include "playtest/error_watch.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

struct LoggedError {
  std::string message;
  std::string context;  // of its first time
  int times = 0;
};

std::vector<LoggedError> errors;
std::vector<std::string> expectations;
std::string currentContext;

void Note(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error) return;
  auto error = std::ranges::find(errors, message, &LoggedError::message);
  // Equal messages share one entry, which keeps the context of the first. A new entry starts at 0
  // and is counted below, so three equal errors give 3.
  if (error == errors.end()) error = errors.insert(error, {std::string(message), currentContext});
  ++error->times;
}

bool IsExpected(const LoggedError& error) {
  return std::ranges::any_of(expectations, [&](const auto& text) { return ContainsText(error.message, text); });
}

bool WasLogged(const std::string& text) {
  return std::ranges::any_of(errors, [&](const auto& error) { return ContainsText(error.message, text); });
}

}  // namespace

void ExpectError(std::string text) { expectations.push_back(std::move(text)); }

namespace ErrorWatch {

void Start() {
  // A static local is initialised once, so later calls add no second listener, which would count
  // each error twice.
  [[maybe_unused]] static const int listener = Log::AddListener(Note);
  errors.clear();
  expectations.clear();
}

void SetContext(std::string context) { currentContext = context.empty() ? "" : context + ": "; }

int unexpectedCount() {
  int count = 0;
  // Counts repeats, unlike Problems, which gives an error logged three times a single line.
  for (const LoggedError& error : errors) count += IsExpected(error) ? 0 : error.times;
  return count;
}

std::vector<std::string> Problems() {
  std::vector<std::string> problems;
  for (const LoggedError& error : errors) {
    if (IsExpected(error)) continue;
    const std::string times = error.times > 1 ? Format(" ({0} times)", error.times) : "";
    problems.push_back(Format("{0}error{1}: {2}", error.context, times, error.message));
  }
  for (const std::string& text : expectations) {
    if (!WasLogged(text)) problems.push_back(Format("The expected error \"{0}\" was never logged.", text));
  }
  return problems;
}

int Report() {
  const std::vector<std::string> problems = Problems();
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace ErrorWatch
}  // namespace Kolvane
