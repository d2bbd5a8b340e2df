#pragma once

#include <string>

#include "menu/api/profile.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {

std::string PathIn(const std::string& folder, const char* file);

// As a game run with sudo leaves it: root's, for root alone.
void LeaveToRoot(const std::string& folder, const char* file);

// A folder of the player's, kept aside, with a campaign a day in and a profile, of which each case takes a copy to
// play in as the player of `AsPlayer`.
class PlayersFolder {
 public:
  // Only root can leave a file that the player may not read: tell where it can, and skip the test otherwise.
  static bool CanBeMade();

  // Plays the campaign's first day, and writes the profile beside it.
  void Begin(const EncryptedData& profile);
  // A copy of the folder as `Begin` left it, the player's.
  std::string Copy();

  const std::string& kept() const { return kept_; }
  const std::string& work() const { return work_.path(); }

 private:
  TemporaryFolder work_;
  const std::string kept_ = work_.path() + "/kept";
  int copies_ = 0;
};

}  // namespace Kolvane
