#pragma once

#include "special_events/api/special_event.h"

namespace Kolvane {

class VolcanoEvent_Menu;

// Nine days in which every faction gathers points, by sacrifice, by attacks and by holding the volcano.
class VolcanoSpecialEvent final : public SpecialEvent {
 public:
  static constexpr int kSeconds = 540;
  static constexpr int kPotatoSacrifice = 1000;
  static constexpr int kPotatoSacrificePoints = 10;
  static constexpr int kDevelopmentSacrificePoints = 5;

  VolcanoSpecialEvent(Ref<Button> button, Ref<VolcanoEvent_Menu> menu) : SpecialEvent(button), VolcanoMenu(menu) {}

  static VolcanoEventData& VolcanoData();
  // The player's two sacrifices. Each does nothing when it cannot be paid.
  static bool CanSacrificePotatoes();
  static bool CanSacrificeDevelopment();
  static void SacrificePotatoes();
  static void SacrificeDevelopment();

  void SpecialEventStart() override;
  void SpecialEventEndEffects() override;
  void SpecialEventLoad() override;
  void ButtonAction() override;

  Ref<VolcanoEvent_Menu> VolcanoMenu;

 private:
  SpecialEventData& Record() const override { return VolcanoData(); }
  void Run();
};

}  // namespace Kolvane
