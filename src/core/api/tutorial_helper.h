#pragma once

#include "core/api/service.h"

namespace Kolvane {

// Whether a tutorial runs, and which taps, ring buttons and menus it allows meanwhile. The permissions matter only
// while `TutorialOn`.
class ITutorialHelper : public ISystemService {
 public:
  virtual bool AttackButtonAccess() const = 0;
  virtual bool BuildButtonAccess() const = 0;
  virtual bool CapitalLandAccess() const = 0;
  virtual bool EnemyLandAccess() const = 0;
  virtual bool MenuFactionAccess() const = 0;
  virtual bool MenuMilitaryAccess() const = 0;
  virtual bool MenuResearchAccess() const = 0;
  virtual bool PlayerLandAccess() const = 0;
  virtual bool SpyButtonAccess() const = 0;
  virtual bool TutorialOn() const = 0;

  virtual void EnableTutorialObjects() = 0;
  virtual void EndTutorial() = 0;
  virtual void NextStage() = 0;

  // Each of these allows one thing of its group, or none.
  virtual void MenuOnlyFactions() = 0;
  virtual void MenuOnlyMilitary() = 0;
  virtual void MenuOnlyResearch() = 0;
  virtual void RemoveAllMenuPermissions() = 0;

  virtual void OnlyAttack() = 0;
  virtual void OnlyBuild() = 0;
  virtual void OnlySpy() = 0;
  virtual void RemoveAllLandButtonPermissions() = 0;

  virtual void TapOnlyCapital() = 0;
  virtual void TapOnlyEnemyLand() = 0;
  virtual void TapOnlyPlayerLandAccess() = 0;
  virtual void RemoveAllLandTapPermissions() = 0;

  // Sets the time factor of the military spy mission.
  virtual void SetMilitaryIntatergencePercent(float percent) = 0;

  virtual void TurnOnTutorial() = 0;
  virtual void EnableRivalAlignmentTutorial() = 0;
  virtual void EnableSiegeTutorial() = 0;
};

bool TutorialOn();

// True, with the refusal sound, when a tutorial runs and does not give this permission. Without one, any tutorial
// refuses: `if (RefusedByTutorial(&ITutorialHelper::MenuResearchAccess)) return;`
bool RefusedByTutorial(bool (ITutorialHelper::*permission)() const = nullptr);

}  // namespace Kolvane
