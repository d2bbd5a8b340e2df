/*
 * Writes and reads a campaign's records through the cloud save service, whose answers arrive in
 * callbacks. A write to a slot that is not open first opens the game by name and then writes from
 * the callback. Reads fill lastRead_, and the two open callbacks store the handles that later
 * calls use.
 */
#include "capital/legacy/cloud_campaign_save.h"

#include "capital/legacy/legacy_saver.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

// An absent handle counts as not open, so callers need no null check of their own.
bool IsOpen(const Shared<SavedGame>& game) { return game && game->isOpen; }

void OpenWithCaution(const std::string& name, std::function<void(Shared<SavedGame>)> onOpened) {
  Log::Warning("The saved game is not open. Opening with caution...");
  // The callback holds its own copy of onOpened, since it may run after this function has
  // returned. On an error onOpened is not called, and whatever was waiting for the open is dropped
  // with a log entry.
  CloudSaves::OpenWithAutomaticConflictResolution(name, [onOpened](Shared<SavedGame> game, const std::string& error) {
    if (error.empty()) return onOpened(game);
    Log::Error("The game you are trying to save could not be saved, and could not be opened. Failed with error: {0}",
               error);
  });
}

void WriteInto(Shared<SavedGame> slot, std::string bytes) {
  const auto report = [](Shared<SavedGame>, const std::string& error) {
    if (error.empty()) return Log::Info("Saved game data has been written successfully!");
    Log::Error("Writing saved game data failed with error: {0}", error);
  };
  CloudSaves::Write(std::move(slot), std::move(bytes), report, TimeSpan::FromSeconds(60));
}

void KeepHandle(Shared<SavedGame>& kept, Shared<SavedGame> opened, const std::string& error) {
  // A failed open leaves the handle kept so far in place.
  if (!error.empty()) return Log::Error("Open saved game failed with error: {0}", error);
  Log::Info("Saved game opened successfully. Now keeping reference for the saved game.");
  kept = std::move(opened);
}

}  // namespace

void GameServiceSaveManagement::WriteSavedGameData(Shared<SavedGame> SaveSlot, std::string obj,
                                                   const std::string& SaveName) {
  if (IsOpen(SaveSlot)) return WriteInto(std::move(SaveSlot), std::move(obj));
  // The bytes move into the callback because obj ends with this call, while the opening may finish
  // later.
  OpenWithCaution(SaveName, [bytes = std::move(obj)](Shared<SavedGame> opened) {
    Log::Info("Saved game data has been opened successfully! Retrying save process.");
    WriteInto(std::move(opened), bytes);
  });
}

Shared<AllSaveClasses> GameServiceSaveManagement::ReturnSavedGameData() {
  // Without an open slot the answer is null, even if an earlier read has filled lastRead_.
  if (!IsOpen(platformSavedGame_)) {
    ReopenGameNothingAfter(DefaultSaveName);
    return nullptr;
  }
  // The reference to this object is tested before use, because the object may be gone when the
  // answer comes.
  CloudSaves::Read(platformSavedGame_, [self = Ref(this)](const std::string& bytes, const std::string& error) {
    if (!error.empty()) return Log::Warning("Reading saved game data failed with error: {0}", error);
    Log::Info("Saved game data retrieved successfully!");
    // A failed read has returned above and keeps the earlier result, whereas an empty or
    // unreadable one replaces it with null.
    if (self) self->lastRead_ = bytes.empty() ? nullptr : ReadRecordSet(bytes);
  });
  return lastRead_;
}

void GameServiceSaveManagement::ReopenGameNothingAfter(const std::string& SavedGameName) {
  OpenWithCaution(SavedGameName, [](Shared<SavedGame>) { Log::Info("Saved game data has been opened successfully!"); });
}

void GameServiceSaveManagement::OpenSavedGameCallback(Shared<SavedGame> savedGame, const std::string& error) {
  KeepHandle(platformSavedGame_, std::move(savedGame), error);
}

void GameServiceSaveManagement::OpenDebugSavedGameCallback(Shared<SavedGame> savedGame, const std::string& error) {
  KeepHandle(debugSavedData_, std::move(savedGame), error);
}

}  // namespace Kolvane
