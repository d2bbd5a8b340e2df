#pragma once

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/mode_information.h"
#include "core/api/service_container.h"
#include "map/api/hex_gen.h"
#include "map/api/map_list.h"
#include "military/api/player_targets.h"
#include "special_events/api/blight.h"

namespace Kolvane {

// The blight. It lives in the provinces' records; this keeps only the infected cells and their rim, in which it grows.
class BlightSystemHandler final
    : public PlayerTargetsSystem,
      public IBlightSystem,
      public DependsOn<IMapList, IHexGeneration, IGameSaver, IManageGameModeSetUp, IDayPassSystem> {
 public:
  void InitializeService() override;
  void CreateBlightCenter() override;
  void CreateBlightCenter(Hex_Info& blightCenter) override;
  void AddBlightToTile(Hex_Info& tile) override;
  void RemoveBlightFromTile(Hex_Info& blightedTile) override;
  void SpreadBlightTiles() override;
  bool HasBlight(Hex_Info& tile) override;
  ProvinceList BlightTileList(Factions faction, bool alsoCenters) override;

  // Where it grows, the sea's cells included, and where it spreads from.
  const std::vector<Hex_Coordinate>& blightTiles() const { return targets; }
  const std::vector<Hex_Coordinate>& blightSpreadingTiles() const { return ownedProvinces; }

 private:
  void SpreadFrom(Hex_Info& province);
  void ShowMarker(const Hex_Info& province);

  std::vector<Ref<GameObject>> markerPool_;
};

class BlightSystemContainer final : public SystemContainer<IBlightSystem, BlightSystemHandler> {};

}  // namespace Kolvane
