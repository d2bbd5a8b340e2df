/*
 * Prepares one played campaign folder and hands out numbered copies of it that belong to the
 * unprivileged player. `Begin` has to come before `Copy`, which takes what it left.
 */
#include "support/players_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "menu/profile/profile_controller.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"

namespace Kolvane {

std::string PathIn(const std::string& folder, const char* file) { return folder + "/" + file; }

void LeaveToRoot(const std::string& folder, const char* file) {
  chown(PathIn(folder, file).c_str(), 0, 0);
  // With mode 0600 and root as owner, the player can neither read nor write the file.
  chmod(PathIn(folder, file).c_str(), 0600);
}

bool PlayersFolder::CanBeMade() { return geteuid() == 0; }

void PlayersFolder::Begin(const EncryptedData& profile) {
  ASSERT_EQ(RunPlaytest(kept_, "days 1\nquit\n", {"--new", "Standard", "Normal"}).exitCode, 0);
  // Written after the run, so that the run cannot replace it with a profile of its own.
  Files::WritePath(PathIn(kept_, kProfileFileName), Serialize(MakeShared<EncryptedData>(profile)));
  GiveToPlayer(work_.path());
}

std::string PlayersFolder::Copy() {
  const std::string copy = work_.path() + "/copy" + std::to_string(++copies_);
  std::filesystem::copy(kept_, copy, std::filesystem::copy_options::recursive);
  // Files copied by root are root's. This covers earlier copies too, so use `LeaveToRoot` after
  // the last `Copy` that comes before the play.
  GiveToPlayer(work_.path());
  return copy;
}

}  // namespace Kolvane
