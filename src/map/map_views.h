#pragma once

#include "map/api/map_list.h"
#include "map/api/map_views.h"

namespace Kolvane {

class MapVisualFunctionality final : public IMapViewTypeSystem, public DependsOn<IMapList> {
 public:
  MapVisualTypes CurrentMapType() const override { return current_; }
  void ToggleTacticView() override { Toggle(MapVisualTypes::Tactical); }
  void ToggleTerrainView() override { Toggle(MapVisualTypes::Terrain); }
  void ResetToNormalView() override;

 private:
  void Toggle(MapVisualTypes view);

  MapVisualTypes current_ = MapVisualTypes::Normal;
};

class HideSystem final : public IMapGraphicSystem, public DependsOn<IMapList> {
 public:
  bool MenuOverlay() const override { return overlay_; }
  void ToggleMenuOverlay(bool overlay) override;
  bool MapHeld() const override { return held_; }
  void HoldMap(bool held) override { held_ = held; }

 private:
  bool overlay_ = false;
  bool held_ = false;
};

}  // namespace Kolvane
