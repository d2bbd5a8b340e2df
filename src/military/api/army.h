#pragma once

#include <array>
#include <string>

#include "core/api/error_loggable.h"
#include "factions/api/factions.h"
#include "platform/base/enums.h"
#include "platform/serialization/record.h"

namespace Kolvane {

KOLVANE_ENUM(TroopType, Infantry, Ranged, Artillery);
enum class BattleSide { Attacker, Defender };

inline constexpr std::array kTroopTypes = {TroopType::Infantry, TroopType::Ranged, TroopType::Artillery};
inline constexpr int kGenerationCount = 9;

// One value for each troop type, in the order of TroopType.
using TroopCounts = std::array<int, 3>;
using TroopPercentages = std::array<double, 3>;

// A garrison or a marching army. It changes hands by copying: a battle never holds a province's own garrison.
// The setters keep the counts at 0 or above and log an error when they have to; Remove is for taking what may not be
// there.
class ArmyClass : public IErrorLoggable {
 public:
  ArmyClass() = default;
  explicit ArmyClass(Factions faction) : Faction(faction) {}
  ArmyClass(Factions faction, const TroopCounts& counts, int generation = 0);

  int inf = 0;
  int ranged = 0;
  int art = 0;
  int Gen = 0;
  Factions Faction = Factions::NoFaction;

  int Infantry() const { return inf; }
  int Ranged() const { return ranged; }
  int Artillery() const { return art; }
  void SetInfantry(int count);
  void SetRanged(int count);
  void SetArtillery(int count);

  // 0 to 2 are the troop types, 3 is the generation and 4 the faction.
  int Item(int index) const;
  void SetItem(int index, int value);

  int Count(TroopType type) const { return Item(static_cast<int>(type)); }
  void SetCount(TroopType type, int count) { SetItem(static_cast<int>(type), count); }
  TroopCounts Counts() const { return {inf, ranged, art}; }
  void SetCounts(const TroopCounts& counts);
  void Add(TroopType type, int amount) { SetCount(type, Count(type) + amount); }
  void Add(const TroopCounts& counts);
  // Takes away up to these counts.
  void Remove(const TroopCounts& counts);

  int TotalTroopCount() const { return inf + ranged + art; }
  ArmyClass Clone() const { return ArmyClass(Faction, Counts(), Gen); }
  std::array<int, 5> CloneToArray() const { return {inf, ranged, art, Gen, static_cast<int>(Faction)}; }
  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);

 private:
  void Store(int& field, int count, TroopType type);
};

}  // namespace Kolvane
