#pragma once

#include "platform/base/enums.h"
#include "platform/serialization/field_list.h"

// Records with one field of every shape, for the serializer's tests and its fuzzer.
namespace Kolvane::Samples {

KOLVANE_ENUM(Soil, Sand, Clay, Loam = 7);

struct Plot {
  int x = 0;
  Soil soil = Soil::Sand;
  bool operator==(const Plot&) const = default;
  void ListFields(FieldList& fields);
};

struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};

struct Crop {
  virtual ~Crop() = default;
  virtual int Yield() const = 0;
  std::string name;
  void ListFields(FieldList& fields);
};

// Crop is not its first base, so the two have different addresses.
struct Tuber : Tagged, Crop {
  int Yield() const override { return eyes_; }
  int eyes_ = 0;
  void ListFields(FieldList& fields);
};

struct Weed : Crop {
  int Yield() const override { return -1; }
};

struct Farm {
  bool open = false;
  std::int64_t seeds = 0;
  float rain = 0;
  double price = 1.5;
  std::string motto = "dig";
  std::optional<std::string> nickname;
  std::optional<int> age;
  Plot home;
  std::vector<Plot> plots;
  std::optional<std::vector<int>> harvests;
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> watered;
  std::array<double, 3> prices{};
  Array<Array<int>> grid;
  std::vector<Shared<Crop>> crops;
  Shared<Tuber> favourite;
  Dictionary<Soil, Shared<Crop>> bySoil;
  Shared<std::vector<int>> ledger;
  Shared<std::vector<int>> ledgerCopy;
  Shared<Farm> neighbour;
  void ListFields(FieldList& fields);
};

Shared<Farm> FilledFarm();

}  // namespace Kolvane::Samples
