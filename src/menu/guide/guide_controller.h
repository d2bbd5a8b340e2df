#pragma once

#include "core/api/service_container.h"
#include "menu/api/guide.h"

namespace Kolvane {

// Holds the controller that loads the guide's scene on top of the current one.
class GuideControllerContainer final : public ControllerContainer<IGuideController> {
  Shared<IGuideController> CreateNewController() override;
};

}  // namespace Kolvane
