#pragma once

#include <string>
#include <vector>

#include "core/api/service_container.h"
#include "special_events/api/wanderer_system.h"

namespace Kolvane {

// Dave, the merchant: he comes on day 8, and walks the player's land for the rest of the campaign.

struct DavePersonality : WandererPersonality {
  // From assets/data/wanderers/merchant.toml.
  static Shared<DavePersonality> Load();
  // His first greeting of all, and afterwards one of the others.
  std::string GetGreetingText() const;

  std::vector<std::string> greetings;  // "{DAVE_MEET_COUNT}" stands for the number of meetings so far
};

class DaveWanderer final : public WandererBaseComponent<DaveWandererData, DaveWanderer> {
 public:
  bool Interactable() const override;
};

class IDaveWandererSystem : public IWandererSystemBase<DaveWandererData, DaveWanderer> {
 public:
  // Talks to him, wherever he stands.
  virtual void DaveClick() = 0;
};

// Empty before he has come.
Ref<DaveWanderer> TheMerchant();

class DaveWandererSystemContainer final : public SystemContainer<IDaveWandererSystem> {
 public:
  void DaveClick() { ReturnService().DaveClick(); }

  Ref<GameObject> daveButton;  // hidden until he has come

 private:
  Shared<IDaveWandererSystem> CreateNewSystem() override;
};

}  // namespace Kolvane
