#include "core/save_system.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/api/all_save_classes.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/mode_information.h"
#include "core/api/service_handler.h"
#include "core/api/world_data.h"
#include "core/data_registry.h"
#include "core/ui/save_screens.h"
#include "menu/api/profile.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/scenes.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

// Handed from a scene that failed to start to the one that is loaded in its place.
std::vector<std::string> filesThatFailedToStart;

std::string HexOf(std::uint64_t number) {
  char digits[16];
  return std::string(digits, std::to_chars(digits, std::end(digits), number, 16).ptr);
}

// Worked out from the records, so that it draws no chance that the campaign would have drawn, and a campaign plays and
// saves alike on every machine. Two campaigns begun alike in one folder, as one seed begins them, have the same
// records, and the folder tells them apart: the count of campaigns begun, which the preferences keep, goes into the
// name. Where the preferences cannot keep it, a prize can only have gone into the profile's file, which names the
// campaigns paid for, and a name paid for already is passed over, so that a new campaign is never taken for paid.
std::string NameOfCampaign(const std::string& records) {
  std::string name = HexOf(Fnv1a(records + " " + std::to_string(Preferences::GetInt("campaignsStarted"))));
  if (!FindController<IHandleEncryptedData>()) return name;
  while (CampaignWasPaid(name)) name = HexOf(Fnv1a(name));
  return name;
}

}  // namespace

SaveSystemFunctionality::SaveSystemFunctionality(std::string fileName, std::string autoBackupFileName)
    : fileName_(std::move(fileName)), autoBackupFileName_(std::move(autoBackupFileName)) {}

std::string SaveSystemFunctionality::BackUpFileName() const {
  const size_t dot = fileName_.find('.');
  if (dot == std::string::npos) throw ArgumentError("The save's name " + fileName_ + " has no dot.");
  return std::string(fileName_).insert(dot, "_backup");
}

void SaveSystemFunctionality::InitializeService() {
  triedFiles_ = std::exchange(filesThatFailedToStart, {});
  savedClasses_ = IsContinuedCampaign() ? LoadData() : MakeShared<AllSaveClasses>();
  if (!savedClasses_) {
    Scenes::ActiveRoot().DestroyChildren();
    ShowUnreadableSaveNotice();
    throw Error("No save file could be read.");
  }
  DataHandler::InitializeData(*this);
}

Shared<AllSaveClasses> SaveSystemFunctionality::LoadData() {
  Log::Info("Data being is being loaded from SaveSystemFunctionality.");
  Log::Info("{0}", Files::PathOf(fileName_));
  if (!Files::Exists(fileName_)) Log::Error("The file to load doesn't exist! Searching for backup file.");
  const SaveOrder saves = SavesInOrderToTry({fileName_, autoBackupFileName_, BackUpFileName()});
  // Out of reach counts whether or not the load comes to the file, so that no later save goes over it.
  for (const auto& [name, error] : saves.unreadable) KeepIfUnread(name, error);
  Shared<AllSaveClasses> records;
  // A kill can come after an automatic save and before the next manual one, and a damaged main file leaves two backups
  // of different ages: the one furthest into the campaign is tried first.
  for (const std::string& name : saves.names) {
    if ((records = LoadFile(name))) break;
  }
  TellUnread();
  if (records) Log::Info("Data has been loaded.");
  return records;
}

Shared<AllSaveClasses> SaveSystemFunctionality::LoadFile(const std::string& name) {
  if (name == fileName_) return Files::Exists(fileName_) ? LoadMainFile() : nullptr;
  return name == autoBackupFileName_ ? LoadAutoBackup() : LoadManualBackup();
}

Shared<AllSaveClasses> SaveSystemFunctionality::LoadMainFile() {
  try {
    const std::string bytes = Files::Read(fileName_);
    if (bytes.empty()) throw SerializationError("FILE STREAM EMPTY");
    return ReadRecords(fileName_, bytes);
  } catch (const SerializationError& error) {
    Log::Error("SerializationException detected, searching for backup save. Exception log: {0}", error);
  } catch (const FileError& error) {
    // A folder in its place cannot be saved over either.
    const bool folder = Files::IsFolder(fileName_);
    if (KeepIfUnread(fileName_, folder ? FileError(error.what(), FileError::Cause::NotAllowed) : error)) return nullptr;
    Log::Error("{0} Searching for backup file.", error);
  }
  mainFileIsDamaged_ = true;
  return nullptr;
}

// The file may hold a whole campaign that the game is not allowed to read: no save of this campaign goes over it. The
// ranking has come to it before the load does, and it is told once.
bool SaveSystemFunctionality::KeepIfUnread(const std::string& name, const std::exception& error) {
  if (Contains(unreadFiles_, name)) return true;
  if (!Files::KeepIfUnread(name, error)) return false;
  unreadFiles_.push_back(name);
  return true;
}

// A folder that may only be read saves nothing, in another file either, and says so in its own words.
void SaveSystemFunctionality::TellUnread() const {
  const std::string savedIn = FileToSaveIn(false);
  const bool goesOnElsewhere = savedIn != fileName_ && !Contains(unreadFiles_, savedIn) && Files::CanWrite();
  TellCannotBeRead(unreadFiles_, goesOnElsewhere ? "The campaign is saved in " + savedIn + " instead." : "");
}

// Its own file, unless that is out of reach: then the next of the campaign's files that is not, where Continue, which
// ranks them by what they hold, finds what was played. An automatic save that cannot go to its own file is saved as a
// manual one, which keeps the previous main file as the backup. The first is given when none is in reach.
std::string SaveSystemFunctionality::FileToSaveIn(bool autoSave) const {
  std::vector<std::string> files = {fileName_, autoBackupFileName_, BackUpFileName()};
  if (autoSave) std::swap(files[0], files[1]);
  const auto inReach =
      std::ranges::find_if(files, [this](const std::string& name) { return !Contains(unreadFiles_, name); });
  return inReach == files.end() ? files.front() : *inReach;
}

void SaveSystemFunctionality::RefuseToSaveOverUnread(const std::string& name) const {
  if (Contains(unreadFiles_, name)) {
    throw FileError(Files::PathOf(name) + " could not be read, so the game does not save over it.",
                    FileError::Cause::NotAllowed);
  }
}

Shared<AllSaveClasses> SaveSystemFunctionality::LoadAutoBackup() {
  if (Files::Exists(autoBackupFileName_)) {
    return ReadBackup(autoBackupFileName_, "AUTOBACKUP SAVE EMPTY, Loading Other Backup",
                      "Auto Backup file has been loaded.");
  }
  Log::Error("No auto backup save found. Loading Other Backup.");
  return nullptr;
}

Shared<AllSaveClasses> SaveSystemFunctionality::LoadManualBackup() {
  if (Files::Exists(BackUpFileName())) {
    return ReadBackup(BackUpFileName(), "The manualBackupFile is empty!", "Backup file has been loaded.");
  }
  Log::Error("No backup save found.");
  return nullptr;
}

Shared<AllSaveClasses> SaveSystemFunctionality::ReadBackup(const std::string& name, std::string_view ifEmpty,
                                                           std::string_view ifRead) {
  std::optional<std::string> bytes;
  try {
    bytes = Files::Read(name);
  } catch (const FileError& error) {
    if (KeepIfUnread(name, error)) return nullptr;
  }
  Shared<AllSaveClasses> records;
  Guard("Reading " + name, [&] {
    if (!bytes) bytes = Files::Read(name);
    if (bytes->empty()) return Log::Error(ifEmpty);
    records = ReadRecords(name, *bytes);
    Log::Info(ifRead);
  });
  return records;
}

Shared<AllSaveClasses> SaveSystemFunctionality::ReadRecords(const std::string& name, const std::string& bytes) {
  if (Contains(triedFiles_, name)) throw SerializationError("The campaign in " + name + " could not be started.");
  triedFiles_.push_back(name);
  return Deserialize<AllSaveClasses>(bytes);
}

void SaveSystemFunctionality::RestartFromTheNextFile() const {
  filesThatFailedToStart = triedFiles_;
  Scenes::ActiveRoot().DestroyChildren();
  Scenes::Load(kGameScene);
}

void GameSaverSystemContainer::OnCreate() {
  auto* saver = FindSystem<SaveSystemFunctionality>();
  if (!saver) return;
  if (!ServiceHandler::AllSystemsStarted()) {
    if (IsContinuedCampaign()) saver->RestartFromTheNextFile();
  } else {
    saver->NameCampaign();
  }
}

// Once the campaign has started, so that a new one is named after its own map. A campaign continued from a file written
// before campaigns had names is named now, and saved at once: its main file, which names no campaign, would otherwise
// go before the automatic backup that names it, however much further that one had gone.
void SaveSystemFunctionality::NameCampaign() {
  WorldData* world = savedClasses_->World_Data.Get();
  if (!world || !world->campaignId.empty()) return;
  world->campaignId = NameOfCampaign(Serialize(savedClasses_));
  if (IsContinuedCampaign() && Files::CanWrite()) SaveUnasked(*this, false);
}

void SaveSystemFunctionality::Save(bool autoSave) {
  if (!ServiceHandler::AllSystemsStarted()) throw InvalidOperationError("A half-started campaign is not saved.");
  if (CampaignMode() == GameModes::Tournament) return Log::Warning("Game is not saving. The game mode is tournament.");
  Log::Info("Data being is being saved in SaveSystemFunctionality.");
  for (const Shared<IServiceObject>& service : ServiceHandler::Services(ServiceLookup::Group::Systems)) {
    if (const Shared<ISaveable> saveable = service.As<ISaveable>()) saveable->Save(*savedClasses_);
  }
  const std::string bytes = Serialize(savedClasses_);
  const std::string file = FileToSaveIn(autoSave);
  if (file != fileName_) return WriteWhole(file, bytes);
  WriteMainFile(bytes);
  if (!autoSave) Log::Info("Data has been saved.");
}

// Replaced whole in one step. A file out of reach is never saved over: it may hold more of the campaign than this run.
void SaveSystemFunctionality::WriteWhole(const std::string& name, const std::string& bytes) const {
  RefuseToSaveOverUnread(name);
  Files::Write(name, bytes);
}

void SaveSystemFunctionality::WriteMainFile(const std::string& bytes) {
  RefuseToSaveOverUnread(fileName_);
  ReplaceMainFile(bytes);
  if (!Files::Exists(BackUpFileName())) Files::Copy(fileName_, BackUpFileName());
}

// Each step replaces one file whole, and the main file is copied to the backup rather than moved, so that a kill at
// any moment leaves a whole main file. The old files only change once the new one is complete.
void SaveSystemFunctionality::ReplaceMainFile(const std::string& bytes) {
  const std::string newFile = fileName_ + ".new";
  Files::Write(newFile, bytes);
  try {
    if (MainFileMayBecomeTheBackup()) KeepMainFileAsBackup();
    Files::Move(newFile, fileName_);
  } catch (const FileError&) {
    Files::Delete(newFile);
    throw;
  }
  mainFileIsDamaged_ = false;
}

// A main file that cannot be read, which the load may not have tried, is as good as damaged: the save goes on without
// it.
void SaveSystemFunctionality::KeepMainFileAsBackup() const {
  try {
    Files::Copy(fileName_, BackUpFileName());
  } catch (const FileError& error) {
    Log::Warning("The previous save was not kept as the backup. {0}", error);
  }
}

// A damaged file may not push out a good backup. Their times are not compared: the backup is only ever a copy of an
// earlier main file, and a clock set back would keep it from following.
bool SaveSystemFunctionality::MainFileMayBecomeTheBackup() const {
  return Files::Exists(fileName_) && !mainFileIsDamaged_ && !Contains(unreadFiles_, BackUpFileName());
}

}  // namespace Kolvane
