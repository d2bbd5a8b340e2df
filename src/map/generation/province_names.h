#pragma once

#include <array>
#include <string>
#include <vector>

namespace Kolvane {

// The words of data/map/province_names.toml.
struct ProvinceNames {
  using Words = std::vector<std::string>;

  static ProvinceNames Load();

  std::array<Words, 6> byPeople;  // Red to Fingerling
  std::array<Words, 4> byBiome;   // Forest to Desert
  Words coastalTypeNames;
  Words genericFactionName;
  Words genericTypeNames;
  Words specialNames;
};

}  // namespace Kolvane
