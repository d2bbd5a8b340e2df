#pragma once

#include "factions/api/factions.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Hex_Info;

// How much the attacker wants a war with a neighbour that offers it so many targets.
float AttackDesire(Factions attacker, Factions victim, int targets);

// A province of the neighbour that it most wants to attack; empty when it does not want to enough.
Ref<Hex_Info> ChooseAttackTarget(Factions attacker);

}  // namespace Kolvane
