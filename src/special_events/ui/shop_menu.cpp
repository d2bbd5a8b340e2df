/*
 * Fills the merchant's shop and carries out purchases. AddTo builds a fixed number of cards, and
 * WireCard ties the named parts of each to its component. Opening the menu or buying something
 * runs UpdateObject, which reads the player's means afresh and hands each card its offer, the
 * merchant's tile and whether the offer was already bought. The card then chooses between a
 * button, an obstacle and a purchased mark. Since a purchase ends in UpdateObject, one sale can
 * change what the other cards allow.
 */
#include "special_events/ui/shop_menu.h"

#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/menu_cover.h"
#include "map/api/hex_info.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "special_events/wanderers/merchant.h"
#include "special_events/wanderers/merchant_shop.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// A relative cost is a fraction of the resource: 0.25 reads "-25%" and 0.125 reads "-12.5%". An
// absolute cost is printed as it stands.
std::string PriceText(const DaveOffer& offer) {
  const std::string resource = Replace(EnumName(offer.Price), "_", " ");
  return offer.RelativePrice ? Format("-{0:0.#}% {1}", offer.Cost * 100, resource)
                             : Format("-{0} {1}", offer.Cost, resource);
}

// Empty when it can be bought.
std::string Obstacle(const DaveOffer& offer, const Hex_Info& location) {
  // The order decides which reason the player reads when several hold: an unsuitable tile comes
  // before an attack, and an attack before the price.
  if (!offer.Suits(location))
    return offer.OfferItem == ResourceEnum::New_Building ? "No room for it here" : "Nothing to upgrade here";
  if (!offer.CanBeGrantedOn(location)) return "Not during an attack";
  return offer.IsAffordable() ? "" : "Not enough potatoes";
}

class DaveMenuManagement final : public IDaveShopMenu {
 public:
  explicit DaveMenuManagement(DaveMenu& menu) : menu_(menu) {}

  void MenuEnable() override {
    // Filled before the cover opens, so that the page does not come up with the offers of an
    // earlier visit.
    UpdateObject();
    cover_.Open(menu_.panel);
  }

  void MenuDisable() override { cover_.Close(); }

  void UpdateObject() override {
    menu_.potatoesText->SetText(ToText(DataReference::PlayerPotatoCount()));
    menu_.devText->SetText(DevelopmentText(GetData<BuildingData>().FreeDevelopmentLeft()));
    menu_.happinessText->SetText(ToText(DataReference::Happiness()));
    // The merchant must be present whenever the shop is refreshed, as the offers and the tile are
    // both read from him.
    SetUpOffers(*TheMerchant());
  }

 private:
  void SetUpOffers(const DaveWanderer& dave) {
    Hex_Info& location = *dave.CurrentLocation;
    menu_.locationText->SetText(Format("Dave's cart stands in {0}{1}. Buildings go up right there.",
                                       location.provinceName(),
                                       location.IsPlayers() ? "" : ", <color=red>which is not ours</color>"));
    const std::vector<DaveOffer> offers = GetSystem<IDaveShop>().GetDaveOffers(dave.Data().savedDaveOffers);
    // Runs over the cards and not the offers. With five cards and three offers, the last two cards
    // are switched off, and offers[i] is read only where it exists.
    for (std::size_t i = 0; i < menu_.panelOffersInstantiated.size(); ++i) {
      DaveUIShopComponent& card = *menu_.panelOffersInstantiated[i];
      card.object().SetActive(i < offers.size());
      if (i < offers.size())
        card.SetUpUIComponent(offers[i], location, *this, dave.Data().EventPurchased(offers[i].OfferID));
    }
  }

  DaveMenu& menu_;
  FullScreenCover cover_;
};

// The names must match those given in OfferCard. The button has to be found now, because
// SetUpUIComponent later renames its object after the offer.
void WireCard(DaveUIShopComponent& card) {
  Widget& whole = *card.object().GetComponent<Widget>();
  card.picture = Node::Part<Image>(whole, "Offer Picture");
  card.offerTitle = Node::Part<Text>(whole, "Offer Title");
  card.offerDescription = Node::Part<Text>(whole, "Offer Body");
  card.priceText = Node::Part<Text>(whole, "Price");
  card.obstacleText = Node::Part<Text>(whole, "Obstacle");
  card.purchasedNotification = Node::Part(whole, "Purchased");
  Button& button = Node::Part<Button>(whole, "Purchase");
  card.purchaseButton = button;
  card.offerCallToAction = button.object().GetComponentInChildren<Text>();
  // Connected once per card: a tap buys whatever offer the card holds at that moment, so new
  // offers need no new wiring.
  button.onClick.Connect(card, [&card] { card.PurchaseOffer(); });
}

Node OfferCard() {
  return ListRow(Icon("", 130).Name("Offer Picture"),
                 Column(Heading().Name("Offer Title").Left(), Caption().Name("Offer Body").Left()).Gap(6).Grow(),
                 Column(Caption().Name("Price").Heavy().Tint(Palette::kLoss),
                        GoldButton("Buy").Name("Purchase").FontSize(36).Lines(1),
                        Column(Icon("icons/check", 64), Caption("Purchased").Heavy().Tint(Palette::kGain))
                            .Name("Purchased")
                            .Gap(0)
                            .Align(Alignment::Center),
                        Caption().Name("Obstacle"))
                     .Gap(8)
                     .Width(270))
      .Name("Offer")
      .MinHeight(240)
      .With<DaveUIShopComponent>(WireCard);
}

}  // namespace

void DaveUIShopComponent::SetUpUIComponent(const DaveOffer& offer, Hex_Info& hex, IDaveShopMenu& menu, bool purchased) {
  // The offer is kept by value, since the list that it comes from ends with SetUpOffers.
  currentOffer = offer;
  currentHex = hex;
  shopMenu = menu;
  offerTitle->SetText(offer.Title);
  offerDescription->SetText(offer.Body);
  offerCallToAction->SetText(offer.ButtonText);
  purchaseButton->object().SetName("Buy " + offer.Title);
  priceText->SetText(PriceText(offer));
  picture->SetPicture(offer.UIRepresentation);
  // A bought offer gets no obstacle, even if the player could not afford it again, so the
  // purchased mark stands alone.
  const std::string obstacle = purchased ? "" : Obstacle(offer, hex);
  obstacleText->SetText(obstacle);
  purchaseButton->SetVisible(!purchased && obstacle.empty());
  purchasedNotification->SetVisible(purchased);
}

void DaveUIShopComponent::PurchaseOffer() {
  GetSystem<IDaveShop>().RedeemDaveOffer(currentOffer, *currentHex);
  Sounds().PlayDingSound();
  shopMenu->UpdateObject();
}

DaveMenu& DaveMenu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<DaveMenu>(scene);
  // One design is repeated for each card, and each adds itself to the list as it is built.
  // SetUpOffers pairs offers with cards by their place in that list.
  const std::vector<Node> cards(kOffersCarried, OfferCard().Into(menu.panelOffersInstantiated));
  Page("Dave's Wares",
       EvenRow(StatPill("icons/potato").Into(menu.potatoesText), StatPill("icons/development").Into(menu.devText),
               StatPill("icons/happiness_3").Into(menu.happinessText)),
       Row(Icon("portraits/dave", 130), Caption().Left().Grow().Into(menu.locationText)), Scroll(cards))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IDaveShopMenu> DaveMenu::CreateManager() { return MakeShared<DaveMenuManagement>(*this); }

}  // namespace Kolvane
