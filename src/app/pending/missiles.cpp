/*
 * Accepts every missile call and does nothing, so no missile is fired and no target is kept.
 */
#include "military/api/missiles.h"

#include "app/pending/stand_in.h"

namespace Kolvane {
namespace {

class NoMissiles final : public IManageMissiles {
 public:
  void FireMissile(Hex_Info&) override {}
  void FireForeignMissile(Hex_Info&, WeaponryTypes) override {}
  void SelectTarget(Hex_Info&) override {}
  void FireMissileAtSelectedTarget() override {}
  void SetMissileTargetMode(bool, WeaponryTypes) override {}
  // Stays false even after SetMissileTargetMode(true, ...), so callers never see targeting begin.
  bool GetMissileTargetMode() const override { return false; }
  void CancelMissileFire() override {}
};

const StandIn<NoMissiles> kMissiles;

}  // namespace
}  // namespace Kolvane
