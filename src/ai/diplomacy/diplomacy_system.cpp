/*
 * Builds the list of diplomacy actions and passes requests on to the one that matches. The list is
 * filled when the service starts; before that, no action is found or allowed.
 */
#include "ai/diplomacy/diplomacy_system.h"

#include "ai/diplomacy/actions.h"
#include "ai/diplomacy/loan.h"
#include "platform/base/log.h"

namespace Kolvane {

void DiplomacyOverallGeneric::InitializeService() {
  diplomaticActions_ = {MakeShared<PurchaseMapsDAction>(),     MakeShared<RequestLoanDAction>(),
                        MakeShared<SendGiftDAction>(),         MakeShared<NegotiateTruceDAction>(),
                        MakeShared<AdmitInferiorityDAction>(), MakeShared<InsultDAction>()};
  for (const Shared<IDiplomacyAction>& action : diplomaticActions_) {
    // Only actions that also implement ILoadable have saved state to pick up; the cast gives null
    // for the others.
    if (auto* loadable = dynamic_cast<ILoadable*>(action.Get())) loadable->Load(GetSystem<IGameSaver>().SavedClasses());
  }
}

bool DiplomacyOverallGeneric::ActionAllowed(DiplomacyActions action, Factions faction) {
  const IDiplomacyAction* found = Find(action);
  // An action missing from the list counts as not allowed, while DoAction logs it as an error.
  return found && found->ActionAvailable(faction);
}

void DiplomacyOverallGeneric::DoAction(DiplomacyActions action, Factions faction) {
  IDiplomacyAction* found = Find(action);
  if (!found) return Log::Error("No diplomacy action of type {0} was found.", action);
  found->DoActionEffect(faction);
}

// The pointer belongs to the list, so callers must not keep or delete it.
IDiplomacyAction* DiplomacyOverallGeneric::Find(DiplomacyActions action) const {
  for (const Shared<IDiplomacyAction>& candidate : diplomaticActions_) {
    if (candidate->Action() == action) return candidate.Get();
  }
  return nullptr;
}

}  // namespace Kolvane
