#pragma once

namespace Kolvane {

class Animator;

// Puts the player's leader into the top bar's disc. Its animator answers to the triggers "Assassination Trigger",
// "Assassination Saved", "Injured", "Died", which ends the campaign as it finishes, "DeathNotAssassination" and
// "Missile Explosion".
Animator& BuildLeaderFigure();

}  // namespace Kolvane
