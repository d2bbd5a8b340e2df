#pragma once

#include <functional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/storage/files.h"

namespace Kolvane {

// A cloud saved game as it was when it was opened or written.
struct SavedGame {
  std::string name;
  bool isOpen = false;
  DateTime modified;
  TimeSpan playedTime;  // added through this handle
};

// Cloud saved games are files in ServiceSettings::cloudFolder(), which may lie on synced storage. Every answer comes in
// a later frame, whether or not the asker is still there; an empty `error` means success.
namespace CloudSaves {

using Answer = std::function<void(Shared<SavedGame> game, const std::string& error)>;
using ReadAnswer = std::function<void(const std::string& bytes, const std::string& error)>;

// The last write wins a conflict. A game that was never written opens, and has no bytes.
void OpenWithAutomaticConflictResolution(std::string name, Answer answer);
// A file larger than `maxBytes`, or one that is not a regular file, is an error.
void Read(Shared<SavedGame> game, ReadAnswer answer, std::size_t maxBytes = Files::kMaxBytes);
void Write(Shared<SavedGame> game, std::string bytes, Answer answer, TimeSpan addedPlayedTime = {});

}  // namespace CloudSaves
}  // namespace Kolvane
