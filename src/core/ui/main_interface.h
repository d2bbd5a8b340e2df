#pragma once

#include "core/api/hud.h"
#include "core/api/menu_manager.h"
#include "core/api/service_container.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

// Holds the frame of the game screen.
class MainUIConfigurationSystemContainer final : public SystemContainer<IMainUIConfigure> {
 public:
  void TurnBottomPanel(bool enable) { ReturnService().TurnBottomPanel(enable); }

  Ref<GameObject> MainUICanvas;
  // Shown behind a panel over the map...
  Ref<GameObject> greyBottomBar;
  Ref<GameObject> bottomBackground;
  // ...in place of the bottom bar and the buttons that float on the map.
  Ref<GameObject> bannerInfo;
  Ref<GameObject> timerInfo;
  Dictionary<HudSlot, Ref<GameObject>> slots;

 private:
  Shared<IMainUIConfigure> CreateNewSystem() override;
};

void BuildMainInterface(MainUIConfigurationSystemContainer& frame);

}  // namespace Kolvane
