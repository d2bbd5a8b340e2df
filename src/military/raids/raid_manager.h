/*
 * Declares the keeper of all running raids, which joins the raid interface, saving and the shared
 * timer list. Changes to that list go through InitiateTimer and RemoveTimer, so that the alert
 * follows.
 */
#pragma once

#include "core/api/timer_handler_base.h"
#include "military/api/raids.h"

namespace Kolvane {

class RaidNotificationButton;

class RaidManager final : public IRaidHandler, public ISaveable, public TimerHandlerBase<RaidContainer, RaidClass> {
 public:
  RaidManager() : TimerHandlerBase(/*ClearAfterTimer=*/true) {}

  void InitializeService() override;
  void InitiateTimer(Shared<RaidClass> record) override;
  void RemoveTimer(const Ref<RaidContainer>& timer) override;
  void StartNewRaid(Shared<Battle_Class> RaidInfo) override;
  Ref<RaidContainer> GetActiveRaid(const ICoordinate& Position) const override;
  std::vector<Hex_Coordinate> currentRaidPositionList() const override;
  void Save(AllSaveClasses& SaveData) override;

 private:
  void RefreshAlert() const;

  // Empty when the scene has no such button; the alert is then skipped.
  Ref<RaidNotificationButton> notificationButton_;
};

}  // namespace Kolvane
