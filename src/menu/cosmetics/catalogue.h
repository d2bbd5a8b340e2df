#pragma once

#include "core/api/service_container.h"
#include "menu/api/customization.h"

namespace Kolvane {

// All of assets/data/menu/cosmetics.toml, in its order.
CustomizationList LoadCosmetics();

// Its service also gives every profile the default cosmetics.
class CustomizationObjectListContainer final : public SystemContainer<ICustomizationObjectList> {
 public:
  CustomizationList completeCustomizationList = LoadCosmetics();

 private:
  Shared<ICustomizationObjectList> CreateNewSystem() override;
};

}  // namespace Kolvane
