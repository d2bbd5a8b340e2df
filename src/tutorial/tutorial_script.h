#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/enums.h"
#include "theme/potato_figure.h"

// The tutorials as they are written in assets/data/tutorials/. See docs/tutorials.md.
namespace Kolvane {

class TutorialSystemContainer;

// The provinces that a stage can point at: the capital, a good site for a farm, and an easy conquest.
KOLVANE_ENUM(StageLand, Capital, Field, Neighbour);

// What can be said of the game at any moment. Never leaves a stage to its button, or to the rule that it teaches.
KOLVANE_ENUM(StageGoal, Never, FieldOrdered, ArmyGrown, BattleBegun, BattleOver, NeighbourTaken);

// Where the card goes when a widget is lit: next to it, or where it hides nothing that the stage speaks of.
KOLVANE_ENUM(CardPlace, Beside, Top, Bottom);

struct TutorialStage {
  using Permission = void (TutorialSystemContainer::*)();

  bool HasTarget() const { return land || !widget.empty(); }

  std::string text;
  PotatoMotion motion = PotatoMotion::Idle;
  CardPlace card = CardPlace::Beside;

  // What is lit: a province, or a widget by its object's name. With neither there may be a picture.
  std::optional<StageLand> land;
  std::string widget;
  std::string picture;
  bool tappable = false;
  std::vector<Permission> permissions;
  bool sendsAssassin = false;

  std::optional<StageGoal> onlyIf;
  // The ways on: a button with this label, a goal, a widget that comes, or one that goes.
  std::string button;
  StageGoal until = StageGoal::Never;
  std::string untilShown;
  std::string untilHidden;

  int lesson = 0;
};

// Stages that belong together. A lesson begins on the bare map, unless it explains a menu that is open already.
struct TutorialLesson {
  std::string title;
  bool overMenu = false;
  int firstStage = 0;
};

struct TutorialScript {
  std::vector<TutorialLesson> lessons;
  std::vector<TutorialStage> stages;
};

inline constexpr int kTutorialCount = 3;

// `index` is one of TutorialSequencer's. Throws a DataError for a mistake in the file.
TutorialScript LoadTutorial(int index);

}  // namespace Kolvane
