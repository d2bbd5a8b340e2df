#pragma once

#include <string>
#include <vector>

#include "core/api/service.h"
#include "core/api/timer.h"
#include "military/api/military_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Hex_Info;
class Text;

// The warning on a raided province. If it runs out before the player confronts the raiders, the province is theirs.
class RaidContainer final : public Component, public ITimer<RaidClass> {
 public:
  Shared<Battle_Class> BattleInfo() const { return TimeLeft()->PossibleBattleData; }

  void Initialize() override;
  void TickDownTime() override;
  void FinishTimer() override;
  void Abort() override;
  std::string ClassLogableInfo() const override;
  // Meets the raiders with the capital's whole army.
  void ConfrontRaid();

  Ref<Text> RaidText;
  Ref<Hex_Info> raidTarget;

 private:
  void ShowTimeLeft(bool asSiege);
  void End();
};

class IRaidHandler : public ISystemService {
 public:
  static constexpr int kWarningSeconds = 90;

  // The raiders stay in their own province until the raid is confronted.
  virtual void StartNewRaid(Shared<Battle_Class> RaidInfo) = 0;
  // The raid on the province that ends first; empty when there is none.
  virtual Ref<RaidContainer> GetActiveRaid(const ICoordinate& Position) const = 0;
  // In the order in which they began.
  virtual std::vector<Hex_Coordinate> currentRaidPositionList() const = 0;
  virtual void RemoveTimer(const Ref<RaidContainer>& timer) = 0;
};

}  // namespace Kolvane
