#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/api/profile.h"

namespace Kolvane {

// What `playtest` did in a process of its own.
struct PlaytestRun {
  bool killed = false;  // by SIGKILL
  int exitCode = -1;
  std::string output;  // and its errors
};

// Plays the steps with `playtest script` on a data folder, the first launch and its tutorials left to be played.
// `environment` adds NAME=VALUE entries to this process's own.
PlaytestRun RunPlaytest(const std::string& folder, const std::string& steps,
                        const std::vector<std::string>& environment = {});

// Plays the steps on a copy of the folder once for each step of writing files that they take, killed there by the
// kill tool, and once more without it; each copy then goes to the check, with the number of the step killed at, or 0.
// End the steps with "kill" to end the last run as the system ends a game: without a save.
void SweepKills(const std::string& folder, const std::string& steps,
                const std::function<void(const std::string& copy, int step)>& check);

// Writes the profile and the preferences into the data folder, as an earlier launch would have left them, and returns
// the folder.
std::string LeaveAsKept(const EncryptedData& profile);

// Launches the game on the folder again, through the main menu, and quits. Then loads the preferences that it left
// there, and returns the profile.
Shared<EncryptedData> Relaunch(const std::string& folder);

}  // namespace Kolvane
