#pragma once

#include <optional>

#include "factions/api/factions.h"
#include "map/api/map_list.h"

namespace Kolvane {

// One thing that a computer faction can decide to do. One instance serves all factions.
class IManageFactionAction {
 public:
  virtual ~IManageFactionAction() = default;
  virtual bool IsActionAppropriate(Factions faction) = 0;
  virtual void DoAction(Factions faction) = 0;
};

// Raises or upgrades up to two buildings, paid in potatoes and not in development.
class BuildDecision_Manager final : public IManageFactionAction {
 public:
  enum class SelectableBuildings { Farm, Fort, Regiment, Research, Factory };

  bool IsActionAppropriate(Factions faction) override;
  // Relies on the test having just been made for this faction.
  void DoAction(Factions faction) override;

  // The building type of the family's first level.
  static int BuildCode(SelectableBuildings family);
  // The development of the family's building after so many upgrades.
  static float BuildingDevelopment(SelectableBuildings family, int upgrades);
  // None when the faction's weights give no family a ticket.
  static std::optional<SelectableBuildings> WantedBuilding(Factions faction);
  static ProvinceList AvailableBuildTargets(Factions faction);
  static ProvinceList AvailableUpgradeTargets(SelectableBuildings family, Factions faction);
  static void FindAndStartBuilding(const ProvinceList& candidates, SelectableBuildings family);

 private:
  bool TryToBuild(Factions faction) const;

  bool CanBuildBaseBuilding_ = false;
};

class ColonizeDecision_Manager final : public IManageFactionAction {
 public:
  bool IsActionAppropriate(Factions faction) override;
  void DoAction(Factions faction) override;
};

// Adds troops of one kind to every province that has room for them.
class TrainDecision_Manager final : public IManageFactionAction {
 public:
  bool IsActionAppropriate(Factions faction) override;
  void DoAction(Factions faction) override;
  // Of a round of infantry.
  static float PotatoCost(Factions faction);
};

class ResearchDecision_Manager final : public IManageFactionAction {
 public:
  bool IsActionAppropriate(Factions faction) override;
  void DoAction(Factions faction) override;
};

class FarmDecision_Manager final : public IManageFactionAction {
 public:
  bool IsActionAppropriate(Factions) override { return true; }
  void DoAction(Factions faction) override;
};

}  // namespace Kolvane
