#pragma once

#include <string>
#include <vector>

#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "platform/storage/files.h"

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
  // For a file that could be read but that the services cannot start from: loads the scene again without it.
  void RestartFromTheNextFile() const;
  // Tells its saves from those of other campaigns.
  void NameCampaign();
  // Where the next save of the kind goes: its own file, or another of the campaign's while that is out of reach.
  std::string FileToSaveIn(bool autoSave) const;

 private:
  // These give nothing for a file that is missing or cannot be read.
  Shared<AllSaveClasses> LoadData();
  Shared<AllSaveClasses> LoadFile(const std::string& name);
  Shared<AllSaveClasses> LoadMainFile();
  Shared<AllSaveClasses> LoadAutoBackup();
  Shared<AllSaveClasses> LoadManualBackup();
  // `ifEmpty` and `ifRead` are for the log.
  Shared<AllSaveClasses> ReadBackup(const std::string& name, std::string_view ifEmpty, std::string_view ifRead);
  Shared<AllSaveClasses> ReadRecords(const std::string& name, const std::string& bytes);
  // Whether the file is there but out of reach, which this campaign then keeps as it is.
  bool KeepIfUnread(const std::string& name, const std::exception& error);
  void TellUnread() const;
  void RefuseToSaveOverUnread(const std::string& name) const;

  void WriteWhole(const std::string& name, const std::string& bytes) const;
  void WriteMainFile(const std::string& bytes);
  void ReplaceMainFile(const std::string& bytes);
  bool MainFileMayBecomeTheBackup() const;
  void KeepMainFileAsBackup() const;

  std::string fileName_;
  std::string autoBackupFileName_;
  Shared<AllSaveClasses> savedClasses_;
  std::vector<std::string> triedFiles_;  // the one that was loaded comes last
  bool mainFileIsDamaged_ = false;
  std::vector<std::string> unreadFiles_;  // there, but not to be read
};

class GameSaverSystemContainer final : public SystemContainer<IGameSaver> {
 public:
  void Save() { ReturnService().Save(false); }

 private:
  // Straight after the start-up, and before the components that count on it.
  int CreationOrder() const override { return -99; }
  void OnCreate() override;

  Shared<IGameSaver> CreateNewSystem() override {
    return MakeShared<SaveSystemFunctionality>(SAVE_FILE_NAME, AUTO_SAVE_BACKUP_FILE_NAME);
  }
};

}  // namespace Kolvane
