#pragma once

#include "construction/api/building_types.h"
#include "platform/scene/game_object.h"

// What the build menu and the upgrade menu share.

namespace Kolvane {

class Hex_Info;
class Image;
class Node;
class Text;

// What a menu's confirm button would start.
enum class Order { Build, Chop, RemoveBlight, Exploit };

// The province that a menu was opened on. The clock runs meanwhile, so much can happen to it.
class OrderTarget {
 public:
  void TakeTappedProvince();
  Hex_Info& operator*() const { return *province_; }
  Hex_Info* operator->() const { return &*province_; }

  bool OffersChopping() const;
  bool OffersBlightRemoval() const;
  // True, with the refusal sound, unless it is still the player's, at peace, idle, and holds the same building.
  bool Refuses() const;
  // `type` counts only for Order::Build.
  void Start(Order order, int type) const;

 private:
  Ref<Hex_Info> province_;
  int building_ = kNoBuilding;
};

// The widgets that say what an order does and takes.
struct OrderDetails {
  // Cost, time and builders, on a dark ground.
  Node Figures();
  // The pictures of the orders that build nothing, for a stack.
  Node SidePictures();

  // Shows the picture of a side order, or none of them.
  void ShowPictureOf(Order order) const;
  void ShowNoCost(std::string time) const;
  // These two turn their text red, and answer false, when the player falls short.
  bool ShowCost(float cost) const;
  bool ShowBuilders(std::string_view pattern) const;
  void ShowBuildTime(int type, const Hex_Info& province) const;
  void DescribeChopping() const;
  void DescribeBlightRemoval() const;
  // One of the two above again, when it is the order: what it takes changes while the menu is open.
  void DescribeClearingAgain(Order order) const;

  Ref<Text> descriptionText, devCostText, buildTimeText, builderAmountText;
  Ref<Image> chopImage, removeBlightImage, exploitDevelopmentImage;
  Ref<GameObject> confirmButton;
};

struct FamilyTexts {
  const char* buttonLabel;
  const char* name;
  const char* guidePage;
  const char* description;
  const char* upgradeDescription = description;
};

const FamilyTexts& TextsOf(BuildingFamily family);

inline constexpr const char* kNoTime = "--:--";
inline constexpr const char* kChopIcon = "icons/chop";
inline constexpr const char* kBlightIcon = "icons/quarantine";
inline constexpr const char* kExploitIcon = "icons/exploit";

}  // namespace Kolvane
