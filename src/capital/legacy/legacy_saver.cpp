/*
 * Holds the record set of the older singletons in memory and moves it between there and the save
 * file. OnCreate loads it for a continued campaign, before the singletons copy from it.
 */
#include "capital/legacy/legacy_saver.h"

#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "platform/base/log.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"

namespace Kolvane {

void Game_Saver::OnCreate() {
  Instance = this;
  if (IsContinuedCampaign()) Load();
  Log::Warning(
      "If you desire to test on a non-mobile device, you will have to disable SAVESERVICES in the build settings.");
}

void Game_Saver::Load() {
  // Without a file, the empty set made with the object stays in use.
  if (Files::Exists(SAVE_FILE_NAME)) SavedClasses = ReadRecordSet(Files::Read(SAVE_FILE_NAME));
}

void Game_Saver::Save() {
  if (SavedClasses) Files::Write(SAVE_FILE_NAME, Serialize(SavedClasses));
}

Shared<AllSaveClasses> ReadRecordSet(std::string_view bytes) {
  try {
    return Deserialize<AllSaveClasses>(bytes);
  } catch (const SerializationError& error) {
    // Only serialization errors become null; other exceptions pass on to the caller.
    Log::Warning("The saved game holds no campaign: {0}", error);
    return nullptr;
  }
}

}  // namespace Kolvane
