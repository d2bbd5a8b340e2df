#pragma once

namespace Kolvane {

// A computer faction's character. Most weights are tickets in the lottery that picks its next action.
struct AI_Base_Values {
  int StartingTech = 0;
  int StartingPotatoes = 0;
  int Colonize = 0;
  int Build = 0;
  int Train = 0;
  int Research = 0;
  int Aggressive = 0;
  int Isolationist = 0;
  int Diplomatic = 0;
  int Defend = 0;
  int Farm = 0;

  int BuildFarms() const { return Farm + Build / 2; }
  int BuildFortress() const { return Train + Build / 2; }
  int BuildRegiments() const { return Train + Build / 2; }
  int BuildResearch() const { return Research + Build / 2; }
};

}  // namespace Kolvane
