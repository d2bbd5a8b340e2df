#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/signal.h"

namespace Kolvane {

struct Achievement {
  std::string name;
  std::string description;
  std::string icon;
  // The progress at which its bar is full, in its own unit; 0 for none. Reaching it unlocks nothing.
  double goal = 0;
  bool goalIsPercent = false;

  bool unlocked = false;
  double progress = 0;
};

struct Leaderboard {
  struct Entry {
    int64_t score = 0;
    DateTime when;
  };

  std::string name;
  std::string icon;
  // Milliseconds, of which fewer are better.
  bool isTime = false;
  // The best few, best first.
  std::vector<Entry> entries;
};

// Achievements and leaderboards, defined in assets/data/online/ and kept in the data folder.
namespace GameServices {

// Does nothing the second time.
void Initialize();
bool initialized();
// The file that keeps the results, when it is there but could not be read: nothing is written over it.
std::optional<std::string> unreadFile();
Signal<>& userLoginSucceeded();
// These services have no accounts, so nobody is ever signed in by name.
std::optional<std::string> signedInUserName();

// These answer false for an unknown name, and when the result could not be kept.
bool UnlockAchievement(std::string_view name);
bool ReportProgress(std::string_view name, double progress);
bool ReportScore(std::string_view leaderboard, int64_t score);
// Progress changes too often to be written each time. It goes with the next unlock or score, or when this is called.
void SaveProgress();

const std::vector<Achievement>& achievements();
const std::vector<Leaderboard>& leaderboards();

}  // namespace GameServices
}  // namespace Kolvane
