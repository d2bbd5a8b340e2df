#pragma once

#include <string>
#include <vector>

#include "platform/base/dictionary.h"
#include "platform/base/shared.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

// A find that strengthens the player's troops for good. Its bonuses are whole percentages.
struct Relic {
  std::string image;
  std::string relicName;
  std::string desc;
  std::string effectDesc;
  bool unique = false;
  int infantryAP = 0, rangedAP = 0, artilleryAP = 0;
  int infantryHP = 0, rangedHP = 0, artilleryHP = 0;
  int lootAmount = 0;
  int healthAmount = 0;
};

// From assets/data/military/relics.toml.
std::vector<Shared<Relic>> LoadRelics();

// Marks an uncovered relic that waits to be claimed.
class Relic_Dingler final : public Component {};

// Uncovers and hands out relics. No rule calls it yet, and its lists are not saved.
class Relic_Manager final : public Component {
 public:
  void uncoverRelic(GameObject& province);
  // Does nothing for a relic that has been claimed already.
  void giveRelic(int id);
  void activateRelic(int id);
  void OnRelicClick(const Relic& currentRelic, Relic_Dingler& marker);
  void addUnlockedRelics() {}

  std::vector<Shared<Relic>> allRelicList;
  Dictionary<int, Shared<Relic>> allRelicDict;  // by place in `allRelicList`
  std::vector<Shared<Relic>> availiableRelics;
  std::vector<Shared<Relic>> relicInventory;

 protected:
  void OnCreate() override;
};

void InstallRelics(GameObject& scene);

}  // namespace Kolvane
