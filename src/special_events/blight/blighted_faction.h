#pragma once

#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"
#include "special_events/api/blight.h"
#include "special_events/api/special_event.h"

namespace Kolvane {

class BlightedFaction_Menu;

// The presence of the Blighted faction. It has no rules of its own, and nothing ends it.
class BlightedFactionSpecialEvent final : public SpecialEvent {
 public:
  BlightedFactionSpecialEvent(Ref<Button> button, Ref<BlightedFaction_Menu> menu)
      : SpecialEvent(button), BlightMenu(menu) {}

  void SpecialEventEndEffects() override;
  void SpecialEventLoad() override;
  void ButtonAction() override;

  Ref<BlightedFaction_Menu> BlightMenu;

 private:
  SpecialEventData& Record() const override;
};

// Watches the blight each day, and raises the Blighted faction once it has taken hold.
class BlightedFactionCreationSystem final : public IBlightedFactionSystem,
                                            public DependsOn<IGameSaver, IDayPassSystem> {
 public:
  void InitializeService() override;
  // A second call throws, and changes nothing.
  void CreateBlight() override;
};

class BlightedFactionSystemContainer final
    : public SystemContainer<IBlightedFactionSystem, BlightedFactionCreationSystem> {};

}  // namespace Kolvane
