/*
 * Gives each faction value the name and the colour it is shown with.
 */
#include "factions/api/factions.h"

namespace Kolvane {

// Only NoFaction needs a spelling of its own, because its enumerator would appear without the
// space.
std::string NameOfFaction(Factions faction) {
  return faction == Factions::NoFaction ? "No Faction" : std::string(EnumName(faction));
}

Color ColorOfFaction(Factions faction) {
  switch (faction) {
    case Factions::Red:
      return Color::FromBytes(231, 62, 48);
    case Factions::White:
      return Color::FromBytes(255, 255, 255);
    case Factions::Yellow:
      return Color::FromBytes(255, 191, 0);
    case Factions::Purple:
      return Color::FromBytes(135, 96, 171);
    case Factions::Green:
      return Color::FromBytes(24, 96, 40);
    case Factions::Fingerling:
      return Color::FromBytes(174, 94, 52);
    case Factions::Russet:
      return Color::FromBytes(32, 18, 4);
    case Factions::Blighted:
      return Color::FromBytes(206, 143, 89);
    // Catches NoFaction and the two modifier-list values; a new faction stays invisible until it
    // has a case above.
    default:
      return kClear;
  }
}

}  // namespace Kolvane
