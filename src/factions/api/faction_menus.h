#pragma once

// The ways into the factions' screens from the rest of the game scene.
namespace Kolvane {

void OpenFactionsMenu();
void OpenHappinessMenu();
// Covers the research screen, whose point counters it redraws when it closes.
void OpenPolicyMenu();

}  // namespace Kolvane
