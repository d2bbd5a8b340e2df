#pragma once

#include <vector>

#include "core/api/menu.h"
#include "special_events/wanderers/merchant_offer.h"

namespace Kolvane {

class Image;
class Text;
class Widget;

// `UpdateObject` also lays the cards out again.
class IDaveShopMenu : public IMenuManager, public IUpdateable<> {};

// The card of one offer.
class DaveUIShopComponent final : public Component {
 public:
  void SetUpUIComponent(const DaveOffer& offer, Hex_Info& hex, IDaveShopMenu& menu, bool purchased);
  void PurchaseOffer();

  Ref<Text> offerTitle, offerDescription, offerCallToAction, priceText;
  Ref<Image> picture;
  // One of these three shows.
  Ref<Widget> purchaseButton, purchasedNotification;
  Ref<Text> obstacleText;

  DaveOffer currentOffer;
  Ref<Hex_Info> currentHex;
  Ref<IDaveShopMenu> shopMenu;
};

// The merchant's shop. It holds the game, so he stays where he is.
class DaveMenu final : public Menu<IDaveShopMenu> {
 public:
  static DaveMenu& AddTo(GameObject& scene);

  Ref<GameObject> panel;
  std::vector<Ref<DaveUIShopComponent>> panelOffersInstantiated;
  Ref<Text> potatoesText, devText, happinessText, locationText;

 private:
  Shared<IDaveShopMenu> CreateManager() override;
};

}  // namespace Kolvane
