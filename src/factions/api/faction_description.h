/*
 * Groups, for one faction, its computer-player behaviour values with the texts spoken by or about
 * its leader, as plain data without any logic.
 */
#pragma once

#include <string>

#include "ai/api/ai_base_values.h"
#include "factions/api/factions.h"

namespace Kolvane {

// A faction's character and its leader's words, read through IStoreFactionDescriptions.
struct FactionDescription {
  // Value-initialised, so a record left unfilled reads as Red, the first enumerator, and not as
  // NoFaction.
  Factions Faction{};
  AI_Base_Values Behaviour;
  std::string LeaderName;
  std::string GenericDescription;
  std::string AlignmentDescription;
  std::string GreetingDescription;
  std::string ChosenRivalryDescription;
  std::string ChosenAlignmentDescription;
  std::string DefeatedDescription;
  std::string HappyPolicyResponse;
  std::string AngryPolicyResponse;
  std::string TruceAcceptedResponse;
  std::string SuperiorityDescription;
  std::string Banner;
};

}  // namespace Kolvane
