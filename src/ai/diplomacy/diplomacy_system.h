#pragma once

#include <vector>

#include "ai/diplomacy/diplomacy_action.h"
#include "capital/api/sacrifice.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/service_container.h"

namespace Kolvane {

// It starts after the sacrifice, so that the ally asks for a loan only when the day's potatoes have been taken: a
// repayment offered before that could cost the campaign.
class DiplomacyOverallGeneric final : public IDiplomacySystem,
                                      public DependsOn<IGameSaver, IDayPassSystem, ISacrifice> {
 public:
  void InitializeService() override;
  bool ActionAllowed(DiplomacyActions action, Factions faction) override;
  void DoAction(DiplomacyActions action, Factions faction) override;

 private:
  IDiplomacyAction* Find(DiplomacyActions action) const;

  std::vector<Shared<IDiplomacyAction>> diplomaticActions_;
};

class DiplomaticActionContainer final : public SystemContainer<IDiplomacySystem, DiplomacyOverallGeneric> {};

}  // namespace Kolvane
