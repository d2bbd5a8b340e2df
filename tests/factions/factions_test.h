/*
 * Gives the faction tests their common ground: quick access to the player's faction, ways to look
 * into a faction's modifiers, and shortcuts for loyalty and open popups.
 */
#pragma once

#include <algorithm>

#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "notifications/api/event_effects.h"
#include "playtest/popups.h"
#include "support/achievements.h"
#include "support/campaign_test.h"

namespace Kolvane {

// Bonuses are added and subtracted as doubles.
inline constexpr double kTolerance = 1e-9;

using Names = std::vector<std::string>;

class FactionsTest : public CampaignTest {
 protected:
  using CampaignTest::CampaignTest;

  static FactionData& Russet() { return FactionOf(Factions::Russet); }

  static Names NamesOf(const std::vector<Shared<Modifier_Class>>& modifiers) {
    Names names;
    for (const auto& mod : modifiers) names.push_back(mod->name);
    return names;
  }

  // Counts copies instead of asking whether there is one, so a modifier added twice shows up as 2.
  static int CountHeld(Factions faction, const std::string& name) {
    return static_cast<int>(std::ranges::count(NamesOf(FactionOf(faction).modifierStorage), name));
  }

  static void MakePlayersLandLoyalTo(Factions faction) {
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) province->SetLoyalty(faction);
  }

  // Takes this option or reply of whatever is open.
  void Answer(int choice) {
    // Choices count from 0, and one beyond the end becomes the last: choice 5 among three options
    // takes index 2.
    AnswerPopups(game, [choice](const std::string&, int count) { return std::min(choice, count - 1); });
  }
};

}  // namespace Kolvane
