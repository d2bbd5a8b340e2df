#pragma once

#include "construction/api/building_types.h"
#include "construction/api/job_records.h"
#include "core/api/service.h"

// The services that run timed work on provinces. Each sets the province's `construction` flag while a job runs.

namespace Kolvane {

class Hex_Info;

// Builds and upgrades. Everyone but the player's menus brings a record of their own to InitiateTimer.
class IManageConstruction : public ISystemService {
 public:
  // The player's order, at the player's build time. The menus have checked that it is allowed.
  virtual void BuildConfirmation(int BuildNum, Hex_Info& BuildTarget, bool ApplyDevelopment = true) = 0;
  // Does nothing while a construction runs on the province.
  virtual void InitiateTimer(Shared<BuildingTimerClass> TimerData) = 0;
};

// Hands unclaimed land to a faction after 90 seconds, for one builder or colonist.
class IManageColonization : public ISystemService {
 public:
  // Does nothing on a busy province, or with nobody free to send.
  virtual void StartColonization(Hex_Info& ColonizeProvince, Factions FactionColonizing) = 0;
  virtual void InitiateTimer(Shared<ColonizationData> TimerData) = 0;
};

class IManageChopping : public ISystemService {
 public:
  virtual void StartChopping(Hex_Info& chopTarget) = 0;
};

// Turns a province's building and development into potatoes.
class IManageExploitDevelopment : public ISystemService {
 public:
  virtual void StartExploitation(Hex_Info& exploitTarget) = 0;
};

class IUpgradeCapital : public ISystemService {
 public:
  // One level up, with its picture.
  virtual void UpgradeCapital() = 0;
};

// Whether a construction or an upgrade runs on it. The `construction` flag also stands for other work.
bool IsBeingBuiltOn(const Hex_Info& province);

// Gives a province a building, or a higher level of its own, for no builder and no development; any other building
// makes way. The levels are counted all the same. False, with nothing done, while the province is being built on.
bool GiveBuilding(Hex_Info& province, int type, int seconds = 0);

}  // namespace Kolvane
