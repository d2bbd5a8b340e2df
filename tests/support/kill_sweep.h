#pragma once

#include <functional>
#include <optional>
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

// A step of writing that a run was killed at: its number, counted from 1, and the kill tool's line for it, such as "7
// before rename po.tato.tmp -> po.tato". The run that went to its end has 0 and "".
struct KilledAt {
  int step = 0;
  std::string line;
};

// The first launch, its tutorials left to be played.
inline const std::vector<std::string> kFirstLaunch = {"--first-launch"};

// The environment in which a program runs with one of the fault tools built beside the tests preloaded, such as
// "kill_at_step.so".
std::vector<std::string> Preloading(const std::string& tool);

// The environment in which the kill tool lists every step of writing in the folder that a program takes, without a
// kill, one a line in the trace.
std::vector<std::string> TracingWrites(const std::string& folder, const std::string& trace);

// Plays the steps with `playtest script` on a data folder, with playtest's `options` after them. `environment` adds
// NAME=VALUE entries to this process's own. `asPlayer` plays them as the player of `AsPlayer`, who must be able to
// reach the folder.
PlaytestRun RunPlaytest(const std::string& folder, const std::string& steps,
                        const std::vector<std::string>& options = kFirstLaunch,
                        const std::vector<std::string>& environment = {}, bool asPlayer = false);

// A sweep played as the player of `AsPlayer`: each copy is given to the player, and then readied, as by leaving one of
// its files to root.
struct SweptAsPlayer {
  std::function<void(const std::string& copy)> ready = [](const std::string&) {};
};

// Plays the steps on a copy of the folder once for each step of writing files that they take, killed there by the
// kill tool, and once more without it; each copy then goes to the check, in the order of the steps, the run without a
// kill last. End the steps with "kill" to end the last run as the system ends a game: without a save.
void SweepKills(const std::string& folder, const std::string& steps,
                const std::function<void(const std::string& copy, const KilledAt& kill)>& check,
                const std::vector<std::string>& options = kFirstLaunch,
                const std::optional<SweptAsPlayer>& player = std::nullopt);

// Writes the profile and the preferences into the data folder, as an earlier launch would have left them, and returns
// the folder.
std::string LeaveAsKept(const EncryptedData& profile);

// Launches the game on the folder again, through the main menu, and quits. Then loads the preferences that it left
// there, and returns the profile.
Shared<EncryptedData> Relaunch(const std::string& folder);

}  // namespace Kolvane
