/*
 * Adds the script steps that tap the map, at a given cell, on the nearest land of a kind or on the
 * capital.
 */
#include "map/api/hex_grid.h"
#include "platform/base/numbers.h"
#include "playtest/map_driving.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

void TapHex(Driver& game, const std::string& rest) {
  const std::vector<float> cell = NumbersIn(rest, 2);
  // The coordinate takes the script's second number first: "tap-hex 4 7" makes Hex_Coordinate(7,
  // 4).
  TapCell(game, Hex_Coordinate(ToInt(cell[1]), ToInt(cell[0])));
}

const Register<Step> kTapHex({"tap-hex", "C N", TapHex});
const Register<Step> kTapCapital({"tap-capital", "[TIMES]", [](Driver& game, const std::string& times) {
                                    // Without a number, the capital is tapped once.
                                    TapCapital(game, times.empty() ? 1 : ParseInt(times));
                                  }});
const Register<Step> kTapLand({"tap-land", "own|ready|built|blighted|unclaimed|frontier|enemy|city|ally|rival",
                               [](Driver& game, const std::string& kind) { TapCell(game, NearestLand(kind)); }});

}  // namespace
}  // namespace Kolvane
