#pragma once

#include <vector>

#include "core/api/service_container.h"
#include "special_events/api/wanderer_data.h"
#include "special_events/wanderers/merchant_offer.h"

namespace Kolvane {

class DaveMenu;

inline constexpr int kOffersCarried = 5;

// The merchant's trade: which offers he may carry, and what buying one does.
class IDaveShop : public ISystemService {
 public:
  // Charges the price, grants the item and marks the offer as bought. Does nothing when the item cannot be granted
  // there.
  virtual void RedeemDaveOffer(const DaveOffer& offer, Hex_Info& currentLocation) = 0;
  // In the catalogue's order. An ID that it no longer has is left out.
  virtual std::vector<DaveOffer> GetDaveOffers(const std::vector<DaveOfferSaved>& offersSaved) const = 0;
  // Fewer when too few suit the province.
  virtual std::vector<DaveOffer> GenerateRandomOffers(int numOffers, const Hex_Info& location,
                                                      const std::vector<DaveOfferSaved>& excludeList) const = 0;
  virtual std::vector<DaveOfferSaved> GenerateSavedRandomOffers(
      int numOffers, const Hex_Info& location, const std::vector<DaveOfferSaved>& excludeList) const = 0;
  virtual void EnableMenu() = 0;
};

class DaveStoreSystemContainer final : public SystemContainer<IDaveShop> {
 public:
  std::vector<DaveOffer> possibleOffers;
  Ref<DaveMenu> daveMenu;

 private:
  Shared<IDaveShop> CreateNewSystem() override;
};

}  // namespace Kolvane
