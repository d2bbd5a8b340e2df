/*
 * Gives every province a name put together from word lists, mostly one word for its people and one
 * for its terrain. The lists are loaded from a data file when the Namer is made, and the Namer
 * remembers what it has handed out for one run over the map. Loyalty and biome have to be set
 * beforehand, as they choose the lists.
 */
#include "map/generation/province_names.h"

#include <set>

#include "map/api/hex_info.h"
#include "map/generation/map_draft.h"
#include "platform/base/random.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

constexpr int kAttempts = 15;

// A name must be new among the provinces of its people, and a special one among the special ones.
class Namer {
 public:
  explicit Namer(const LandGrid& grid) : grid_(grid) {}

  std::string NameFor(const Hex_Info& tile) {
    for (int attempt = 1;; ++attempt) {
      // One draw in thirty asks for a special name.
      const bool special = Random::Range(0, 30) == 7;
      std::string name = special ? Random::Pick(words_.specialNames) : PlainName(tile);
      // The last attempt takes a generic name and returns it even if it is already in use, so the
      // loop ends when the word lists run short.
      if (attempt == kAttempts) name = FallbackName();
      // Special names share the NoFaction key, while others are kept by loyalty. Two peoples may
      // therefore use the same name.
      const bool isNew = used_.emplace(special ? Factions::NoFaction : tile.loyalty(), name).second;
      if (isNew || attempt == kAttempts) return name;
    }
  }

 private:
  std::string PlainName(const Hex_Info& tile) const {
    // Loyalty is the index here, so a tile loyal to none of the six peoples throws.
    const std::string& people = Random::Pick(words_.byPeople.at(ToInt(tile.loyalty())));
    return people + " " + Random::Pick(TerrainWords(tile));
  }

  const ProvinceNames::Words& TerrainWords(const Hex_Info& tile) const {
    if (Random::Range(0, 25) == 0) return words_.genericTypeNames;
    // Stricter than IsCoastal: a tile with five land neighbours is coast there but gets its
    // biome's words here.
    return grid_.getNeighbors(tile) <= 4 ? words_.coastalTypeNames : words_.byBiome.at(tile.biome());
  }

  std::string FallbackName() const {
    const std::string& first = Random::Pick(words_.genericFactionName);
    return first + " " + Random::Pick(words_.genericTypeNames);
  }

  const LandGrid& grid_;
  const ProvinceNames words_ = ProvinceNames::Load();
  std::set<std::pair<Factions, std::string>> used_;
};

}  // namespace

ProvinceNames ProvinceNames::Load() {
  const DataValue file = LoadToml("data/map/province_names.toml");
  // An empty list is reported while loading, because the picks above need at least one word.
  auto words = [&file](std::string_view key) {
    Words list = file[key].Texts();
    if (list.empty()) file[key].Fail("expected at least one word");
    return list;
  };
  // Peoples and biomes are looked up by enum number, so both lists have to keep the order of their
  // enums.
  return {.byPeople = {words("redTypeNames"), words("whiteTypeNames"), words("yellowTypeNames"),
                       words("purpleTypeNames"), words("greenTypeNames"), words("fingerTypeNames")},
          .byBiome = {words("forestTypeNames"), words("grassTypeNames"), words("jungleTypeNames"),
                      words("desertTypeNames")},
          .coastalTypeNames = words("coastalTypeNames"),
          .genericFactionName = words("genericFactionName"),
          .genericTypeNames = words("genericTypeNames"),
          .specialNames = words("specialNames")};
}

void generateNames(MapDraft& draft) {
  Namer namer(draft.grid);
  for (const Ref<Hex_Info>& tile : draft.grid.allLands()) tile->SetProvinceName(namer.NameFor(*tile));
}

}  // namespace Kolvane
