/*
 * Declares the subjugation menu and the interface through which it reaches its manager. Each
 * switch has a method of its own that takes just the new state, adds the faction and passes both
 * on. The public references are filled while the menu is built, and the manager works through them
 * afterwards.
 */
#pragma once

#include <vector>

#include "core/api/menu.h"
#include "factions/api/factions.h"
#include "factions/api/scene_object_dictionaries.h"

namespace Kolvane {

class Toggle;

class IMenuManageRevengeRussets : public IMenuManager, public IUpdateable<> {
 public:
  virtual void ToggleFactionSubjugation(bool subjugationValue, Factions faction) = 0;
};

// Where the player chooses whom to subjugate. Time goes on beneath it.
class RevengeRussets_Menu final : public Menu<IMenuManageRevengeRussets> {
 public:
  static RevengeRussets_Menu& AddTo(GameObject& scene);

  void RedSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::Red); }
  void WhiteSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::White); }
  void YellowSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::Yellow); }
  void PurpleSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::Purple); }
  void GreenSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::Green); }
  void FingerSubjugationToggle(bool on) { Manager().ToggleFactionSubjugation(on, Factions::Fingerling); }

  Ref<GameObject> panel;
  // The manager walks these entries to refresh the rows and to sum progress, so a faction without
  // an entry is missing from the totals too.
  FactionTextDictionary subjugationProgress;
  std::vector<Ref<Toggle>> factionToggles;  // Red to Fingerling
  Ref<Text> totalSacrificeIncrease, totalPrestigeGain;

 private:
  Shared<IMenuManageRevengeRussets> CreateManager() override;
};

}  // namespace Kolvane
