#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/api/service.h"
#include "platform/storage/files.h"

namespace Kolvane {

inline constexpr const char* SAVE_FILE_NAME = "po.tato";
// The main file as it was before the last manual save.
inline constexpr const char* kManualBackupFileName = "po_backup.tato";
inline constexpr const char* AUTO_SAVE_BACKUP_FILE_NAME = "autobackup.tato";

// Loads the campaign's records when the game scene starts, and writes them when asked. Whatever reads a record while
// it starts depends on this.
class IGameSaver : public ISystemService {
 public:
  virtual AllSaveClasses& SavedClasses() = 0;
  // An automatic save goes to its own file. A tournament is never saved. A `FileError` reaches the caller, and leaves
  // the main file as it was; the backup may have become a copy of it.
  virtual void Save(bool autoSave) = 0;
};

// What the saves say of the order in which to try them.
struct SaveOrder {
  std::vector<std::string> names;  // all that were given, the one to try first first
  std::string newest;              // the first of them that could be read and ranked; empty if none could
  std::string campaign;            // the one that it names, if any
  // Each that is there but out of reach, which is not to be written over or moved, with why.
  std::vector<std::pair<std::string, FileError>> unreadable;
};

// The saves, given in the order in which a damaged one falls back on the next, in the order to try them: by what
// they hold, never by their file times, which a copied folder or a clock set back would make lie.
SaveOrder SavesInOrderToTry(const std::vector<std::string>& fallbackOrder);
// The name of the campaign that the save is of: empty for a file written before campaigns had names, a damaged one or
// none; nothing for one that is there but out of reach.
std::optional<std::string> CampaignOfSave(const std::string& name);
// The saves that are there but out of reach, when no other save can be ranked: then the campaign that they may hold
// cannot be continued now, and they are kept as they are until they can be read.
std::vector<std::string> SavesKeptUnread();
// The name of the campaign that Continue goes on with, as `CampaignOfSave` gives it.
std::string ContinuedCampaign();

// Saves without being asked: on the fifth day, and when the game leaves the screen or quits. A failure is logged and
// told with the Save control's message when the game is next in view, once, until a save succeeds.
void SaveUnasked(IGameSaver& saver, bool autoSave);
// As the window loses and regains the focus. A failure while it was away is told on its return.
void SetGameInView(bool inView);

}  // namespace Kolvane
