#pragma once

#include <string>

#include "factions/api/factions.h"
#include "map/api/hex_gen.h"

// What the map is built from.
namespace Kolvane {

inline constexpr const char* kLandBackTag = "Land Back";
inline constexpr const char* kLandCoverTag = "Land Cover";
inline constexpr const char* kWhiteCitadelPicture = "map/cities/WhiteCitadel";

void TileTemplate(GameObject& tile);
void FogTemplate(GameObject& fog);
// The shallows and the cliff of a coastal tile.
void ReefTemplate(GameObject& reef);

// Peoples without a city of their own build as the Fingerlings do.
std::string CityPicture(Factions people);
Hex_Gen::BiomeToPrefabDictionary BiomeImagery();
// From data/map/landmarks.toml.
MonumentRegistryDictionary LoadMonuments();

// Scatters waves over the sea of a map of this size, and well beyond it.
void BuildSea(GameObject& parent, int mapWidth, int mapHeight);

}  // namespace Kolvane
