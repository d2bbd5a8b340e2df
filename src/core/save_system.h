#pragma once

#include <string>

#include "core/api/game_saver.h"
#include "core/api/service_container.h"

namespace Kolvane {

// Keeps the campaign in three files: the main one, the previous main one, and the automatic backup.
class SaveSystemFunctionality final : public IGameSaver {
 public:
  SaveSystemFunctionality(std::string fileName, std::string autoBackupFileName);

  // When a campaign is to be continued and no file can be read, it takes the scene down and tells the player.
  void InitializeService() override;
  AllSaveClasses& SavedClasses() override { return *savedClasses_; }
  void Save(bool autoSave) override;

  std::string BackUpFileName() const;

 private:
  // These give nothing for a file that is missing or cannot be read.
  Shared<AllSaveClasses> LoadData();
  Shared<AllSaveClasses> LoadMainFile();
  Shared<AllSaveClasses> LoadAutoBackup() const;
  Shared<AllSaveClasses> LoadManualBackup() const;

  void ReplaceMainFile(const std::string& bytes);

  std::string fileName_;
  std::string autoBackupFileName_;
  Shared<AllSaveClasses> savedClasses_;
  bool mainFileIsDamaged_ = false;
};

class GameSaverSystemContainer final : public SystemContainer<IGameSaver> {
 public:
  void Save() { ReturnService().Save(false); }

 private:
  Shared<IGameSaver> CreateNewSystem() override {
    return MakeShared<SaveSystemFunctionality>(SAVE_FILE_NAME, AUTO_SAVE_BACKUP_FILE_NAME);
  }
};

}  // namespace Kolvane
