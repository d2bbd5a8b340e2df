#pragma once

namespace Kolvane {

class GameObject;
class GameSaverSystemContainer;

// The button on the main interface, which says how the save went.
void BuildSaveButton(GameSaverSystemContainer& saver);

// Says that the campaign cannot be continued, and leads back to the main menu.
void ShowUnreadableSaveNotice();

// Where the data folder may only be read, says that nothing will be saved. Each new scene says it again until the
// player has put it away.
void TellIfNothingWillKeep(GameObject& scene);
void ShowNothingWillKeepNotice(GameObject& scene);

// Where the data folder could not be locked against a second copy, says so once in the log, and to the player in each
// new scene until the player has put it away.
void TellIfFolderUnguarded(GameObject& scene);
void ShowUnguardedNotice(GameObject& scene);

}  // namespace Kolvane
