#pragma once

#include <string>
#include <vector>

#include "core/api/service.h"
#include "factions/api/factions.h"
#include "map/api/biomes.h"
#include "map/api/hex_grid.h"
#include "platform/base/dictionary.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Hex_Info;
struct Modifier_Class;

// Builds the map or rebuilds the saved one. A service that depends on it finds every province in place.
class IHexGeneration : public ISystemService {
 public:
  virtual Ref<Hex_Info> CapitalHexInfo() const = 0;
};

// The landmarks of one biome. Saves store indices into the list, so its order never changes.
struct MonumentRegristry {
  std::vector<Template> MonumentTransformList;
  std::vector<bool> MonumentCheck;  // which of them stand on the new map
};

using MonumentRegistryDictionary = Dictionary<Biomes, MonumentRegristry>;

// The map generator. After start-up it keeps the map's picture tables and knows the capital and the volcano.
class Hex_Gen final : public IHexGeneration, public virtual IServiceDependOn {
 public:
  struct BiomeToPrefab {
    std::vector<Template> coverPrefabs;
    std::vector<Template> backPrefabs;
    std::string bottomSprite;
  };
  using BiomeToPrefabDictionary = Dictionary<Biomes, BiomeToPrefab>;

  static constexpr float HEX_WIDTH = HexGrid::kColumnStep;
  static constexpr float HEX_HEIGHT = HexGrid::kRowStep;

  // Throws outside the game scene.
  static Hex_Gen& Instance();

  Hex_Gen();

  void InitializeService() override;
  Ref<Hex_Info> CapitalHexInfo() const override;

  // Gives the province new decoration of its biome.
  void Decorate(Hex_Info& province) const;
  // Builds a landmark on the province in place of its decoration, and records it in the save. The province's
  // `monument` flag and name are the caller's business.
  GameObject& PlaceMonument(Hex_Info& province, Biomes type, int index) const;
  // The same without the record.
  GameObject& BuildMonument(Hex_Info& province, Biomes type, int index) const;

  static void reloadScene();

  // Peoples without a city of their own build as the Fingerlings do.
  static const char* CityPicture(Factions people);

  static constexpr const char* redCity = "map/cities/Red";
  static constexpr const char* whiteCity = "map/cities/White";
  static constexpr const char* yellowCity = "map/cities/Yellow";
  static constexpr const char* purpleCity = "map/cities/Purple";
  static constexpr const char* greenCity = "map/cities/Green";
  static constexpr const char* fingerlingCity = "map/cities/Fingerling";
  static constexpr const char* blightedCity = "map/cities/Blighted";
  static constexpr const char* whiteCitadel = "map/cities/WhiteCitadel";

  Template singleHex, fogHex, ReefObject;
  BiomeToPrefabDictionary biomePrefabs;
  MonumentRegistryDictionary MonumentTransforms;  // Volcano holds "Mt. Villeta", Wasteland the portal
  Ref<Hex_Info> VolcanoTile;
};

// The modifier that every city has.
Modifier_Class CityWalls();

// Templates for Hex_Info::SetBackImagery and SetCoverImagery.
Template BackImagery(std::string picture);
Template CoverImagery(std::string picture);

}  // namespace Kolvane
