/*
 * Reads the merchant's catalogue and carries out what an offer gives or takes. The readers check
 * each row, so that a trade can rely on a cost above 0 and on a building type within range.
 * ApplyResourceChange serves both sides of a trade, with the price coming in as a negative amount.
 * Fits is the shared rule for buildings: it decides whether an offer suits a province, and guards
 * the change itself.
 */
#include "special_events/wanderers/merchant_offer.h"

#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "construction/api/construction.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/policy_data.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

using enum ResourceEnum;

// As a price these would be given, not taken.
constexpr std::array kOnlyEverGiven = {FreeBuilders, FreeSpies, Life, Building_Upgrade, New_Building};

bool IsBuilding(ResourceEnum item) { return item == Building_Upgrade || item == New_Building; }

bool Fits(ResourceEnum item, const Hex_Info& location) {
  if (!IsBuilding(item)) return true;
  if (location.construction()) return false;
  const int building = location.building();
  return item == New_Building ? building == kNoBuilding : building != kNoBuilding && !IsFullyUpgraded(building);
}

void StartGiftBuilding(Hex_Info& location, int type) {
  GiveBuilding(location, type, GetData<BuildingData>().BuildTime(type));
}

void ReadItem(const DataValue& item, DaveOffer& offer) {
  item.AllowOnly({"resource", "amount", "relative"});
  offer.OfferItem = item["resource"].Enum<ResourceEnum>();
  // For New_Building the amount is the type to build, not a quantity, hence the range test below.
  // Building_Upgrade, FreeBuilders, FreeSpies and Life ignore it and give one step or one piece.
  offer.Amount = item["amount"].Double(1);
  offer.RelativeOffer = item["relative"].Bool(false);
  if (offer.OfferItem == New_Building && (offer.Amount < 1 || offer.Amount > kBuildingTypes))
    item.Fail("there is no building of this type");
}

void ReadPrice(const DataValue& price, DaveOffer& offer) {
  price.AllowOnly({"resource", "amount", "relative"});
  offer.Price = price["resource"].Enum(Potatoes);
  offer.Cost = price["amount"].Double();
  offer.RelativePrice = price["relative"].Bool(false);
  if (Contains(kOnlyEverGiven, offer.Price)) price.Fail("this resource cannot be paid");
  // The cost is negated when it is charged, so a negative one would pay the player.
  if (offer.Cost <= 0) price.Fail("the amount must be above 0");
  // A relative price is a share of what the player has, and below 1 it leaves something over.
  // IsAffordable therefore accepts it without looking at the stock.
  if (offer.RelativePrice && offer.Cost >= 1) price.Fail("a relative price must be below 1");
}

}  // namespace

// A fixed price must be below the stock, not equal to it: with 100 potatoes, a price of 100 is too
// high and one of 99 is not.
bool DaveOffer::IsAffordable() const { return Price != Potatoes || RelativePrice || Cost < PlayerPotatoCount(); }

bool DaveOffer::Suits(const Hex_Info& location) const { return Fits(OfferItem, location); }

bool DaveOffer::CanBeGrantedOn(const Hex_Info& location) const {
  return Suits(location) && !(IsBuilding(OfferItem) && location.beingAttacked());
}

std::vector<DaveOffer> ReadDaveOffers(const DataValue& document) {
  std::vector<DaveOffer> offers;
  for (const DataValue& row : document["offer"].Items()) {
    row.AllowOnly({"id", "item", "price", "title", "body", "button", "picture"});
    DaveOffer offer{.OfferID = row["id"].Text(),
                    .Title = row["title"].Text(),
                    .Body = row["body"].Text(),
                    .ButtonText = row["button"].Text(),
                    .UIRepresentation = row["picture"].Text("")};
    // Carried offers are saved and looked up by ID alone, so two rows with the same ID could not
    // be told apart.
    if (std::ranges::count(offers, offer.OfferID, &DaveOffer::OfferID) > 0) row["id"].Fail("another offer has this id");
    ReadItem(row["item"], offer);
    ReadPrice(row["price"], offer);
    offers.push_back(std::move(offer));
  }
  return offers;
}

std::vector<DaveOffer> LoadDaveOffers() { return ReadDaveOffers(LoadToml("data/wanderers/offers.toml")); }

void ApplyResourceChange(ResourceEnum resource, double amount, Hex_Info& location, bool relative) {
  // A building that does not fit is skipped without any report to the caller. RedeemDaveOffer
  // therefore has to test the province before it charges the price.
  if (!Fits(resource, location)) return;
  const int whole = ToInt(amount);
  switch (resource) {
    case Potatoes:
      // The share is worked out before rounding, as a rounded amount would lose its fraction. With
      // 200 potatoes, an amount of -0.25 takes 50.
      return AddPlayerPotatoes(relative ? ToInt(PlayerPotatoCount() * amount) : whole);
    case Development_Cap:
      return AddDevelopmentCap(static_cast<float>(whole));
    case Military_Research_Points:
      return AddResearchPoints(ResearchTree::Military, whole);
    case Stability_Research_Points:
      return AddResearchPoints(ResearchTree::Stability, whole);
    case Intatergence_Research_Points:
      return AddResearchPoints(ResearchTree::Intatergence, whole);
    case Random_Research_Points:
      return AddResearchPoints(ResearchTree{Random::Range(0, 3)}, whole);
    case Happiness:
      return AddHappiness(whole);
    case Force_Limit:
      if (!relative) return AddForceLimit(whole);
      // A relative amount goes into the percentage bonus unrounded, while a plain one changes the
      // limit by a whole number.
      GetData<MilitaryData>().forceLimitPercentBonus += amount;
      return;
    case Rivalry_Points:
      return AddRivalry(whole);
    case Alignment_Points:
      return AddAlignment(whole);
    case FreeBuilders:
      return GetData<BuildingData>().AddExtraBuilder();
    case FreeSpies:
      return GetData<IntatergenceData>().AddExtraSpy();
    case Building_Upgrade:
      // The next level of a building has the next number, and Fits has already ruled out a
      // building that is fully upgraded.
      return StartGiftBuilding(location, location.building() + 1);
    case New_Building:
      return StartGiftBuilding(location, whole);
    case Exploit_Development_Reward:
      GetData<BuildingData>().exploitDevelopmentRate += whole;
      return;
    case Looting:
      GetData<MilitaryData>().looting += whole;
      return;
    case PolicySlot:
      GetData<PolicyDataClass>().availablePolicySlots += whole;
      return;
    case Sacrifice_Static:
      GetData<SacrificeData>().extraSacrifice += whole;
      return;
    case Sacrifice_Percentage:
      return AddSacrificePercentage(amount);
    case Happiness_Cap:
      return AddHappinessLimit(whole);
    case Life:
      ++GetData<WorldData>().playerHealth;
      return;
    // These two change nothing, whether as an item or as a price.
    case No_Resource:
    case Salt:
      return;
  }
}

}  // namespace Kolvane
