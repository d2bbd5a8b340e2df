#include "map/ui/view_buttons.h"

#include "core/api/hud.h"
#include "map/api/map_views.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Marks its button while its view is on.
class ViewMarker : public Component {
 public:
  MapVisualTypes view{};

 private:
  void OnFrame() override {
    const auto* views = FindSystem<IMapViewTypeSystem>();
    const bool on = views && views->CurrentMapType() == view;
    object().GetComponent<Button>()->SetColor(on ? Palette::kTabOn : Palette::kPaper);
  }
};

void AddViewButton(MapVisualTypes view, std::string icon, void (IMapViewTypeSystem::*press)()) {
  AddToHud(HudSlot::MapViews, IconButton(std::move(icon))
                                  .Name(EnumName(view) + " View")
                                  .With<ViewMarker>([view](ViewMarker& marker) { marker.view = view; })
                                  .OnTap([press] { (GetSystem<IMapViewTypeSystem>().*press)(); }));
}

}  // namespace

void AddViewButtons() {
  AddViewButton(MapVisualTypes::Normal, "icons/view_normal", &IMapViewTypeSystem::ResetToNormalView);
  AddViewButton(MapVisualTypes::Tactical, "icons/view_tactical", &IMapViewTypeSystem::ToggleTacticView);
  AddViewButton(MapVisualTypes::Terrain, "icons/view_terrain", &IMapViewTypeSystem::ToggleTerrainView);
}

}  // namespace Kolvane
