#pragma once

#include "map/api/monument_component.h"

namespace Kolvane {

// On a new map the mountain makes its province and the land around it mountainous.
class GorsaMountainMonumentComponent : public Monument_Component {
 protected:
  void OnStart() override;
};

}  // namespace Kolvane
