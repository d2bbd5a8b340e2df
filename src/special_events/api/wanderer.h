#pragma once

#include <string>

namespace Kolvane {

class WandererCallbacks;

// Who a wanderer is in its dialogues.
struct WandererPersonality {
  virtual ~WandererPersonality() = default;

  std::string wandererName;
  std::string initialGreeting;
};

// The character standing on a province, as the map sees it.
class IWanderer {
 public:
  virtual ~IWanderer() = default;
  // Whether the province's ring offers to talk to it.
  virtual bool Interactable() const = 0;
  // Null when it has none.
  virtual WandererCallbacks* Callbacks() const = 0;
  virtual void PlayerClicked() = 0;
};

}  // namespace Kolvane
