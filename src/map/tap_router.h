/*
 * Declares the tap system, which holds the ring it is constructed with and hands out, through
 * Target(), the province it keeps as last tapped.
 */
#pragma once

#include "map/api/tapping.h"

namespace Kolvane {

class RadialInfoComponent;

class TapFunctionality final : public ITapSystem {
 public:
  explicit TapFunctionality(Ref<RadialInfoComponent> ring) : RadialHexInfoObject(std::move(ring)) {}

  void TapTarget(GameObject& target) override;
  Ref<Hex_Info> Target() const override { return lastTappedTarget; }
  void TurnOffInfoMenu() override;

 private:
  void OpenRing(Hex_Info& province);

  Ref<RadialInfoComponent> RadialHexInfoObject;
  Ref<Hex_Info> lastTappedTarget;
};

}  // namespace Kolvane
