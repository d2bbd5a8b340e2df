#pragma once

// The ways into the factions' screens from the rest of the game scene.
namespace Kolvane {

class Node;

void OpenFactionsMenu();
void OpenHappinessMenu();
// Covers the research screen, whose point counters it redraws when it closes.
void OpenPolicyMenu();

// For the main screen: a button that shows while a faction is close to rebelling, and opens the list of those.
Node RebellionWarningButton();

}  // namespace Kolvane
