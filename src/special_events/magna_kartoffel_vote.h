/*
 * Declares a special event whose saved state lives outside the object. MagnaData() gives out one
 * record, and Record() passes that same record to the SpecialEvent base, so the base and this
 * class work on the same data. The button goes to the base, while the menu reference stays here.
 */
#pragma once

#include "special_events/api/special_event.h"

namespace Kolvane {

class MagnaKartoffel_Menu;

// The factions split into two camps over a charter, and gather points by beating each other.
class MagnaKartoffelSpecialEvent final : public SpecialEvent {
 public:
  static constexpr int ATTACK_DESIRE_ADDITION_ON_START = 125;
  static constexpr int AI_POTATO_WIN_COUNT = 3000;
  static constexpr double AI_APHP_MODIFIER_PERCENT_GAIN_ON_WIN = 0.2;
  static constexpr int CON_MAGNA_WIN_ATTACK_DESIRE_ADDITION = 50;
  static constexpr int PRO_MAGNA_WIN_ATTACK_DESIRE_REDUCTION = 25;
  static constexpr int MAGNA_WIN_ATTACK_REQUIREMENT_INCREASE = 25;
  static constexpr int MAGNA_LOSS_ATTACK_REQUIREMENT_REDUCTION = 25;
  static constexpr int kDecisivePoints = 1000;

  MagnaKartoffelSpecialEvent(Ref<Button> button, Ref<MagnaKartoffel_Menu> menu)
      : SpecialEvent(button), MagnaMenu(menu) {}

  static MagnaEventData& MagnaData();

  void SpecialEventStart() override;
  void SpecialEventEndEffects() override;
  void SpecialEventLoad() override;
  void ButtonAction() override;

  Ref<MagnaKartoffel_Menu> MagnaMenu;

 private:
  // MagnaEventData derives from SpecialEventData, so the base reaches just the part common to
  // special events.
  SpecialEventData& Record() const override { return MagnaData(); }
  void Run();
};

}  // namespace Kolvane
