#include "core/ui/save_screens.h"

#include "core/api/back_key.h"
#include "core/api/game_state.h"
#include "core/api/hud.h"
#include "core/api/mode_information.h"
#include "core/save_system.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/ui/button.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

enum class Failure { None, Untold, Told };

// Whether the player has put away the word that nothing will keep. Until then each new scene says it again, since the
// first may go at once, as the main menu does on the very first launch.
bool nothingWillKeepTold = false;
// Likewise for the word that the folder cannot be held against a second copy.
bool unguardedTold = false;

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
    case FileError::Cause::FolderReplaced:
      return ShowToast(
          "The game could not be saved. Its folder was moved or replaced while it played, so it leaves what is there "
          "now alone.");
    case FileError::Cause::FolderGone:
      return ShowToast("The game could not be saved. Its folder was moved away or deleted while it played.");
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

// Names the file when the main one was out of reach, so that the player knows where the campaign went on.
std::string SavedText() {
  const auto* saver = FindSystem<SaveSystemFunctionality>();
  const std::string file = saver ? saver->FileToSaveIn(false) : SAVE_FILE_NAME;
  return file == SAVE_FILE_NAME ? "Game saved." : "Game saved in " + file + ".";
}

void SaveAndReport(GameSaverSystemContainer& saver) {
  if (!TrySave([&] { saver.Save(); })) return TellFailure();
  lastFailure = Failure::None;
  ShowToast(CampaignMode() == GameModes::Tournament ? "A tournament cannot be saved." : SavedText());
}

// A word about the data folder, which stays until the player puts it away, with its button or the back key.
void ShowFolderNotice(GameObject& scene, const std::string& title, const std::string& text, bool& told) {
  auto notice = MakeShared<Ref<GameObject>>();
  Ref<Button> playOn;
  Panel(title, Icon("icons/warning", 160).AlignSelf(Alignment::Center), Label(text), Caption(Files::folder()),
        PrimaryButton("Play On").Into(playOn).OnTap([notice, &told] {
          told = true;
          Destroy(*notice);
        }))
      .Layer(UiLayer::Guide)
      .With<BackKeyCard>([&playOn](BackKeyCard& card) { card.closer = playOn; })
      .Into(*notice)
      .Build(scene);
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

// A campaign that starts owes its player no word of another's saves, nor again of a folder that was told of.
void BuildSaveButton(GameSaverSystemContainer& saver) {
  lastFailure = Files::CanWrite() ? Failure::None : Failure::Told;
  AddToHud(HudSlot::Tools,
           IconButton("icons/save").Name("Save").OnTap([saver = Ref(saver)] { SaveAndReport(*saver); }));
}

// Its one button is the back key's too.
void ShowUnreadableSaveNotice() {
  Stack().Background(Palette::kSoil).Layer(UiLayer::Hud).Build();
  Ref<Button> mainMenu;
  Panel("A Spoiled Save", Icon("icons/warning", 160).AlignSelf(Alignment::Center),
        Label("Your campaign could not be read, and neither could its backups. The files have been left as they are."),
        PrimaryButton("Main Menu").Into(mainMenu).OnTap(ReturnToMainMenu))
      .With<BackKeyCard>([&mainMenu](BackKeyCard& card) { card.closer = mainMenu; })
      .Build();
}

void TellIfNothingWillKeep(GameObject& scene) {
  if (!nothingWillKeepTold && !Files::CanWrite()) ShowNothingWillKeepNotice(scene);
}

void ShowNothingWillKeepNotice(GameObject& scene) {
  ShowFolderNotice(scene, "A Locked Cellar",
                   "The game may look into its folder but not put anything in it, so nothing of this visit will keep: "
                   "not the campaign, the profile or the settings.",
                   nothingWillKeepTold);
}

// In a folder that may only be read no copy can save over another, and the player has been told that nothing keeps.
void TellIfFolderUnguarded(GameObject& scene) {
  static bool logged = false;
  const std::optional<std::string> why = Files::UnguardedBecause();
  if (!why) return;
  if (!std::exchange(logged, true)) {
    Log::Warning("The data folder {0} is not guarded against a second copy of the game, since {1}", Files::folder(),
                 *why);
  }
  if (!unguardedTold && Files::CanWrite()) ShowUnguardedNotice(scene);
}

void ShowUnguardedNotice(GameObject& scene) {
  ShowFolderNotice(scene, "An Unbarred Cellar",
                   "The game cannot bar its folder against a second copy of itself here. Play in one window at a "
                   "time: two would save over each other's campaign and profile.",
                   unguardedTold);
}

}  // namespace Kolvane
