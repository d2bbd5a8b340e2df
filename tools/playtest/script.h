#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver.h"
#include "playtest/registry.h"

namespace Kolvane {

// A word that a line of a script can begin with; each folder's are in steps/. It is given the rest of the line.
struct Step {
  std::string name;
  std::string usage;  // its arguments; in square brackets when they may be left out
  void (*run)(Driver& game, const std::string& rest);
};

// An option of `playtest script`, such as "--new", that starts the game somewhere other than in the main menu.
struct Opening {
  std::string name;
  std::string usage;  // one word for each of its values
  void (*run)(Driver& game, const std::vector<std::string>& values);
};

// Exactly so many numbers, parted by spaces; anything else throws.
std::vector<float> NumbersIn(const std::string& rest, int count);

// From the step that calls it to the end of the script, this runs before every step; null stops it.
void RunBeforeEachStep(void (*hook)(Driver& game));

// What the step "kill" writes to the errors just before it ends the run, so that its kill can be told from any other.
inline constexpr std::string_view kKilledByTheScript = "kill: the run ends at once, without a save";

// Runs the lines one after another. The first that fails throws a PlayError that says which it was.
void RunScript(Driver& game, std::string_view script, std::string_view name = "script");

}  // namespace Kolvane
