#pragma once

#include "core/api/service_container.h"
#include "menu/settings/settings_menu.h"

namespace Kolvane {

class SettingsContainer final : public SystemContainer<ISettingsHelper> {
 public:
  Ref<Settings_Menu> menu;

 private:
  Shared<ISettingsHelper> CreateNewSystem() override;
};

// Sets the three volumes to what the sliders last stored.
void RestoreVolumes();

}  // namespace Kolvane
