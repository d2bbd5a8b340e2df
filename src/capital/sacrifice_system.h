#pragma once

#include "capital/api/sacrifice.h"
#include "core/api/service_container.h"

namespace Kolvane {

class Animator;
class SacrificeMenu;

// How many times the base sacrifice a tier from 1 to 3 takes.
constexpr int SacrificeMultiplier(int tier) { return 1 << (tier - 1); }

// Puts the daily sacrifice into the scene.
class SacrificeSystemContainer final : public SystemContainer<ISacrifice> {
 public:
  Ref<SacrificeMenu> Sacrifice_Menu;
  Ref<Animator> CharacterPotato;  // the leader's figure

 private:
  Shared<ISacrifice> CreateNewSystem() override;
};

}  // namespace Kolvane
