#include "map/ui/view_buttons.h"

#include "map/api/map_views.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Marks the button of the view that is on, and steps aside while a menu covers the map.
class ViewButtons : public Component {
 public:
  Ref<Widget> column;
  std::vector<Ref<Button>> buttons;  // by MapVisualTypes

 private:
  void OnFrame() override {
    const auto* views = FindSystem<IMapViewTypeSystem>();
    const auto* graphics = FindSystem<IMapGraphicSystem>();
    if (!views || !graphics) return;
    column->SetVisible(!graphics->MenuOverlay());
    for (const Ref<Button>& button : buttons) button->SetColor(Palette::kPaper);
    buttons.at(ToInt(views->CurrentMapType()))->SetColor(Palette::kTabOn);
  }
};

Node ViewButton(std::string name, std::string icon, void (IMapViewTypeSystem::*press)()) {
  return IconButton(std::move(icon)).Name(std::move(name)).OnTap([press] {
    (GetSystem<IMapViewTypeSystem>().*press)();
  });
}

}  // namespace

void BuildViewButtons(GameObject& scene) {
  auto& view = scene.AddChild("View Buttons").AddComponent<ViewButtons>();
  SafeArea(
      Column(
          ViewButton("Normal View", "icons/view_normal", &IMapViewTypeSystem::ResetToNormalView).Into(view.buttons),
          ViewButton("Tactical View", "icons/view_tactical", &IMapViewTypeSystem::ToggleTacticView).Into(view.buttons),
          ViewButton("Terrain View", "icons/view_terrain", &IMapViewTypeSystem::ToggleTerrainView).Into(view.buttons))
          .Gap(12)
          .Into(view.column)
          .At(Place::BottomLeft, 24, -236))
      .Layer(UiLayer::Map)
      .Build(view);
}

}  // namespace Kolvane
