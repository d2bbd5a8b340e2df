// The computer factions' cities, starting land and garrisons.
#include <algorithm>

#include "core/api/mode_information.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/generation/map_draft.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr int kComputerFactions = 6;
constexpr int kTroopsPerSquad = 35;
constexpr TroopCounts kCityGarrison{100, 100, 50};

// The draw runs from 1 to 100, so the bounds give shares of 22, 18, 18, 18, 14 and 10 percent.
Factions randomFaction() {
  const int draw = Random::Range(1, 101);
  if (draw <= 22) return Factions::Fingerling;
  if (draw <= 40) return Factions::White;
  if (draw <= 58) return Factions::Yellow;
  if (draw <= 76) return Factions::Green;
  return draw <= 90 ? Factions::Red : Factions::Purple;
}

// The faction's number is the index, so this order has to match the enum. A faction beyond the six
// throws.
double ArmyFactor(const MapTunables& tunables, Factions faction) {
  const std::array factors{tunables.redArmy,    tunables.whiteArmy, tunables.yellowArmy,
                           tunables.purpleArmy, tunables.greenArmy, tunables.fingerlingArmy};
  return factors.at(ToInt(faction));
}

float DifficultyFactor() {
  switch (static_cast<Difficulty>(Preferences::GetInt("difficultyCode"))) {
    case Difficulty::Easy:
      return 0.75f;
    case Difficulty::Hard:
      return 1.25f;
    case Difficulty::Crazy:
      return 1.5f;
    case Difficulty::Legendary:
      return 2;
    case Difficulty::Deathwish:
      return 10;
    default:
      return static_cast<float>(CampaignOptions().enemyStartingTroopsModifier);
  }
}

// Every claim goes through assignFactionValues, which takes the tile off unFactionedLand_. That
// list therefore holds just the land still free for cities.
class Settlers {
 public:
  explicit Settlers(MapDraft& draft) : draft_(draft), unFactionedLand_(draft.grid.allLands()) {}

  void PlaceCities() {
    for (int placed = 0; placed < draft_.tunables.numCities; ++placed) {
      // Filtered in a copy: a tile without land neighbours gets no city but stays in the list for
      // PeopleTheRest. If no site is left, the map has fewer cities than asked for.
      ProvinceList sites = unFactionedLand_;
      std::erase_if(sites, [this](const auto& tile) { return draft_.grid.getNeighbors(*tile) == 0; });
      if (sites.empty()) return;
      Hex_Info& city = *Random::Pick(sites);
      city.SetCity(true);
      // The first six cities go to the six computer factions in turn, so with seven cities only
      // the last owner is drawn.
      spreadFactionCity(city, placed < kComputerFactions ? static_cast<Factions>(placed) : randomFaction());
    }
  }

  // Has to follow PlaceCities. The land left over gets the loyalty of a random people but no
  // owner.
  void PeopleTheRest() {
    for (const Ref<Hex_Info>& tile : unFactionedLand_) {
      tile->SetLoyalty(static_cast<Factions>(Random::Range(0, kComputerFactions)));
    }
  }

 private:
  void spreadFactionCity(Hex_Info& city, Factions faction) {
    ++FactionOf(faction).Colonists;
    ++FactionOf(faction).Builders;
    assignFactionValues(city, faction);
    // Comes after assignFactionValues, which sets the troop counts and would overwrite this
    // garrison.
    city.ChangeArmy(kCityGarrison, false);
    for (const Ref<Hex_Info>& tile : draft_.grid.getNeighborsList(city, 0)) {
      if (tile->IsUnclaimed()) assignFactionValues(*tile, faction);
    }
    // Only a 0 or 1 out of 0 to 8 goes on to the second ring, about two cities in nine.
    if (Random::Range(0, 9) > 1) return;
    for (const Ref<Hex_Info>& tile : draft_.grid.getNeighborsList(city, 1)) {
      // Land claimed earlier in this loop counts as adjacent too. A tile cut off from the faction
      // by others' land stays unclaimed.
      if (tile->IsUnclaimed() && ChanceInTenths(draft_.tunables.oneAwayF) && hasAdjacentFaction(*tile, faction)) {
        assignFactionValues(*tile, faction);
      }
    }
  }

  bool hasAdjacentFaction(const Hex_Info& tile, Factions faction) const {
    return std::ranges::any_of(draft_.grid.getNeighborsList(tile),
                               [faction](const auto& other) { return other->occupation() == faction; });
  }

  void assignFactionValues(Hex_Info& tile, Factions faction) {
    RemoveFirst(unFactionedLand_, Ref(tile));
    tile.SetOccupation(faction);
    tile.SetLoyalty(faction);
    const TroopCounts leastSquads{faction == Factions::Fingerling ? 6 : 3, 1, faction == Factions::Purple ? 2 : 0};
    // The factor is cut to a whole number before it is multiplied, so 1.4 still gives squads of 35
    // and 2.0 gives 70.
    const int squadSize = ToInt(ArmyFactor(draft_.tunables, faction)) * kTroopsPerSquad;
    for (TroopType type : kTroopTypes) {
      const int least = leastSquads[ToInt(type)];
      // The upper bound is excluded. Green at its default factor draws 3 to 5 squads of the first
      // type, 210 to 350 troops, which Legendary doubles to 420 to 700.
      const int troops = Random::Range(least, least + 3) * squadSize;
      tile.army()->SetCount(type, ToInt(static_cast<float>(troops) * DifficultyFactor()));
    }
    tile.army()->Faction = faction;
  }

  MapDraft& draft_;
  ProvinceList unFactionedLand_;
};

}  // namespace

void generateFactions(MapDraft& draft) {
  Settlers settlers(draft);
  settlers.PlaceCities();
  settlers.PeopleTheRest();
}

}  // namespace Kolvane
