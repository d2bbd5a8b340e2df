/*
 * Works a province's ring and the spy menu by direct calls, without a Driver. SendSpy builds on
 * PressOnRing, as the ring's button has to open the menu before a mission can be chosen.
 */
#include "playtest/steady_means.h"

#include "ai/api/intatergence_data.h"
#include "ai/ui/spy_menu.h"
#include "capital/api/sacrifice.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/api/ring_menus.h"
#include "map/api/tapping.h"
#include "map/ui/radial_menu.h"
#include "platform/base/numbers.h"
#include "platform/ui/button.h"

namespace Kolvane {

bool PressOnRing(Hex_Info& province, RingButton button) {
  ITapSystem& taps = GetSystem<ITapSystem>();
  taps.TurnOffInfoMenu();
  taps.TapTarget(province.object());
  // A copy, so that the loop does not depend on the province's list staying unchanged.
  for (const Ref<IDingler>& popUp : std::vector(province.dinglerObjectList)) {
    const auto ring = popUp.As<RadialInfoComponent>();
    if (!ring) continue;
    // The order has to match RingButton, whose value is the index: Spy is 2.
    Button& wanted = *std::array{ring->attackButton, ring->buildButton, ring->spyButton}.at(ToInt(button));
    if (!wanted.visible()) break;
    wanted.Click();
    return true;
  }
  taps.TurnOffInfoMenu();
  return false;
}

bool SendSpy(int mission, Hex_Info& province) {
  if (GetData<IntatergenceData>().spyTatoCount <= 0 || province.construction()) return false;
  IntatergenceMenu& menu = *RingMenus::OfScene().spyMenu.As<IntatergenceMenu>();
  if (!PressOnRing(province, RingButton::Spy) || !menu.IsOpen()) return false;
  if (!menu.missionButtons.at(mission)->visible()) {
    // The menu is open by now, so a refusal has to close it.
    menu.DisableMenu();
    return false;
  }
  menu.ViewMission(mission);
  menu.StartLocalSelectedMission();
  return true;
}

// With 100 potatoes and a sacrifice of 20 this gives 40; with 50 it gives -10, so callers must
// expect negative numbers.
int SparePotatoes() { return DataReference::PlayerPotatoCount() - 3 * GetSystem<ISacrifice>().PotatoSacrifice(); }

}  // namespace Kolvane
