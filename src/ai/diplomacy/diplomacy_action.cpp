/*
 * Compares a price with the player's potatoes and moves potatoes between player and faction,
 * without testing either balance.
 */
#include "ai/diplomacy/diplomacy_action.h"

#include "core/api/data_handler.h"
#include "factions/api/faction_data.h"

namespace Kolvane {

bool PlayerCanPay(int potatoes) { return potatoes < DataReference::PlayerPotatoCount(); }

void PayFaction(Factions faction, int potatoes) {
  DataReference::AddPlayerPotatoes(-potatoes);
  FactionOf(faction).Potatoes += potatoes;
}

}  // namespace Kolvane
