/*
 * Registers groups of renderers with the province above them, so that they take on its visibility,
 * and switches off those without a province while a menu overlay is up.
 */
#include "map/api/graphics.h"

#include "map/api/hex_info.h"
#include "map/api/map_views.h"
#include "military/api/brawler.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"

namespace Kolvane {

void Renderer_Reference_Component::OnCreate() {
  if (const Ref<Hex_Info> province = object().GetComponentInParent<Hex_Info>()) {
    if (object().GetComponent<Battle_Potato_Script>()) Log::Info("mm yeah it's a battle potato");
    province->AddGraphics(*this);
    province->IsShown() ? province->ShowGraphics() : province->HideGraphics();
  } else if (!object().parent() || !object().parent()->parent()) {
    Log::Warning("There's no Hex_Info for this Renderer_Reference_Component!");
  }
}

void Automatic_Renderer_Reference_Component::OnCreate() {
  GraphicsList = object().GetComponentsInChildren<Renderer>();
  // The list is filled first, since the base call registers this group and then has the province
  // show or hide its graphics.
  Renderer_Reference_Component::OnCreate();
}

void Automatic_Renderer_Reference_Component::OnChildrenChanged() {
  Log::Info("On transform is being changed, so the graphics list is being changed.");
  OnCreate();
}

void HiddenUnderMenus::OnLateFrame() {
  const auto* graphics = FindSystem<IMapGraphicSystem>();
  // Renderers are touched only in the frame where the overlay's state differs from hidden_, not in
  // each frame.
  if (!graphics || graphics->MenuOverlay() == hidden_) return;
  hidden_ = !hidden_;
  for (const Ref<Renderer>& renderer : object().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(!hidden_);
}

}  // namespace Kolvane
