#pragma once

#include <string>
#include <string_view>

// What the game may ask of the running program.
namespace Kolvane::Application {

inline constexpr std::string_view kVersion = KOLVANE_VERSION;

// Ends the program after this frame; the quit calls come first.
void Quit();
// Shows a web or mail address in the player's browser. Anything else is refused with a warning.
void OpenUrl(const std::string& url);

// Whether the program was started with --debug.
bool debug();
void SetDebug(bool debug);

}  // namespace Kolvane::Application
