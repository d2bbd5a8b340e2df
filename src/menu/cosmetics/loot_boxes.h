#pragma once

#include <vector>

#include "core/api/service_container.h"
#include "menu/economy/purchase.h"

namespace Kolvane {

class LootBoxSpriteRendererHandler;

// The player knows the boxes as shovels: common (level 0), rare (1) and ultimate (2). What the next one of each level
// holds is drawn beforehand and kept in the profile, so that reloading cannot change it.
class ILootBoxSystem : public ISystemService {
 public:
  // Gives the new items, pays gem dust for the others, and shows them.
  virtual void OpenLootBox(int level) = 0;
  virtual void EndLootBox() = 0;
};

class LootBoxSystemContainer final : public SystemContainer<ILootBoxSystem> {
 public:
  void EndLootBox() { ReturnService().EndLootBox(); }

  Ref<LootBoxSpriteRendererHandler> spriteRendererHandler;
  std::vector<Ref<GameObject>> objectsToDisableOnOpen;

 private:
  Shared<ILootBoxSystem> CreateNewSystem() override;
};

class PurchaseChest : public PurchaseObject {
 public:
  void PurchaseAccepted() override;
  void PurchaseDenied() override;

 private:
  virtual int level() const = 0;
};

// clang-format off
class PurchaseCommonChest final : public PurchaseChest { int level() const override { return 0; } };
class PurchaseRareChest final : public PurchaseChest { int level() const override { return 1; } };
class PurchaseUltimateChest final : public PurchaseChest { int level() const override { return 2; } };
// clang-format on

}  // namespace Kolvane
