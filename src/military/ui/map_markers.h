#pragma once

namespace Kolvane {

class Hex_Info;
class RaidContainer;
class Siege_Script;

// Each builds its figure and its countdown on the province. The caller hands it its record.
Siege_Script& PlaceSiegeMarker(Hex_Info& city);
RaidContainer& PlaceRaidMarker(Hex_Info& province);

}  // namespace Kolvane
