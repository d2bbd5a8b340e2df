#include "map/map_views.h"

#include "map/api/hex_info.h"

namespace Kolvane {

void MapVisualFunctionality::ResetToNormalView() {
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (current_ == MapVisualTypes::Tactical) province->TurnOffTacticView();
    if (current_ == MapVisualTypes::Terrain) province->TurnOffTerrainView();
  }
  current_ = MapVisualTypes::Normal;
}

void MapVisualFunctionality::Toggle(MapVisualTypes view) {
  const bool wasOn = current_ == view;
  ResetToNormalView();
  if (wasOn) return;
  for (const Ref<Hex_Info>& province : AllLand()) {
    view == MapVisualTypes::Tactical ? province->TurnOnTacticView() : province->TurnOnTerrainView();
  }
  current_ = view;
}

void HideSystem::ToggleMenuOverlay(bool overlay) {
  for (const Ref<Hex_Info>& province : AllLand()) {
    if (province->KnownOnMap()) overlay ? province->HideGraphics() : province->ShowGraphics();
  }
  overlay_ = overlay;
  held_ = overlay;
}

}  // namespace Kolvane
