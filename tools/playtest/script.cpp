/*
 * Runs a script line by line: the first word selects a registered Step, and the rest of the line,
 * trimmed and unquoted, is its argument. Whatever standard exception a step throws becomes a
 * PlayError with the script's name, the line's number and its text. A step may set the hook that
 * runs before the later ones.
 */
#include "playtest/script.h"

#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

void (*beforeEachStep)(Driver& game) = nullptr;

// The size is checked so that a lone quote does not count as both ends. Quotes keep outer spaces,
// since trimming comes first.
std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

void RunStep(Driver& game, std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  const Step* step = Register<Step>::Find(word);
  if (!step) throw PlayError("There is no such step; see --help.");
  const std::string rest(Unquoted(Trim(line.substr(word.size()))));
  const bool optional = step->usage.starts_with('[');
  // Only the presence of arguments is checked here; their number and form are left to the step.
  if (!optional && rest.empty() != step->usage.empty())
    throw PlayError(Format("It is written: {0} {1}", word, step->usage));
  // A step that sets the hook is already past this point, so the hook first runs before the next
  // step.
  if (beforeEachStep) beforeEachStep(game);
  step->run(game, rest);
}

}  // namespace

std::vector<float> NumbersIn(const std::string& rest, int count) {
  std::vector<float> numbers;
  for (const std::string& word : Split(rest, ' ')) {
    if (!word.empty()) numbers.push_back(static_cast<float>(ParseDouble(word)));
  }
  if (std::ssize(numbers) != count) throw PlayError(Format("It takes {0} number(s).", count));
  return numbers;
}

void RunBeforeEachStep(void (*hook)(Driver& game)) { beforeEachStep = hook; }

void RunScript(Driver& game, std::string_view script, std::string_view name) {
  // A script that throws skips the reset at the end, so a hook it left is cleared here.
  RunBeforeEachStep(nullptr);
  int lineNumber = 0;
  for (const std::string& text : Split(script, '\n')) {
    const std::string_view line = Trim(text);
    const std::string place = Format("{0}:{1}: {2}", name, ++lineNumber, line);
    if (line.empty() || line.starts_with('#')) continue;
    ErrorWatch::SetContext(place);
    try {
      RunStep(game, line);
    } catch (const std::exception& error) {
      throw PlayError(place + ": " + error.what());
    }
  }
  ErrorWatch::SetContext("");
  RunBeforeEachStep(nullptr);
}

}  // namespace Kolvane
