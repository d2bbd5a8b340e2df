/*
 * Declares the page of a custom campaign as a menu that holds the widgets and a manager interface
 * that takes the values of its rows. The menu creates its manager, forwards Continue() to it and
 * emits UpdateEvent on each frame, so the manager can keep the page up to date without being a
 * component itself.
 */
#pragma once

#include "core/api/menu.h"
#include "platform/base/signal.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class IWorldMenu;
class Text;

// Edits the options of a custom campaign. Those that are fractions are given in percent.
class ICustomGameMenuManager : public IMenuManager {
 public:
  // Hands the options to the next campaign.
  virtual void Continue() = 0;

  // In days; the page offers -1 for no limit.
  virtual void SetTimeVictory(int value) = 0;
  virtual void SetCityGenCount(int value) = 0;
  virtual void SetMonumentProbability(int value) = 0;
  virtual void SetBaseBlightGain(int value) = 0;
  // In percent: 25 is stored as 0.25.
  virtual void SetSacrificeMultiplier(int value) = 0;
  virtual void SetFactionSaltGain(int value) = 0;
  virtual void SetRebellionSizeMod(int value) = 0;
  virtual void SetEnemyAPMod(int value) = 0;
  virtual void SetEnemyHPMod(int value) = 0;
  virtual void SetMaxTroopsBonus(int value) = 0;
  virtual void SetEnemyStartingTroopsBonus(int value) = 0;
  virtual void SetBonusColonizers(int value) = 0;
  virtual void SetBonusBuilders(int value) = 0;
  virtual void SetEnemyStartingPotatoes(int value) = 0;
  virtual void SetEnemyPotatoGainMod(int value) = 0;
  virtual void SetEnemyTrainAmount(int value) = 0;
  virtual void SetAttackRussetDesire(int value) = 0;
  virtual void SetBlightedFactionDifficultyMod(int value) = 0;
};

class CustomGameMenu final : public Menu<ICustomGameMenuManager> {
 public:
  void Continue() { Manager().Continue(); }

  // Filled when InstallCustomGameMenu builds the page, and used by the manager from then on.
  Ref<GameObject> menuPanel;
  Ref<Text> prestigeText;
  Signal<> UpdateEvent;  // every frame

 private:
  Shared<ICustomGameMenuManager> CreateManager() override;
  void OnFrame() override { UpdateEvent.Emit(); }
};

// Adds the menu with its page hidden. The "Begin" button keeps a reference to the world, which
// must therefore outlive the page.
CustomGameMenu& InstallCustomGameMenu(GameObject& scene, IWorldMenu& world);

}  // namespace Kolvane
