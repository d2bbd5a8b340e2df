/*
 * Creates the cloud key service and supplies the defaults it starts from.
 */
#pragma once

#include "core/api/service_container.h"
#include "online/api/cloud_keys.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

class CloudKeysControllerContainer final : public ControllerContainer<IControlCloudKeys> {
 public:
  // The service copies these when it is created, so later changes here do not reach it.
  Dictionary<std::string, std::string> defaultStuff = {{"dave_show_interval_key", "20"}};

 private:
  Shared<IControlCloudKeys> CreateNewController() override;
};

}  // namespace Kolvane
