#pragma once

#include <string>

#include "military/tactics/tactic_class.h"

namespace Kolvane {

// The sentences that the tactics screen makes of a tactic's codes. Each is empty when there is nothing to say.
std::string RequirementText(int code);
std::string BattleRateText(double battleRate);
std::string EffectText(const Tactic_Parameter& aspect, int effectNum);

}  // namespace Kolvane
