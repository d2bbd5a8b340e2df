#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/api/data_returnable.h"
#include "core/api/error_loggable.h"
#include "map/api/hex_coordinate.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

// Where a wanderer stands, and whether it has met the player. Like a coordinate it takes the row first.
class WandererBaseData : public ICoordinate, public IErrorLoggable {
 public:
  WandererBaseData() = default;
  WandererBaseData(int row, int column) : n(row), c(column) {}

  int n = 0;
  int c = 0;
  bool playerGreeted = false;

  int returnC() const override { return c; }
  int returnN() const override { return n; }
  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

class BlightWandererData : public WandererBaseData {
 public:
  BlightWandererData() = default;
  BlightWandererData(int row, int column, int id) : WandererBaseData(row, column), doctorID(id) {}

  int doctorID = 0;
  bool eventChainStarted = false;
  int tilesMovedSinceLastDestinationReached = 0;
  Shared<Hex_Coordinate> homeProvince;
  // Newest first; an entry is empty until the doctor has walked that far.
  std::vector<Shared<Hex_Coordinate>> lastVisits = std::vector<Shared<Hex_Coordinate>>(3);

  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

// An offer of the catalogue that the merchant carries. Lifetimes are counted in his moves.
struct DaveOfferSaved {
  std::string offerID;
  int maximumLifetime = 7;
  int currentLifetime = 0;
  bool purchased = false;

  void ListFields(FieldList& fields);
};

class DaveWandererData : public WandererBaseData {
 public:
  DaveWandererData() = default;
  DaveWandererData(int row, int column) : WandererBaseData(row, column) {}
  explicit DaveWandererData(const ICoordinate& place) : WandererBaseData(place.returnN(), place.returnC()) {}

  std::vector<DaveOfferSaved> savedDaveOffers;
  int daysWithoutMeeting = 0;

  // An offer that he does not carry counts as purchased.
  bool EventPurchased(std::string_view offerID) const;
  void ListFields(FieldList& fields);
};

struct WandererData : IDataReturnable {
  std::vector<Shared<BlightWandererData>> blightWandererList;
  std::vector<Shared<DaveWandererData>> daveWandererList;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
