/*
 * Registers the sample records' fields under their saved names and builds one farm filled with
 * awkward values, such as unset fields, empty texts, nulls and objects reached by several paths.
 */
#include "sample_records.h"

namespace Kolvane::Samples {

KOLVANE_SAVED_ENUM(Soil, "Soil")
KOLVANE_FIELDS(Plot, "Plot", x, soil)
KOLVANE_FIELDS(Crop, "Crop", name)
KOLVANE_SUBCLASS_FIELDS(Tuber, Crop, "Tuber", eyes_)
KOLVANE_SUBCLASS(Weed, Crop, "Weed")
KOLVANE_FIELDS(Farm, "My.Farm", open, seeds, rain, price, motto, nickname, age, home, plots, harvests, rows, watered,
               prices, grid, crops, favourite, bySoil, ledger, ledgerCopy, neighbour)

Shared<Farm> FilledFarm() {
  auto farm = MakeShared<Farm>();
  farm->open = true;
  // Too large for 32 bits.
  farm->seeds = -5'000'000'000;
  farm->rain = 0.1f;
  farm->motto = std::string(200, 'x') + "é";
  farm->age = 0;
  farm->home = {3, Soil::Loam};
  farm->plots = {{1, Soil::Clay}, {-2, Soil::Sand}};
  farm->rows = {{"a", ""}, {}};
  farm->watered = {true, false, true};
  farm->prices = {1, 2.5, -3};
  farm->grid = {{1, 2}, {3}};
  farm->favourite = MakeShared<Tuber>();
  farm->favourite->eyes_ = 9;
  farm->favourite->name = "russet";
  // The tuber is the same object here, in favourite and in bySoil, and is held through its base
  // type beside a Weed.
  farm->crops = {farm->favourite, nullptr, nullptr, nullptr, MakeShared<Weed>(), nullptr};
  farm->bySoil = {{Soil::Loam, farm->favourite}, {Soil::Sand, nullptr}};
  // Both fields point to one vector of two fours.
  farm->ledger = farm->ledgerCopy = MakeShared<std::vector<int>>(2, 4);
  farm->neighbour = MakeShared<Farm>();
  farm->neighbour->harvests.emplace();
  return farm;
}

}  // namespace Kolvane::Samples
