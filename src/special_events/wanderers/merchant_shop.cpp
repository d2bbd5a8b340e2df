/*
 * Draws offers from the catalogue and sells them. The catalogue belongs to the container and is
 * copied for each draw or lookup, so filtering and shuffling leave it untouched. The merchant's
 * record refers to offers by ID: GenerateSavedRandomOffers makes such entries, and GetDaveOffers
 * turns them back into full offers. A sale changes the player's resources first and then marks the
 * entry.
 */
#include "special_events/wanderers/merchant_shop.h"

#include <algorithm>

#include "core/api/extension_methods.h"
#include "core/api/processors.h"
#include "platform/base/containers.h"
#include "special_events/ui/shop_menu.h"
#include "special_events/wanderers/merchant.h"

namespace Kolvane {
namespace {

bool IsAmong(const DaveOffer& offer, const std::vector<DaveOfferSaved>& carried) {
  return std::ranges::count(carried, offer.OfferID, &DaveOfferSaved::offerID) > 0;
}

void RemoveIneligibleOffers(std::vector<DaveOffer>& offers, const Hex_Info& location) {
  // Despite its name, this holds for the capital, cities and busy provinces.
  const bool noUpgrades = GetProcessor<IBuildEligibleChecker>().EligibleToBuild(location);
  std::erase_if(offers, [&](const DaveOffer& offer) {
    return !offer.Suits(location) || (noUpgrades && offer.OfferItem == ResourceEnum::Building_Upgrade);
  });
}

// An upgrade is for the building that he stands beside, so it goes with his next move.
DaveOfferSaved Carried(const DaveOffer& offer) {
  DaveOfferSaved saved{.offerID = offer.OfferID};
  // OnWandererMove drops an offer once its count reaches this maximum, so a single move is enough.
  if (offer.OfferItem == ResourceEnum::Building_Upgrade) saved.maximumLifetime = 1;
  return saved;
}

void MarkAsPurchased(const DaveOffer& offer) {
  const Ref<DaveWanderer> dave = TheMerchant();
  if (!dave) return;
  std::vector<DaveOfferSaved>& carried = dave->Data().savedDaveOffers;
  const auto saved = std::ranges::find(carried, offer.OfferID, &DaveOfferSaved::offerID);
  // The offer is marked, not removed, so while he carries it the draws for fresh offers still
  // leave it out.
  if (saved != carried.end()) saved->purchased = true;
}

class DaveStoreSystem final : public IDaveShop {
 public:
  explicit DaveStoreSystem(DaveStoreSystemContainer& container) : systemContainer_(container) {}

  void RedeemDaveOffer(const DaveOffer& offer, Hex_Info& currentLocation) override {
    // Tested before the charge, or the price would be gone when ApplyResourceChange skips a
    // building that does not fit. Whether the player can pay is for the caller to ask, through
    // IsAffordable.
    if (!offer.CanBeGrantedOn(currentLocation)) return;
    ApplyResourceChange(offer.Price, -offer.Cost, currentLocation, offer.RelativePrice);
    // Granted after the price is taken, so a relative gift of potatoes is a share of what remains.
    ApplyResourceChange(offer.OfferItem, offer.Amount, currentLocation, offer.RelativeOffer);
    MarkAsPurchased(offer);
  }

  std::vector<DaveOffer> GetDaveOffers(const std::vector<DaveOfferSaved>& offersSaved) const override {
    std::vector<DaveOffer> offers = systemContainer_.possibleOffers;
    std::erase_if(offers, [&](const DaveOffer& offer) { return !IsAmong(offer, offersSaved); });
    return offers;
  }

  std::vector<DaveOffer> GenerateRandomOffers(int numOffers, const Hex_Info& location,
                                              const std::vector<DaveOfferSaved>& excludeList) const override {
    std::vector<DaveOffer> offers = systemContainer_.possibleOffers;
    std::erase_if(offers, [&](const DaveOffer& offer) { return IsAmong(offer, excludeList); });
    RemoveIneligibleOffers(offers, location);
    Extension_Methods::Shuffle(offers);
    // The cut comes last, so no place is wasted on an unsuitable offer. Asking for 5 when 3 are
    // left gives 3, and a negative number gives none; without the upper bound, resize would add
    // blank offers.
    offers.resize(std::clamp(numOffers, 0, Count(offers)));
    return offers;
  }

  std::vector<DaveOfferSaved> GenerateSavedRandomOffers(int numOffers, const Hex_Info& location,
                                                        const std::vector<DaveOfferSaved>& excludeList) const override {
    std::vector<DaveOfferSaved> saved;
    for (const DaveOffer& offer : GenerateRandomOffers(numOffers, location, excludeList))
      saved.push_back(Carried(offer));
    return saved;
  }

  void EnableMenu() override { systemContainer_.daveMenu->EnableMenu(); }

 private:
  DaveStoreSystemContainer& systemContainer_;
};

}  // namespace

// The system keeps a reference to this container, which must outlive it.
Shared<IDaveShop> DaveStoreSystemContainer::CreateNewSystem() { return MakeShared<DaveStoreSystem>(*this); }

}  // namespace Kolvane
