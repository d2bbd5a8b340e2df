#include "map/landscape.h"

#include <algorithm>

#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/api/map_layers.h"
#include "map/api/map_list.h"
#include "map/api/map_views.h"
#include "map/api/monument_component.h"
#include "map/tile_templates.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

using Sprites = std::vector<Ref<SpriteRenderer>>;

// No province's pictures reach further from its centre.
constexpr float kReach = 2 * HexGrid::kRowStep;

Ref<SpriteRenderer> SpriteOn(const Ref<GameObject>& object) {
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

Sprites GroundOf(const Hex_Info& province) {
  const Ref<GameObject> reef = province.object().FindChild(kReefName);
  Sprites ground = reef ? reef->GetComponentsInChildren<SpriteRenderer>() : Sprites();
  ground.push_back(province.bottomRenderer);
  return ground;
}

Sprites SceneryOf(const Hex_Info& province) {
  Sprites scenery{province.topRenderer, SpriteOn(province.landBackImagery), SpriteOn(province.landCoverImagery)};
  if (const auto monument = Monument_Component::On(province)) scenery.push_back(SpriteOn(monument->object()));
  if (GetSystem<IMapViewTypeSystem>().CurrentMapType() != MapVisualTypes::Terrain) {
    for (const Ref<GameObject>& edge : province.factionEdges) scenery.push_back(SpriteOn(edge));
  }
  return scenery;
}

// Draws some of the hidden sprites of every known province in view, while they themselves stay switched off.
class LandscapeLayer final : public Renderer {
 public:
  using Pick = Sprites (*)(const Hex_Info&);

  LandscapeLayer(Pick pick, int order) : pick_(pick) {
    sortingLayer = SortingLayer::Background;
    sortingOrder = order;
  }

  Rect LocalBounds() const override { return BoundsOf(LocalToWorld().Inverse(), Camera::MainViewBounds()); }

  void Draw(DrawList& list) override {
    const auto* graphics = FindSystem<IMapGraphicSystem>();
    if (!graphics || !graphics->MenuOverlay()) return;
    for (const Ref<SpriteRenderer>& sprite : SpritesInView()) {
      const DrawList::Scope scope(list);
      list.Transform(LocalToWorld().Inverse() * sprite->LocalToWorld());
      sprite->Draw(list);
    }
  }

 private:
  // In the order of drawing.
  Sprites SpritesInView() const {
    const Rect view = Camera::MainViewBounds();
    Sprites sprites;
    for (const Ref<Hex_Info>& province : AllLand()) {
      const Vec2 centre = HexGrid::Centre(*province);
      const Rect reach{centre.x - kReach, centre.y - kReach, 2 * kReach, 2 * kReach};
      if (!province->KnownOnMap() || !view.Overlaps(reach)) continue;
      for (const Ref<SpriteRenderer>& sprite : pick_(*province)) {
        if (sprite && !sprite->enabled() && sprite->object().activeInHierarchy()) sprites.push_back(sprite);
      }
    }
    std::ranges::sort(sprites, {}, [](const Ref<SpriteRenderer>& sprite) { return sprite->drawOrder(); });
    return sprites;
  }

  Pick pick_;
};

}  // namespace

// Two layers, since the river and the tactical view's tiles stay in sight and lie between them.
void AddLandscapeUnderMenus(GameObject& scene) {
  GameObject& landscape = scene.AddChild("Landscape");
  landscape.AddChild("Ground").AddComponent<LandscapeLayer>(GroundOf, MapOrder::kGround);
  landscape.AddChild("Scenery").AddComponent<LandscapeLayer>(SceneryOf, MapOrder::kBorder);
}

}  // namespace Kolvane
