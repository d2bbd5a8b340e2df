/*
 * Pays the active computer factions for their buildings and land.
 */
#include "factions/api/factions_potato_check.h"

#include "core/api/mode_information.h"
#include "factions/api/faction_data.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"

namespace Kolvane {

void FactionsPotatoCheck::DoCheck() {
  FactionTable().ForEachNonRussetActiveFaction([](Factions faction, FactionData& record) {
    const BuildingCountClass& count = record.BuildingCount;
    // Two manufactories, one camp, ten provinces and three farms make 200 + 60 + 80 + 120 = 460.
    const int income = 100 * (count.Manufactories + count.AdministrationCenters) + 60 * count.RegimentCamps +
                       8 * Count(LandOf(faction)) + 40 * (count.Farms + count.CompostCenters);
    // The modifier scales the whole sum before conversion: at 1.5, 460 becomes 690.
    record.Potatoes += ToInt(CampaignOptions().enemyBonusPotatoGainModifier * income);
  });
}

}  // namespace Kolvane
