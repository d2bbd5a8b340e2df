/*
 * Fills the place of the assassination system with one that never finds an attempt appropriate and
 * ignores every request to start, cancel or count one. Its cooldown is always 0.
 */
#include "app/pending/stand_in.h"
#include "capital/api/assassination.h"
#include "core/api/data_handler.h"
#include "core/api/world_data.h"

namespace Kolvane {
namespace {

// No attempt is ever made.
class AssassinationStandIn final : public IManageAssassinationAttempt {
 public:
  bool AssassinationAppropriate() const override { return false; }
  void SetAssassinationAppropriate(bool) override {}
  void AssassinationAttempt(int) override {}
  void CancelAssassination() override {}
  void CountTap() override {}
  // The player's health is real even here: both methods work on WorldData, so a value set is read
  // back.
  int playerHealth() const override { return GetData<WorldData>().playerHealth; }
  void SetPlayerHealth(int lives) override { GetData<WorldData>().playerHealth = lives; }
  int CooldownTime() const override { return 0; }
};

const StandIn<AssassinationStandIn> kAssassination;

}  // namespace
}  // namespace Kolvane
