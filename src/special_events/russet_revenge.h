#pragma once

#include "special_events/api/special_event.h"

namespace Kolvane {

class RevengeRussets_Menu;

// The player subjugates the six computer factions day by day, and wins when all are at 100. It has no other end.
class RevengeRussetsSpecialEvent final : public SpecialEvent {
 public:
  // For each point of subjugation.
  static constexpr int SUBJUGATION_SACRIFICE_PERCENT_INCREASE = 2;
  static constexpr int SUBJUGATION_PRESTIGE_INCREASE = 1;
  static constexpr int SUBJUGATION_SALTINESS_INCREASE = 2;

  RevengeRussetsSpecialEvent(Ref<Button> button, Ref<RevengeRussets_Menu> menu)
      : SpecialEvent(button), revengeMenu(menu) {}

  static RevengeRussetData& revengeData();
  // Every 20 seconds; most draws bring nothing.
  static void RollIncident();

  void SpecialEventStart() override;
  void SpecialEventEndEffects() override;
  void SpecialEventLoad() override;
  void ButtonAction() override;

  Ref<RevengeRussets_Menu> revengeMenu;

 private:
  SpecialEventData& Record() const override { return revengeData(); }
  void StartChecks();
};

}  // namespace Kolvane
