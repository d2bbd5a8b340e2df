#pragma once

#include "core/api/modifier.h"
#include "core/api/singleton.h"
#include "military/champions/champion_class.h"
#include "platform/base/dictionary.h"

namespace Kolvane {

class Battle_Potato_Script;

// What the six champions look like, and what each would give his faction. It spawns nobody yet.
class ChampionSpawner final : public Singleton<ChampionSpawner> {
 public:
  ChampionSpawner();

  // The figure of the champion's faction, with its Champion_Script.
  static Template ChampionTemplate(const Champion_Class& attributes);

  void InitializeIndependentClasses() override {}
  void ChampionSpawnCheck() {}
  void spawnChampion(int /*facInt*/) {}

  Dictionary<Factions, Modifier_Class> ChampionSpecificMods;
};

// What the Yellow champion's defence animation does with his opponent.
class Finn_Script final : public Component {
 public:
  void ParentEnemyToSpear();
  void ThrowRagDoll();
  void EndDefense();
  void LoseDefense();

  Ref<GameObject> spear;
  Ref<Battle_Potato_Script> enemy;
};

}  // namespace Kolvane
