#include "core/ui/save_screens.h"

#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/mode_information.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

enum class Failure { None, Untold, Told };

// Of the last save: a failure is told once, and again only after a save has gone well.
Failure lastFailure = Failure::None;
bool gameInView = true;

void TellFailure() {
  lastFailure = Failure::Told;
  ShowToast("The game could not be saved. Is the disk full?");
}

void SaveAndReport(GameSaverSystemContainer& saver) {
  if (!Guard("Saving", [&] { saver.Save(); })) return TellFailure();
  lastFailure = Failure::None;
  ShowToast(CampaignMode() == GameModes::Tournament ? "A tournament cannot be saved." : "Game saved.");
}

void ReturnToMainMenu() {
  GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
  Scenes::Load(kMainMenuScene);
}

}  // namespace

void SaveUnasked(IGameSaver& saver, bool autoSave) {
  if (Guard("Saving", [&] { saver.Save(autoSave); })) {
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
