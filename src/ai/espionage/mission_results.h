#pragma once

namespace Kolvane {

class Hex_Info;

// What a finished mission does. Fear mongering and cultural exchange have paid along the way, and do nothing here.
void ApplyMissionResult(int type, Hex_Info& target);

}  // namespace Kolvane
