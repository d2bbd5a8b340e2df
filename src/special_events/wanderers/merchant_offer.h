#pragma once

#include <string>
#include <vector>

#include "capital/api/resource_enum.h"

namespace Kolvane {

class DataValue;
class Hex_Info;

// An entry of the merchant's catalogue. The fields are explained in assets/data/wanderers/offers.toml.
struct DaveOffer {
  std::string OfferID;
  ResourceEnum OfferItem = ResourceEnum::No_Resource;
  bool RelativeOffer = false;
  double Amount = 0;
  ResourceEnum Price = ResourceEnum::No_Resource;
  bool RelativePrice = false;
  double Cost = 0;
  std::string Title;
  std::string Body;
  std::string ButtonText;
  std::string UIRepresentation;  // a picture, or empty

  // Only a fixed price in potatoes can be too high.
  bool IsAffordable() const;
  // A building needs free land, and an upgrade a building below level 4; neither may disturb running work.
  bool Suits(const Hex_Info& location) const;
  // Nor can it go up during an attack: a building site refuses the battle, and the attackers would simply vanish.
  bool CanBeGrantedOn(const Hex_Info& location) const;
};

std::vector<DaveOffer> ReadDaveOffers(const DataValue& document);
std::vector<DaveOffer> LoadDaveOffers();

// Gives the player this much of a resource, or takes it when the amount is negative.
void ApplyResourceChange(ResourceEnum resource, double amount, Hex_Info& location, bool relative);

}  // namespace Kolvane
