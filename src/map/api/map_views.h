#pragma once

#include <vector>

#include "core/api/service.h"
#include "platform/base/enums.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class FlagAnimationComponent;

KOLVANE_ENUM(MapVisualTypes, Normal, Tactical, Terrain);

// The tactical view shows flat tiles in their owners' colours; the terrain view hides the borders.
class IMapViewTypeSystem : public ISystemService {
 public:
  virtual MapVisualTypes CurrentMapType() const = 0;
  virtual void ToggleTacticView() = 0;
  virtual void ToggleTerrainView() = 0;
  virtual void ResetToNormalView() = 0;
};

// Hides the discovered provinces while a menu covers the whole map, and holds the map while any menu lies over it.
class IMapGraphicSystem : public ISystemService {
 public:
  // The provinces' graphics are hidden. Switching it holds or frees the map too.
  virtual bool MenuOverlay() const = 0;
  virtual void ToggleMenuOverlay(bool overlay) = 0;
  // The camera stands still and a tap on a province does nothing, so that it cannot change the province on which the
  // menu acts. A menu that leaves the map in sight holds it without hiding it.
  virtual bool MapHeld() const = 0;
  virtual void HoldMap(bool held) = 0;
};

// Waves all flags in step.
class IGroupSpriteAnimation : public ISystemService {
 public:
  virtual std::vector<Ref<FlagAnimationComponent>>& flagComponents() = 0;
};

}  // namespace Kolvane
