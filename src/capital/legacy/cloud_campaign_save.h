#pragma once

#include <string>

#include "core/api/all_save_classes.h"
#include "platform/base/tracked.h"
#include "platform/services/cloud_saves.h"

namespace Kolvane {

class IGameServiceSaveManager {
 public:
  virtual ~IGameServiceSaveManager() = default;
  virtual Shared<SavedGame> PlatformSavedGame() const = 0;
  // Opens the saved game called `SaveName` first, should the slot not be open.
  virtual void WriteSavedGameData(Shared<SavedGame> SaveSlot, std::string obj, const std::string& SaveName) = 0;
  // Starts a read and does not wait for it: the result is what the last finished read found.
  virtual Shared<AllSaveClasses> ReturnSavedGameData() = 0;
};

// A campaign's records as a cloud saved game.
class GameServiceSaveManagement final : public IGameServiceSaveManager, public Tracked {
 public:
  static constexpr const char* DefaultSaveName = "save1";
  static constexpr const char* DebugName = "debugtest";

  Shared<SavedGame> PlatformSavedGame() const override { return platformSavedGame_; }
  void SetPlatformSavedGame(Shared<SavedGame> game) { platformSavedGame_ = std::move(game); }
  Shared<SavedGame> DebugSavedData() const { return debugSavedData_; }
  void SetDebugSavedData(Shared<SavedGame> game) { debugSavedData_ = std::move(game); }

  void WriteSavedGameData(Shared<SavedGame> SaveSlot, std::string obj, const std::string& SaveName) override;
  Shared<AllSaveClasses> ReturnSavedGameData() override;
  static void ReopenGameNothingAfter(const std::string& SavedGameName);

  // Answers for an open request, which keep its handle.
  void OpenSavedGameCallback(Shared<SavedGame> savedGame, const std::string& error);
  void OpenDebugSavedGameCallback(Shared<SavedGame> savedGame, const std::string& error);

 private:
  Shared<SavedGame> platformSavedGame_;
  Shared<SavedGame> debugSavedData_;
  Shared<AllSaveClasses> lastRead_;
};

}  // namespace Kolvane
