#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "factions/api/factions.h"
#include "map/api/map_list.h"

// What the stories ask and do beyond notifications/api/event_effects.h: searching the land, and dealings between
// factions.

namespace Kolvane {

// ---- Searches. Each keeps the list's order, and returns a list of its own, so its provinces may change hands.

using ProvinceTest = std::function<bool(const Hex_Info&)>;

ProvinceList ProvincesWhere(const ProvinceList& land, const ProvinceTest& qualifies);
ProvinceList FirstProvinces(ProvinceList land, int most);
// These are empty when none qualifies.
Ref<Hex_Info> FirstProvinceWhere(const ProvinceList& land, const ProvinceTest& qualifies);
Ref<Hex_Info> LastProvinceWhere(const ProvinceList& land, const ProvinceTest& qualifies);
Ref<Hex_Info> ProvinceNamed(std::string_view name);

ProvinceTest LoyalTo(Factions people);
// No work, battle or spy mission runs on it.
bool IsUndisturbed(const Hex_Info& province);

// ---- Dealings

// Neither treasury has a floor.
void TransferPotatoes(Factions from, Factions to, int amount);
// Each computer faction that is aligned with it and has more than 1000 potatoes gives it 30 %.
void CollectTribute(Factions patron);
// Both are original factions.
void AddAttackDesire(Factions attacker, Factions target, int amount);
// The first of that name, if there is one.
void RemoveFactionModifier(Factions faction, const std::string& name);

// A leader's outburst, to which the player has one thing to say and the leader has the last word.
struct Exchange {
  std::string message;
  std::string mood;
  std::string reply;
  std::string lastWord;
};
void HaveWords(Factions leader, Exchange exchange);

}  // namespace Kolvane
