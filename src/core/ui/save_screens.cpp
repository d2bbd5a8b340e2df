#include "core/ui/save_screens.h"

#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/mode_information.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

enum class Failure { None, Untold, Told };

// Of the last save: a failure is told once, and again only after a save has gone well.
Failure lastFailure = Failure::None;
FileError::Cause lastCause = FileError::Cause::Other;
bool gameInView = true;

void TellFailure() {
  lastFailure = Failure::Told;
  switch (lastCause) {
    case FileError::Cause::DiskFull:
      return ShowToast("The game could not be saved. Is the disk full?");
    case FileError::Cause::NotAllowed:
      return ShowToast("The game could not be saved. It is not allowed to write there.");
    default:
      return ShowToast("The game could not be saved.");
  }
}

// Whether the save went well; the cause of a failure is kept for the message.
template <class Callback>
bool TrySave(Callback&& save) {
  lastCause = FileError::Cause::Other;
  return Guard("Saving", [&] {
    try {
      save();
    } catch (const FileError& error) {
      lastCause = error.cause();
      throw;
    }
  });
}

void SaveAndReport(GameSaverSystemContainer& saver) {
  if (!TrySave([&] { saver.Save(); })) return TellFailure();
  lastFailure = Failure::None;
  ShowToast(CampaignMode() == GameModes::Tournament ? "A tournament cannot be saved." : "Game saved.");
}

void ReturnToMainMenu() {
  GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
  Scenes::Load(kMainMenuScene);
}

}  // namespace

void SaveUnasked(IGameSaver& saver, bool autoSave) {
  if (TrySave([&] { saver.Save(autoSave); })) {
    lastFailure = Failure::None;
  } else if (lastFailure == Failure::None) {
    lastFailure = Failure::Untold;
    if (gameInView) TellFailure();
  }
}

void SetGameInView(bool inView) {
  gameInView = inView;
  if (inView && lastFailure == Failure::Untold) TellFailure();
}

// A campaign that starts owes its player no word of another's saves.
void BuildSaveButton(GameSaverSystemContainer& saver) {
  lastFailure = Failure::None;
  AddToHud(HudSlot::Tools,
           IconButton("icons/save").Name("Save").OnTap([saver = Ref(saver)] { SaveAndReport(*saver); }));
}

void ShowUnreadableSaveNotice() {
  Stack().Background(Palette::kSoil).Layer(UiLayer::Hud).Build();
  Panel("A Spoiled Save", Icon("icons/warning", 160).AlignSelf(Alignment::Center),
        Label("Your campaign could not be read, and neither could its backups. The files have been left as they are."),
        PrimaryButton("Main Menu").OnTap(ReturnToMainMenu))
      .Build();
}

}  // namespace Kolvane
