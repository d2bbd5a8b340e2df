#pragma once

namespace Kolvane {

class GameSaverSystemContainer;

// The button on the main interface, which says how the save went.
void BuildSaveButton(GameSaverSystemContainer& saver);

// Says that the campaign cannot be continued, and leads back to the main menu.
void ShowUnreadableSaveNotice();

}  // namespace Kolvane
