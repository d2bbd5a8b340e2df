#pragma once

#include <string>
#include <vector>

// The engine logs a failure and goes on, so tests and playtest watch the log: an error that was not expected fails
// them.
namespace Kolvane {

// Allows any number of logged errors that contain the text, before or after this call, and demands at least one.
void ExpectError(std::string text);

namespace ErrorWatch {

// Forgets what was logged and expected so far.
void Start();
// Says what is being done, to be shown with the errors logged from now on.
void SetContext(std::string context);

int unexpectedCount();
// A line for each different unexpected error, and for each expected one that never came.
std::vector<std::string> Problems();
// Prints them, and returns the program's exit code.
int Report();

}  // namespace ErrorWatch
}  // namespace Kolvane
