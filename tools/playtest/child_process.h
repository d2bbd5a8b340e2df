#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Kolvane {

struct Job {
  std::string name;
  std::function<bool()> run;  // false for a failure that it has reported itself
};

// The game's state belongs to its process, so each job runs in a copy of this one, and none sees what another did.
// A job also fails by throwing, crashing or logging an unexpected error. Returns whether all went well.
bool RunApart(const std::vector<Job>& jobs, int atOnce);

}  // namespace Kolvane
