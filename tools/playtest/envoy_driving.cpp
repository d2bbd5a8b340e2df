/*
 * Reaches the diplomacy pages and the spy menu by taps alone, so each function needs the right
 * screen to be showing when it is called.
 */
#include "playtest/envoy_driving.h"

#include "map/api/hex_info.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"

namespace Kolvane {

void OpenDiplomacy(Driver& game, Factions faction, std::string_view action) {
  game.Tap("Factions");
  game.Tap(NameOfFaction(faction));
  game.Tap("Diplomacy");
  if (!action.empty()) game.Tap(action);
}

void LeaveDiplomacy(Driver& game) {
  // Popups come first, as the two steps back are meant for the pages.
  AnswerPopups(game);
  game.Back();
  game.Back();
}

void OpenSpyMenu(Driver& game, const Hex_Info& province) {
  TapCell(game, province);
  game.Tap("Spy");
}

}  // namespace Kolvane
