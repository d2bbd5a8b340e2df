/*
 * Gives map tests a fixture that finds provinces by condition on the campaign of CampaignTest.
 * Wilderness is such a search too, so claiming or discovering the province it returned makes the
 * next call give another.
 */
#pragma once

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "platform/render/sprite_renderer.h"
#include "playtest/campaign.h"
#include "playtest/map_driving.h"
#include "support/campaign_test.h"

namespace Kolvane {

class MapTest : public CampaignTest {
 protected:
  template <class Predicate>
  static Hex_Info& FirstLand(Predicate matches) {
    for (const Ref<Hex_Info>& province : AllLand()) {
      if (matches(*province)) return *province;
    }
    // Finding nothing ends the test here, so callers need no check of the result.
    throw PlayError("No province matches.");
  }

  // Unclaimed, undiscovered and bare, as all six of its neighbours are.
  static Hex_Info& Wilderness() {
    return FirstLand([](const Hex_Info& province) {
      auto isWild = [](const Hex_Info& land) { return land.IsUnclaimed() && !land.KnownOnMap() && !land.monument(); };
      const ProvinceList around = Extension_Methods::FindSurroundingLand(province);
      // On a coast fewer than six neighbours are land, so the count cannot reach 6 and the
      // province is passed over.
      return isWild(province) && std::ranges::count_if(around, [&](const auto& land) { return isWild(*land); }) == 6;
    });
  }
};

}  // namespace Kolvane
