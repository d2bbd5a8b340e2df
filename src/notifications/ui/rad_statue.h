#pragma once

namespace Kolvane {

class GameObject;

// A statue on the game screen that stays invisible unless a very rare event digs it up. That is not saved.
void BuildRadStatue(GameObject& scene);
void UncoverRadStatue();

}  // namespace Kolvane
