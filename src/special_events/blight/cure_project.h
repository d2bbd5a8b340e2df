#pragma once

#include "special_events/api/special_event.h"

namespace Kolvane {

class BlightCure_Menu;

// All the factions donate research to one project, until together they have found the cure for the blight.
class BlightCureSpecialEvent final : public SpecialEvent {
 public:
  static constexpr int kPointsNeeded = 750;

  BlightCureSpecialEvent(Ref<Button> button, Ref<BlightCure_Menu> menu) : SpecialEvent(button), cureMenu(menu) {}

  static BlightCureEventData& eventData();
  // Every 20 seconds; now and then a faction's researchers get somewhere.
  static void RollIncident();

  void SpecialEventStart() override;
  void SpecialEventEndEffects() override;
  void SpecialEventLoad() override;
  void ButtonAction() override;

  Ref<BlightCure_Menu> cureMenu;

 private:
  SpecialEventData& Record() const override { return eventData(); }
  void StartChecks();
};

}  // namespace Kolvane
