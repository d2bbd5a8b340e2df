#pragma once

#include "military/api/army.h"
#include "platform/scene/component.h"

namespace Kolvane {

// What spies leave on the map.

class Hex_Info;
class Text;

// The panel with a scout's figures. It removes itself when it is closed.
class MilitaryReportInfo final : public Component {
 public:
  Ref<Text> InfCount, RangeCount, ArtCount, TotalAP, TotalHP;
  Ref<GameObject> EconomicReportObject;
  Ref<Text> PotatoCount, FactionNameCount;

 private:
  void OnDisable() override;
};

// The button on a scouted province, which offers the report for a day.
class Dingler_Script final : public Component {
 public:
  // Opens the province's ring, and the report above it.
  void military();

  Ref<Hex_Info> target;
  // As the scout saw them, which is not quite as they are.
  TroopCounts troops{};
  int attack = 0;
  int hp = 0;

 private:
  void OnCreate() override { StartRoutine(Expire()); }
  Routine Expire();
  void ShowEconomy(MilitaryReportInfo& report) const;
};

Dingler_Script& PlaceReportButton(Hex_Info& province);

// The uproar after an assassination. It removes itself.
void ShowChaos(const Hex_Info& province);

}  // namespace Kolvane
