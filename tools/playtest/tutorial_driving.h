#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

// Plays tutorials as a newcomer does: by tapping what is lit, or the card's button when nothing is.
namespace Kolvane {

int TutorialStageIndex();

// One tap, or a moment's wait when the stage offers none.
void ObeyTutorial(Driver& game);
// Until `stop` holds or the tutorial has ended. Throws when that takes more than a few minutes.
void FollowTutorial(Driver& game, const std::function<bool()>& stop = {});

// These bring a game in which no tutorial has run to the first stage of one, by the player's road.
void StartMainTutorial(Driver& game);
void StartRivalryTutorial(Driver& game);
void StartSiegeTutorial(Driver& game);

// One sentence for each text of the screen below of which the tutorial's card hides a part, as the gallery's layout
// check reports them.
std::vector<std::string> TutorialCardFaults();
// One sentence for each text, and each control other than the one it points at, that the tutorial's hand covers as it
// bobs, on the screens below and on the card.
std::vector<std::string> TutorialHandFaults();
// Those two, and what the layout and map-label checks find on the screen as the stage shows it.
std::vector<std::string> TutorialStageFaults();

}  // namespace Kolvane
