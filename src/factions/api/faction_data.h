#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api/data_returnable.h"
#include "factions/api/factions.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

class AIBattleClass;
struct AI_Base_Values;
struct Modifier_Class;
struct VictoryPointsClass;
enum class TroopType;

// The levels of a faction's buildings, summed by family.
struct BuildingCountClass {
  int Farms = 0;
  int Forts = 0;
  int RegimentCamps = 0;
  int Manufactories = 0;
  int AdministrationCenters = 0;
  int ResearchTowers = 0;
  int CourtHouses = 0;
  int CIABuidings = 0;
  int Hospitals = 0;
  int CompostCenters = 0;

  void ListFields(FieldList& fields);
};

// One faction's whole state. Bonuses are fractions: 0.25 is 25 %. A field that has a setter is written through it.
struct FactionData {
  struct FactionToInt {
    Factions faction{};
    int value = 0;

    void ListFields(FieldList& fields);
  };

  static constexpr int BASE_AI_TROOP_LIMIT = 400;

  FactionData();
  // A cleared record, as NoFaction has, owns nothing and never calms down.
  FactionData(Factions faction, bool Clear);
  FactionData(Factions faction, const AI_Base_Values& BaseValues);

  Factions Faction{};
  int saltiness = 0;
  int RevoltProgress = 0;
  int RevoltProgressGain = 10;
  int RevoltSize = 0;
  double extraRebellionModifier = 0;
  int SaltGain = -1;
  Factions Rival = Factions::NoFaction;
  Factions Alignment = Factions::NoFaction;
  int trainAmount = 10;
  int researchLevel = 0;
  int daysSinceLastAttack = 0;
  int attackRussetBonusProbability = 0;
  int attackRivalBonusProbability = 0;
  std::optional<std::vector<FactionToInt>> attackFactionsBonusProbability;
  bool ignoreAttackCooldown = false;
  int Potatoes = 1000;
  int Colonists = 0;
  int Builders = 1;
  BuildingCountClass BuildingCount;
  double blightGainModifier = 0;
  double infAP = 0;
  double infHP = 0;
  double rangeAP = 0;
  double rangeHP = 0;
  double artAP = 0;
  double artHP = 0;
  double survivors = 0.25;
  int dieBonus = 0;
  std::vector<Shared<Modifier_Class>> modifierStorage;
  bool discovered = false;
  bool attacked = false;
  int daysUntilGiftRefreshed = 0;
  int extraTroopLimit = 0;
  Shared<VictoryPointsClass> VictoryPoints;
  int VolcanoEventPoints = 0;
  int loanDaysleft = 0;
  double EspionageDefense = 0;

  // Never below 0.
  int Saltiness() const { return saltiness; }
  void SetSaltiness(int value) { saltiness = value < 0 ? 0 : value; }
  void AddSaltiness(int amount) { SetSaltiness(saltiness + amount); }

  int ResearchLevel() const { return researchLevel; }
  // Also shifts training, builders, colonists and troop bonuses, may adopt a policy, and re-arms the garrisons.
  void SetResearchLevel(int value);
  int ArmyGeneration() const;
  int UpgradeLevel() const;
  int TrainLimit() const;

  // The first meeting and the first attack each open the leader's dialogue.
  bool DiscoveredByPlayer() const { return discovered; }
  void SetDiscoveredByPlayer(bool value);
  bool AttackedByPlayer() const { return attacked; }
  void SetAttackedByPlayer(bool value);

  // False under a truce.
  bool PlayerAllowedToAttack() const;
  bool HasModifier(std::string_view modName) const;

  // Find an entry by its faction, never by its position.
  std::vector<FactionToInt>& AttackFactionsBonusProbability();
  // Supplies what a record from an older save lacks.
  void InitializeClasses();

  std::string FactionName() const { return NameOfFaction(Faction); }
  Kolvane::Color Color() const { return ColorOfFaction(Faction); }

  // Saltiness, revolt progress, revolt size and salt gain.
  std::array<int, 4> RebelValues() const;
  void SetRebelValues(const std::array<int, 4>& values);

  void ListFields(FieldList& fields);
};

// The table of all faction records. The walks go in the order of Keys; an action must not add a faction.
class FactionDataDictionary {
 public:
  using Action = std::function<void(Factions, FactionData&)>;
  using Filter = std::function<bool(Factions, FactionData&)>;

  FactionDataDictionary();

  // Absent, with a warning, for a faction that has no record.
  Shared<FactionData> operator[](Factions faction) const;
  Shared<FactionData> Item(Factions faction) const { return (*this)[faction]; }
  const std::vector<Factions>& Keys() const { return Keys_; }
  void SetKeys(std::vector<Factions> keys) { Keys_ = std::move(keys); }
  bool Contains(Factions faction) const;
  int Count() const;
  void Add(Shared<FactionData> record);
  void Clear();

  // The factions whose rival (true) or alignment (false) is `inspected`.
  std::vector<Factions> SiftForRelation(Factions inspected, bool rivalOrAlignment) const;

  void ForEachOriginalFaction(const Action& action) const;           // Red to Russet
  void ForEachNonRussetOriginalFaction(const Action& action) const;  // Red to Fingerling
  void ForEachActiveFaction(const Action& action) const;             // Red to Russet, and Blighted
  void ForEachNonRussetActiveFaction(const Action& action) const;    // Red to Fingerling, and Blighted
  void CustomForEachActiveAction(const Action& action, const Filter& filter) const;

  void ListFields(FieldList& fields);

 private:
  Shared<FactionData> redFactionData_, whiteFactionData_, yellowFactionData_, purpleFactionData_, greenFactionData_,
      fingerlingFactionData_, russetFactionData_, noFactionFactionData_;
  std::vector<Shared<FactionData>> extraFactionData_;
  std::vector<Factions> Keys_;
};

// The factions in the campaign save.
struct FactionOverarchingData : IDataReturnable {
  std::vector<Shared<Modifier_Class>> PlayerRivalryModifiers;
  std::vector<Shared<Modifier_Class>> PlayerAlignmentModifiers;
  Shared<FactionDataDictionary> FactionData_ = MakeShared<FactionDataDictionary>();
  std::vector<Shared<AIBattleClass>> AIBattles;

  // Throws for a faction that has no record.
  FactionData& operator[](Factions faction) const { return *(*FactionData_)[faction]; }

  int PlayerPotatoCount() const { return (*this)[Factions::Russet].Potatoes; }
  void SetPlayerPotatoCount(int count) { (*this)[Factions::Russet].Potatoes = count; }
  Factions PlayerRival() const { return (*this)[Factions::Russet].Rival; }
  Factions PlayerAlignment() const { return (*this)[Factions::Russet].Alignment; }
  bool RivalriesChosen() const;
  int TotalSaltiness() const;

  // `percent` is a fraction; a negative one takes a bonus away again.
  void addAllAttack(Factions faction, double percent);
  void addAllHealth(Factions faction, double percent);
  void addAttack(TroopType troop, Factions faction, double percent);
  void addHealth(TroopType troop, Factions faction, double percent);

  void ListFields(FieldList& fields);
};

// Shortcuts into the running campaign. FactionOf throws for a faction that has no record.
FactionDataDictionary& FactionTable();
FactionData& FactionOf(Factions faction);

}  // namespace Kolvane
