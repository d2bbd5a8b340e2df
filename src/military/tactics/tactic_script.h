#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/api/singleton.h"
#include "military/tactics/tactic_class.h"

namespace Kolvane {

class Button;
class Image;
class Text;

// The screen on which tactics are unlocked for tactic points. Nothing opens it yet, no battle reads a tactic, and none
// of it is saved. A `type` is 0 for the offensive tactics and 1 for the defensive ones.
class Tactic_Script final : public Singleton<Tactic_Script> {
 public:
  static constexpr int NUMBER_OF_TACTIC_PARAMETERS = 21;
  static constexpr int NUMBER_OF_REQUIREMENTS = 15;

  void InitializeIndependentClasses() override {}

  void selectOffensive(int tac) { selecting(0, tac); }
  void selectDefensive(int tac) { selecting(1, tac); }
  void selecting(int type, int tac);
  // Turns the page, and shows its first tactic.
  void changeTacticButton(bool right);
  void unlockTactic();

  int getTacticPoints() const { return tacticPoints_; }
  void setTacticPoints(int points) { tacticPoints_ = points; }
  void addTacticPoints(int points) { tacticPoints_ += points; }
  void addTacticPointsEffect(int points);

  bool CheckIfUnlockable(int type, int tac) const;
  // Which conditions hold on a province, by their codes.
  static std::vector<bool> previewParameters(const GameObject& province);
  static std::string descriptionGeneration(const Tactic_Parameter& tP, int effectNum);
  static int GetParameterCount() { return NUMBER_OF_TACTIC_PARAMETERS; }

  std::vector<Offensive_Tactic_Class> offensiveTacticList;
  std::vector<Defensive_Tactic_Class> defensiveTacticList;
  std::vector<std::string> offensiveIcons, defensiveIcons, parameterIcons;
  std::array<std::vector<bool>, 2> tacticUnlocked = {{{true}, {true}}};

  Ref<GameObject> screen;
  Ref<Text> titleOfSection, nameText, descriptionText, pointsText;
  Ref<Image> tacticIcon;
  Ref<GameObject> tacticEffectContent;
  std::array<Ref<GameObject>, 2> tacticButtonContent;
  Ref<Button> unlockButton;

 protected:
  void OnCreate() override;

 private:
  const Tactic_Class& TacticAt(int type, int tac) const;
  void effectsDescription(const Tactic_Class& tactic);

  int tacticPoints_ = 0;
  int currentlyShowing_ = 0;
  int tacticDisplayed_ = 0;
};

// Reads assets/data/military/tactics.toml.
void LoadTactics(Tactic_Script& tactics);
void InstallTactics(GameObject& scene);

}  // namespace Kolvane
