#pragma once

namespace Kolvane {

struct Policy;

// The player has adopted this policy. In a few seconds its faction may approve, or one of that faction's enemies
// complain.
void MaybeReplyTo(const Policy& policy);

}  // namespace Kolvane
