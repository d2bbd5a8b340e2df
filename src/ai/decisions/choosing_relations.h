#pragma once

#include "core/api/checks.h"

namespace Kolvane {

// Once in a campaign, gives each of the six computer factions a rival, an ally and the ally's trait.
class CheckForChoosingRelations final : public SecondCheck {
 public:
  // It falls due so long after the campaign began.
  explicit CheckForChoosingRelations(int seconds);
  void DoCheck() override;

 private:
  int day_;
  int time_;
};

}  // namespace Kolvane
