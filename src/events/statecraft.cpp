/*
 * Gives the events shared helpers for picking provinces and for moving potatoes, grudges and words
 * between factions. ProvinceNamed and LastProvinceWhere both search through FirstProvinceWhere,
 * and LoyalTo and IsUndisturbed supply tests for such searches. A search that finds nothing gives
 * an empty Ref or list, which the caller must check. The faction helpers change the shared records
 * in place.
 */
#include "events/statecraft.h"

#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifiers.h"
#include "map/api/hex_info.h"
#include "notifications/api/dialogue.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"

namespace Kolvane {

ProvinceList ProvincesWhere(const ProvinceList& land, const ProvinceTest& qualifies) {
  ProvinceList found;
  for (const Ref<Hex_Info>& province : land) {
    if (qualifies(*province)) found.push_back(province);
  }
  return found;
}

ProvinceList FirstProvinces(ProvinceList land, int most) {
  // Guards against growth: resizing a shorter list would pad it with empty Refs.
  if (Count(land) > most) land.resize(most);
  return land;
}

Ref<Hex_Info> FirstProvinceWhere(const ProvinceList& land, const ProvinceTest& qualifies) {
  for (const Ref<Hex_Info>& province : land) {
    if (qualifies(*province)) return province;
  }
  return {};
}

Ref<Hex_Info> LastProvinceWhere(const ProvinceList& land, const ProvinceTest& qualifies) {
  // Searches a reversed copy, so the first match there is the last one in the list.
  return FirstProvinceWhere({land.rbegin(), land.rend()}, qualifies);
}

Ref<Hex_Info> ProvinceNamed(std::string_view name) {
  return FirstProvinceWhere(AllLand(), [name](const Hex_Info& province) { return province.provinceName() == name; });
}

ProvinceTest LoyalTo(Factions people) {
  // Captures by value, since the test outlives this call.
  return [people](const Hex_Info& province) { return province.loyalty() == people; };
}

bool IsUndisturbed(const Hex_Info& province) {
  return !province.construction() && !province.beingAttacked() && !province.beingSpied();
}

void TransferPotatoes(Factions from, Factions to, int amount) {
  // The balance isn't looked at; a caller that cares tests it beforehand, as CollectTribute does.
  FactionOf(from).Potatoes -= amount;
  FactionOf(to).Potatoes += amount;
}

void CollectTribute(Factions patron) {
  FactionTable().ForEachNonRussetOriginalFaction([patron](Factions faction, FactionData& data) {
    // Holders of 1000 or less are spared; one with 2000 pays 600.
    if (data.Alignment == patron && data.Potatoes > 1000) TransferPotatoes(faction, patron, ToInt(data.Potatoes * 0.3));
  });
}

void AddAttackDesire(Factions attacker, Factions target, int amount) {
  auto* desire = Extension_Methods::GetValue(FactionOf(attacker).AttackFactionsBonusProbability(), target);
  // Without an entry for the target, nothing is changed.
  if (desire) desire->value += amount;
}

void RemoveFactionModifier(Factions faction, const std::string& name) {
  GetSystem<IManageFactionModifiers>().RemoveModifier(faction, name, false);
}

void HaveWords(Factions leader, Exchange exchange) {
  Speak(leader, {.message = std::move(exchange.message),
                 .mood = std::move(exchange.mood),
                 .replies = {std::move(exchange.reply)},
                 .onReply = [lastWord = std::move(exchange.lastWord)](int) { AnswerWith(lastWord); }});
}

}  // namespace Kolvane
