#pragma once

#include "map/api/hex_gen.h"

// What the map is built from.
namespace Kolvane {

inline constexpr const char* kLandBackTag = "Land Back";
inline constexpr const char* kLandCoverTag = "Land Cover";
inline constexpr const char* kReefName = "Reef";

void TileTemplate(GameObject& tile);
void FogTemplate(GameObject& fog);
// The shallows and the cliff of a coastal tile.
void ReefTemplate(GameObject& reef);

Hex_Gen::BiomeToPrefabDictionary BiomeImagery();
// From data/map/landmarks.toml.
MonumentRegistryDictionary LoadMonuments();

// Scatters waves over the sea of a map of this size, and well beyond it.
void BuildSea(GameObject& parent, int mapWidth, int mapHeight);

}  // namespace Kolvane
