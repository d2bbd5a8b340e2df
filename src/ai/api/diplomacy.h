#pragma once

#include "core/api/service.h"
#include "factions/api/factions.h"
#include "platform/base/enums.h"

namespace Kolvane {

KOLVANE_ENUM(DiplomacyActions, SendGift, RequestLoan, PurchaseMaps, Insult, NegotiateTruce, BribeToAttack,
             AdmitInferiority);

// What the player can do to, or ask of, a computer faction.
class IDiplomacySystem : public ISystemService {
 public:
  virtual bool ActionAllowed(DiplomacyActions action, Factions faction) = 0;
  virtual void DoAction(DiplomacyActions action, Factions faction) = 0;
};

// Over the factions menu.
void OpenDiplomacyMenu(Factions faction);

}  // namespace Kolvane
