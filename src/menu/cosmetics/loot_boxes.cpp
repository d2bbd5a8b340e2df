/*
 * Draws what each shovel digs up, grants it or turns it into gem dust, and starts the dig that
 * shows it. The next contents of each level wait in the profile: opening a box takes them, draws
 * their replacement at once, and then settles each item. PurchaseChest leads an accepted purchase
 * here by its level. InitializeService has to run first, because the draws pick from lists it
 * sorts by rarity.
 */
#include "menu/cosmetics/loot_boxes.h"

#include "core/api/menu_manager.h"
#include "menu/api/customization.h"
#include "menu/cosmetics/loot_box_display.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/services/analytics.h"

namespace Kolvane {
namespace {

using enum CustomizationItemRarity;

constexpr int COMMON_REPEAT_GEM_DUST_ADDITION = 25;
constexpr int RARE_REPEAT_GEM_DUST_ADDITION = 100;
constexpr int EPIC_REPEAT_GEM_DUST_ADDITION = 300;
constexpr int LEGENDARY_REPEAT_GEM_DUST_ADDITION = 600;
// Indexed with ToInt(itemRarity) when a repeat is paid, so the entries must stand in the order of
// the enum's values.
constexpr std::array kRepeatGemDust = {COMMON_REPEAT_GEM_DUST_ADDITION, RARE_REPEAT_GEM_DUST_ADDITION,
                                       EPIC_REPEAT_GEM_DUST_ADDITION, LEGENDARY_REPEAT_GEM_DUST_ADDITION};

// Indexed by box level. Level 2, the ultimate shovel, is the one kept in legendaryLootboxSave.
constexpr std::array kStoredContents = {&EncryptedData::commonLootboxSave, &EncryptedData::rareLootboxSave,
                                        &EncryptedData::legendaryLootboxSave};

int Draw(int sides) { return Random::Range(0, sides); }

// While a box is open this is on the menu stack, so that the back key leaves the dig and not the shop beneath it.
class LootBoxManager final : public ILootBoxSystem, public IMenuManager, public DependsOn<ICustomizationObjectList> {
 public:
  explicit LootBoxManager(LootBoxSystemContainer& container) : container_(container) {}

  void InitializeService() override {
    // Must come before the boxes are filled, since filling them draws from the sorted lists.
    SortLootBoxesIntoLists();
    SetPredeterminedLootboxes();
    // front() relies on the step above, which leaves at least one item in each stored box.
    Log::Info("common chest first item: {0}", Profile().commonLootboxSave->front().itemID);
  }

  void OpenLootBox(int level) override {
    Log::Info("A lootbox of level {0} was opened!", level);
    // A level outside 0 to 2 finds nothing, but the display still opens, with Common and no dust.
    const CustomizationList found =
        level >= 0 && level < Count(kStoredContents) ? TakeContents(level) : CustomizationList();
    int gemDust = 0;
    CustomizationItemRarity highest = Common;
    for (const Shared<CustomizationObject>& item : found) {
      // Asked item by item, after the earlier finds were added, so a second copy of a new item in
      // the same box counts as a repeat. Two owned Rares and an owned Common pay 100 + 100 + 25 =
      // 225.
      if (IsOwned(*item)) {
        gemDust += kRepeatGemDust.at(ToInt(item->itemRarity));
      } else {
        Profile().AddOwnedCustomizationItem(item->itemInformation);
      }
      // Repeats count towards the highest rarity too.
      highest = std::max(highest, item->itemRarity);
    }
    Profile().gemDust += gemDust;
    container_.spriteRendererHandler->OpenNewLootBox(level, highest, found, gemDust);
    MenuEnable();
    GetController<IMenuController>().IndicateOpenMenu(*this);
  }

  void EndLootBox() override {
    MenuDisable();
    GetController<IMenuController>().IndicateCloseMenu(*this);
  }

  void MenuEnable() override {
    for (const Ref<GameObject>& object : container_.objectsToDisableOnOpen) object->SetActive(false);
  }

  void MenuDisable() override {
    for (const Ref<GameObject>& object : container_.objectsToDisableOnOpen) object->SetActive(true);
    container_.spriteRendererHandler->EndLootBoxOpen();
  }

 private:
  void SortLootBoxesIntoLists() {
    for (const Shared<CustomizationObject>& item : GetSystem<ICustomizationObjectList>().CompleteCustomizationList()) {
      // Pick looks a rarity up with at(), so each rarity a box can roll needs at least one
      // available item here.
      if (item && item->availableForLootBox) sortedCustomizationObjects[item->itemRarity].push_back(item);
    }
  }

  void SetPredeterminedLootboxes() {
    for (int level = 0; level < Count(kStoredContents); ++level) {
      const auto& stored = Profile().*kStoredContents[level];
      // A box that already holds something is left alone, which keeps its contents across
      // restarts.
      if (!stored || stored->empty()) StoreNextContents(level);
    }
  }

  // Items that have left the catalogue since they were drawn are dropped. A box that this empties is drawn afresh.
  CustomizationList TakeContents(int level) {
    CustomizationList found;
    if (const auto& stored = Profile().*kStoredContents[level]) {
      for (const auto& [kind, id] : *stored) {
        if (auto item = GetSystem<ICustomizationObjectList>().GetCustomization(kind, id)) found.push_back(item);
      }
    }
    if (found.empty()) found = DrawContents(level);
    // Overwrites the stored list, so it may run only after the loop above has finished reading it.
    StoreNextContents(level);
    return found;
  }

  void StoreNextContents(int level) {
    auto& stored = (Profile().*kStoredContents[level]).emplace();
    for (const Shared<CustomizationObject>& item : DrawContents(level)) stored.push_back(item->itemInformation);
  }

  // The shop's odds in assets/data/menu/shovels.toml describe these three.
  CustomizationList DrawContents(int level) const {
    return level == 0 ? DrawCommonBox() : level == 1 ? DrawRareBox() : DrawLegendaryBox();
  }

  CustomizationList DrawCommonBox() const {
    // One item, unless Draw(4) gives 1; then a second roll of 1 makes it three and anything else
    // two. Rolls of 1 and 7 give two items.
    int count = 1;
    if (Draw(4) == 1) count = Draw(10) == 1 ? 3 : 2;
    CustomizationList items;
    while (Count(items) < count) items.push_back(Pick(Draw(100) >= 70 ? Rare : Common));
    return items;
  }

  CustomizationList DrawRareBox() const {
    const auto extra = [this] {
      // 0 is Epic, 1 to 58 Rare, and 59 upwards Common.
      const int roll = Draw(100);
      return Pick(roll == 0 ? Epic : roll <= 58 ? Rare : Common);
    };
    // The first item is at least Rare: rolls below 80 give Rare, the others Epic. One extra
    // follows for certain and a second by chance, so the box holds two or three.
    CustomizationList items = {Pick(Draw(100) < 80 ? Rare : Epic)};
    items.push_back(extra());
    if (Draw(4) == 1) items.push_back(extra());
    return items;
  }

  CustomizationList DrawLegendaryBox() const {
    // Only this first item can be Legendary, on a roll of 0 to 2. The two that follow are Epic on
    // 0, Common on 1 or 2, and Rare from 3 up.
    CustomizationList items = {Pick(Draw(10) < 3 ? Legendary : Epic)};
    while (Count(items) < 3) {
      const int roll = Draw(10);
      items.push_back(Pick(roll == 0 ? Epic : roll <= 2 ? Common : Rare));
    }
    return items;
  }

  Shared<CustomizationObject> Pick(CustomizationItemRarity rarity) const {
    // Nothing leaves the list when picked, so one box can hold the same item twice.
    return Random::Pick(sortedCustomizationObjects.at(rarity));
  }

  LootBoxSystemContainer& container_;
  Dictionary<CustomizationItemRarity, CustomizationList> sortedCustomizationObjects;
};

}  // namespace

Shared<ILootBoxSystem> LootBoxSystemContainer::CreateNewSystem() { return MakeShared<LootBoxManager>(*this); }

void PurchaseChest::PurchaseAccepted() {
  constexpr std::array kEvents = {"Common Shovel Purchased", "Rare Shovel Purchased", "Ultimate Shovel Purchased"};
  GetSystem<ILootBoxSystem>().OpenLootBox(level());
  Analytics::Send(kEvents.at(level()));
}

void PurchaseChest::PurchaseDenied() {
  constexpr std::array kDenials = {"The purchase for a common chest was denied.",
                                   "The purchase for a rare chest was denied.",
                                   "The purchase for an ultimate chest was denied."};
  Log::Info(kDenials.at(level()));
}

}  // namespace Kolvane
