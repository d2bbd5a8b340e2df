#pragma once

#include <string>

#include "platform/base/enums.h"
#include "special_events/wanderers/wanderer_callbacks.h"

namespace Kolvane {

// What a doctor does to the provinces that he passes, and the deals that he offers.
KOLVANE_ENUM(DoctorCharacter, Generic, Idealist, Idiot, Pragmatic, Sinister);

Shared<WandererCallbacks> CallbacksOf(DoctorCharacter character);

// Opens a dialogue of the visiting doctor, which the player may leave.
void DoctorSays(const WandererVisit& visit, std::string message, const WandererReplies& replies = {});

}  // namespace Kolvane
