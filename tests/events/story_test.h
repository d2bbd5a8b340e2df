#pragma once

#include <map>

#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "support/event_test.h"

namespace Kolvane {

// The figures that stories change, by name: "potatoes", "happiness", "Red salt", "Red potatoes" and so on.
using Figures = std::map<std::string, double>;

// A campaign in which the player has 20000 potatoes, neither a rival nor an ally, and is left in peace.
class StoryTest : public EventTest {
 protected:
  // From here, no story moves the alignment far enough to earn a bonus of its own.
  static constexpr int kCoolAlignment = -5;

  void SetUp() override;

  // Every figure that the action moves, and by how much.
  static Figures Changes(const std::function<void()>& action);
  // Closes what is open, and then takes the option, and the reply if one is given. A dialogue stays open.
  Figures Outcome(const std::string& title, int option, int reply = -1);

  static void SetRelations(Factions rival, Factions ally);
  // Unclaimed land becomes the faction's, with this people, or its own last provinces are given up.
  static ProvinceList ResizeRealm(Factions faction, int provinces, Factions people = Factions::NoFaction);
  static int CountWith(std::string_view modifier);
  static int Desire(Factions attacker, Factions target);
};

}  // namespace Kolvane
