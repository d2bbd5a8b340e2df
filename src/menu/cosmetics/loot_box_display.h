#pragma once

#include <array>
#include <string>
#include <vector>

#include "menu/api/customization.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Animator;
class Image;
class ItemSetupComponent;
class LootBoxSystemContainer;
class Text;

// The shovel and the three tiles of an opening.
class LootBoxUIHandler final : public Component {
 public:
  static constexpr std::array shovelImages = {"props/shovel_0", "props/shovel_1", "props/shovel_2"};

  void SetUpUI(const CustomizationList& objectList, int shovelLevel);
  // Also the tiles' pictures.
  void DestroyInstantiatedParticles();

  std::vector<Ref<ItemSetupComponent>> lootBoxItemDisplay;
  Ref<Image> shovelObject;
  Ref<Animator> UIAnimator;
  Ref<GameObject> leaveLootBoxButtons;
  Ref<Text> gemDust;
  Ref<GameObject> gemDustRow;
  std::vector<Ref<GameObject>> instantiatedParticles;
};

// The scene of an opening: a shovel digs, the mound bursts, and the finds rise out of it.
class LootBoxSpriteRendererHandler final : public Component {
 public:
  void OpenNewLootBox(int lootBoxType, CustomizationItemRarity highestRarity, const CustomizationList& foundObjects,
                      int gemDust);
  // The animation calls this at the burst.
  void OpenVisuals();
  void EndLootBoxOpen();
  Ref<GameObject>& BurstOf(CustomizationItemRarity best);

  Ref<GameObject> commonParticles, rareParticles, epicParticles, legendaryParticles;
  Ref<LootBoxUIHandler> UIHandler;
  int localGemDustCount = 0;
  CustomizationItemRarity rarity = CustomizationItemRarity::Common;
};

LootBoxSpriteRendererHandler& InstallLootBoxDisplay(GameObject& scene, LootBoxSystemContainer& boxes);

}  // namespace Kolvane
