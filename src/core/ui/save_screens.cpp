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

void SaveAndReport(GameSaverSystemContainer& saver) {
  if (!Guard("Saving", [&] { saver.Save(); })) {
    ShowToast("The game could not be saved. Is the disk full?");
  } else {
    ShowToast(CampaignMode() == GameModes::Tournament ? "A tournament cannot be saved." : "Game saved.");
  }
}

void ReturnToMainMenu() {
  GetController<IGameStateController>().SetCurrentGameState(GameStates::MainMenu);
  Scenes::Load(kMainMenuScene);
}

}  // namespace

void BuildSaveButton(GameSaverSystemContainer& saver) {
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
