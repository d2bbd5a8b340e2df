// What the player sees of a province.
#include "core/api/day_pass.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_grid.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/map_views.h"
#include "map/flag_animation.h"
#include "map/tile_templates.h"
#include "platform/base/containers.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

// Switches a province's renderers and swaps its pictures to match what the player knows, whether a
// menu covers the map, and the current view. Showing or hiding first sets whole groups of
// renderers without regard to the view, and ApplyView runs afterwards to put the tactical or
// terrain look back on top. The normal view has no step there, so a province leaves the other two
// through the TurnOff methods.
MapVisualTypes CurrentView() { return GetSystem<IMapViewTypeSystem>().CurrentMapType(); }

void EnableEdges(const Hex_Info& province, bool enabled) {
  for (const Ref<GameObject>& edge : province.factionEdges) edge->GetComponent<SpriteRenderer>()->SetEnabled(enabled);
}

void ApplyView(Hex_Info& province) {
  if (CurrentView() == MapVisualTypes::Tactical) province.TurnOnTacticView();
  if (CurrentView() == MapVisualTypes::Terrain) province.TurnOnTerrainView();
}

// The old object goes first, so an empty template simply removes the imagery. New renderers copy
// the state of the ground's renderer, which keeps imagery added to a hidden province out of sight.
void ReplaceImagery(Hex_Info& province, Ref<GameObject>& imagery, const Template& replacement) {
  Destroy(std::exchange(imagery, nullptr));
  if (!replacement) return;
  imagery = Instantiate(replacement, province.topRenderer->object());
  for (const Ref<Renderer>& renderer : imagery->GetComponentsInChildren<Renderer>()) {
    renderer->SetEnabled(province.bottomRenderer->enabled());
  }
  ApplyView(province);
}

}  // namespace

bool Hex_Info::IsShown() const { return knownOnMap() && !GetSystem<IMapGraphicSystem>().MenuOverlay(); }

void Hex_Info::ShowGraphics() {
  if (!knownOnMap()) return;
  SetGraphicRenderers(true);
  EnableRenderUnderFog(true);
}

void Hex_Info::HideGraphics() {
  SetGraphicRenderers(false);
  EnableRenderUnderFog(false);
}

void Hex_Info::CoverGraphics() {
  HideGraphics();
  SetActive(GetSystem<IMapList>().FogAt(*this), true);
}

void Hex_Info::AddGraphics(IGraphics& graphic) {
  // Empty entries are dropped on each addition, so they cannot pile up in the list.
  std::erase(ExtraGraphics, nullptr);
  if (!Contains(ExtraGraphics, Ref(graphic))) ExtraGraphics.push_back(graphic);
}

void Hex_Info::SetGraphicRenderers(bool enabled) {
  for (const Ref<IGraphics>& graphic : ExtraGraphics) {
    if (!graphic) continue;
    for (const Ref<Renderer>& renderer : graphic->GetRenderers()) {
      if (renderer) renderer->SetEnabled(enabled);
    }
  }
}

void Hex_Info::EnableRenderUnderFog(bool enable) {
  for (const Ref<Renderer>& renderer : object().GetComponentsInChildren<Renderer>()) {
    // The flat tile is left to the tactical view; switched on with the rest, it would cover the
    // province in the normal view too.
    if (renderer.Get() != flatRenderer.Get()) renderer->SetEnabled(enable);
  }
  ApplyView(*this);
}

void Hex_Info::OnChildrenChanged() {
  const IDayPassSystem* clock = FindSystem<IDayPassSystem>();
  // Children added before the clock exists or has left zero do not trigger a pass over the
  // renderers.
  if (!clock || clock->SecondsSinceStart() == 0) return;
  IsShown() ? ShowGraphics() : HideGraphics();
}

void Hex_Info::RefreshBorders() {
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    const Ref<Hex_Info> other = GetSystem<IMapList>().ReturnCoordObject(HexGrid::Neighbour(*this, direction));
    // A Red province draws its edge towards a White one and towards the sea, but not towards
    // another Red one. This sets the object's active flag while the views set its renderer, and an
    // edge shows only when both are on.
    factionEdges[direction]->SetActive(!IsUnclaimed() && (!other || other->occupation() != occupation()));
  }
  if (CurrentView() == MapVisualTypes::Terrain) TurnOnTerrainView();
}

void Hex_Info::TintBorders(Factions faction) {
  const Color color = ColorOfFaction(faction);
  for (const Ref<GameObject>& edge : factionEdges) edge->GetComponent<SpriteRenderer>()->tint = color;
  flatRenderer->tint = color;
}

void Hex_Info::AttemptChangeBorders(Factions faction) {
  if (!isGen) return;
  RefreshBorders();
  TintBorders(faction);
  // Each neighbour's edge facing this province depends on who holds it. Edges are worked out from
  // occupation(), not from the argument, so the new owner must be set before this call.
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(*this)) neighbour->RefreshBorders();
}

void Hex_Info::AttemptChangeFlag(Factions faction) {
  flagObject->object().parent()->SetActive(faction != Factions::NoFaction);
  if (faction != Factions::NoFaction) flagObject->Raise(faction);
}

void Hex_Info::PlaceCity(int variant) {
  // Only White loyalty looks at the variant: 0 gives the usual city picture, 1 the citadel, and 2
  // would keep the present picture.
  if (loyalty() != Factions::White || variant == 0) {
    topRenderer->SetPicture(Hex_Gen::CityPicture(loyalty()));
  } else if (variant == 1) {
    topRenderer->SetPicture(Hex_Gen::whiteCitadel);
  }
  topRenderer->SetEnabled(true);
}

void Hex_Info::SetBackImagery(const Template& imagery) { ReplaceImagery(*this, landBackImagery, imagery); }

void Hex_Info::SetCoverImagery(const Template& imagery) { ReplaceImagery(*this, landCoverImagery, imagery); }

void Hex_Info::HideImagery() {
  SetActive(landBackImagery, false);
  SetActive(landCoverImagery, false);
}

void Hex_Info::DestroyImagery() {
  SetBackImagery(nullptr);
  SetCoverImagery(nullptr);
}

void Hex_Info::ChangeGround(Biomes biome) {
  bottomRenderer->SetPicture(Hex_Gen::Instance().biomePrefabs.at(biome).bottomSprite);
  SetBiome(biome);
}

void Hex_Info::SetDecorationActive(bool active) {
  SetActive(topRenderer->object().FindChildWithTag(kLandCoverTag), active);
  SetActive(topRenderer->object().FindChildWithTag(kLandBackTag), active);
}

void Hex_Info::TurnOnTacticView() {
  if (knownOnMap()) flatRenderer->SetEnabled(true);
  flatRenderer->tint = ColorOfFaction(occupation());
  // Capitals and cities keep their picture and decorations above the flat colour.
  if (capital() || city()) return;
  topRenderer->SetEnabled(false);
  SetDecorationActive(false);
}

void Hex_Info::TurnOffTacticView() {
  if (!knownOnMap()) return;
  flatRenderer->SetEnabled(false);
  topRenderer->SetEnabled(true);
  if (!capital() && !city()) SetDecorationActive(true);
}

void Hex_Info::TurnOnTerrainView() { EnableEdges(*this, false); }

void Hex_Info::TurnOffTerrainView() { EnableEdges(*this, knownOnMap()); }

// Call once the province is marked as known, since both TurnOff methods depend on that. They
// restore the normal look first, and the current view is then laid over it.
void Hex_Info::GoToCorrectViewUponDiscovery() {
  TurnOffTerrainView();
  TurnOffTacticView();
  ApplyView(*this);
}

}  // namespace Kolvane
