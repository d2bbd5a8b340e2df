#pragma once

namespace Kolvane {

// A statue on the game screen that stays invisible unless a very rare event digs it up. That is not saved.
void BuildRadStatue();
void UncoverRadStatue();

}  // namespace Kolvane
