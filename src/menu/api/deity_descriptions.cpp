#include "menu/api/deity_descriptions.h"

namespace Kolvane {

const std::array<std::array<const char*, 3>, 11> effectDescriptions = {{
    {"Gain a random research point every 5 days.", "Gain a random research point every 3 days.",
     "Gain a random research point every day."},
    {"+15% Infantry AP", "-2 attacking Happiness penalty per day (effects stack).", "+30% HP (effects stack)."},
    {"All farms gain +10 Potato per harvest.", "All farms gain +50 Potatoes per harvest.",
     "All farms gain +150 Potatoes per harvest."},
    {"+1 Policy Slot.", "+2 Policy Choices (effects stack).", "-2 Rebellion Gain (effects stack)."},
    {"-8% Development Cost.", "+1 Builder (effects stack).", "+1 Builder (effects stack)."},
    {"+50 Sacrifice.", "No Effect.", "+10 Prestige & +5% Sacrifice Every Day."},
    {"Permant unlock of Diplomatic Annexation. -30s Annexation Time. +60 Happiness Attack Requirement.",
     "+1 Diplomatic Annexation Roll. -45s Annexation Time. +40 Happiness Attack Requirement.",
     "+2 Diplomatic Annexation Roll. -90s Annexation Time. +20 Happiness Attack Requirement."},
    {"+500% Sacrifice, Begins the MacDawnhald event chain.", "+50% AP (effects stack)", "+50% HP (effects stack)"},
    {"Start the game with the blight in the capital & permanently unlock Compost Centers.",
     "+70 potatoes per surrounding blighted tile for Compost Center harvests.",
     "Gain 50 Potatoes for every tile on the map with the Blight, every day."},
    {"+30 Seconds Build Time for all buildings.", "+500 Exploit Development Gain (effects stack).",
     "Each time you exploit development, gain +2% HP and +2% AP (effects stack)."},
    {"-1 Builder, +2000 Starting Potatoes, +500 Troop Limit.", "+300 Looting (effects stack).",
     "+100% AP (effects stack)."},
}};

}  // namespace Kolvane
