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

// Hides the discovered provinces, and holds the camera still, while a menu covers the map.
class IMapGraphicSystem : public ISystemService {
 public:
  virtual bool MenuOverlay() const = 0;
  virtual void ToggleMenuOverlay(bool overlay) = 0;
};

// Waves all flags in step.
class IGroupSpriteAnimation : public ISystemService {
 public:
  virtual std::vector<Ref<FlagAnimationComponent>>& flagComponents() = 0;
};

}  // namespace Kolvane
