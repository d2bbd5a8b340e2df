/*
 * Gives the game access to the records of the current save by their type, and saves on application
 * events. OnCreate must have set Instance before InitializeData stores the saver and its records.
 * GetData then searches those records, and the DataReference functions are shorthands over such
 * lookups. The event methods end in SaveOn, which works as long as a saver is held.
 */
#include "core/data_registry.h"

#include "core/api/all_save_classes.h"
#include "core/api/game_state.h"
#include "core/api/happiness_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace Kolvane {

void DataHandler::InitializeData(IGameSaver& Saver) {
  Instance->gameSaver_ = Saver;
  Instance->dataView_ = Saver.SavedClasses().AllReturnableClasses();
  // Comes after the new records are in place, so that a search made because of the new revision
  // finds them and not the old ones.
  DataReference::Clear();
}

IDataReturnable& DataHandler::GetData(const std::type_info& type) {
  // Throws when there is no handler, which protects the use of Instance below.
  DataReference::DataHandlerIsMade();
  for (const Shared<IDataReturnable>& record : Instance->dataView_) {
    // Compares the exact dynamic type: asking for a base class does not find a record of a derived
    // one. The first match is returned by reference, so callers change the record itself.
    if (typeid(*record) == type) return *record;
  }
  throw Error(Format("The data of type {0} was not found! \n{1}", TypeName(type), Instance->ClassLogableInfo()));
}

void DataHandler::MakePurpleNukeWorthy() {
  FactionData& purple = FactionOf(Factions::Purple);
  purple.SetResearchLevel(250);
  purple.Potatoes = 10000;
  purple.SetSaltiness(150);
}

std::string DataHandler::ClassLogableInfo() const {
  std::string text = "The DataHandler contains reference to: \n ";
  for (const Shared<IDataReturnable>& record : dataView_) text += TypeName(typeid(*record)) + ": Referenced\n";
  return text;
}

void DataHandler::OnCreate() {
  // A second handler destroys its own object and leaves Instance with the first, which keeps its
  // saver and records.
  if (Instance) return object().Destroy();
  Instance = this;
  Scenes::KeepAcrossScenes(object());
}

void DataHandler::OnFocus(bool focused) {
  SetGameInView(focused);
  if (!focused) SaveOn("focus");
}

void DataHandler::OnPause(bool paused) {
  if (!paused) SaveOn("pause");
}

void DataHandler::OnQuit() { SaveOn("quit"); }

// The guide loads on top of a campaign that goes on.
void DataHandler::OnSceneLoaded(const SceneInfo& scene) {
  // Replacing the scene with one other than gameplay ends saving on events. The records stay in
  // dataView_, so GetData still finds them.
  if (scene.mode == LoadMode::Replace && scene.buildIndex != ToInt(GameStates::Gameplay)) gameSaver_ = nullptr;
}

void DataHandler::SaveOn(std::string_view notification) {
  // No saver is held before InitializeData or after the campaign's scene has been left, and then
  // there is nothing to save.
  if (!gameSaver_) return;
  Log::Info("Saving on the {0} notification.", notification);
  SaveUnasked(*gameSaver_, false);
}

int DataLookup::revision = 0;

IDataReturnable& DataLookup::Search(const std::type_info& type) { return DataHandler::GetData(type); }

bool IsContinuedCampaign() { return Preferences::GetInt("load") == 1; }

namespace DataReference {

bool DataHandlerIsMade() {
  // The result is never false: a missing handler is reported by the exception.
  if (!DataHandler::Instance) throw Error("The data handler is not made yet.");
  return true;
}

// Deletes no records. It only raises the counter that marks earlier lookups as out of date.
void Clear() { ++DataLookup::revision; }

int Day() { return GetData<WorldData>().day; }
void SetDay(int day) { GetData<WorldData>().day = day; }
int Sec() { return GetData<WorldData>().sec; }
void SetSec(int sec) { GetData<WorldData>().sec = sec; }

int PlayerPotatoCount() { return GetData<FactionOverarchingData>().PlayerPotatoCount(); }
void SetPlayerPotatoCount(int count) { GetData<FactionOverarchingData>().SetPlayerPotatoCount(count); }
void AddPlayerPotatoes(int amount) { SetPlayerPotatoCount(PlayerPotatoCount() + amount); }

int SafePlayerPotatoCount() { return PlayerPotatoCount(); }
// The safe setter never passes on less than 1.
void SetSafePlayerPotatoCount(int count) { SetPlayerPotatoCount(std::max(count, 1)); }
// With 30 potatoes, adding -50 gives -20, which is raised to 1. AddPlayerPotatoes would pass on
// -20.
void AddSafePlayerPotatoes(int amount) { SetSafePlayerPotatoCount(PlayerPotatoCount() + amount); }

int Happiness() { return GetData<HappinessData>().happiness; }
void SetHappiness(int happiness) { GetData<HappinessData>().happiness = happiness; }
void AddHappiness(int amount) { GetData<HappinessData>().happiness += amount; }

Factions PlayerRival() { return GetData<FactionOverarchingData>().PlayerRival(); }
Factions PlayerAlignment() { return GetData<FactionOverarchingData>().PlayerAlignment(); }

}  // namespace DataReference
}  // namespace Kolvane
