#pragma once

#include "core/api/day_pass.h"
#include "core/api/mode_information.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_system.h"
#include "support/campaign_test.h"

namespace Kolvane {

// A new campaign whose opening messages have been dismissed.
class EventTest : public CampaignTest {
 protected:
  void SetUp() override { NewCampaign(); }

  void NewCampaign(GameModes mode = GameModes::Standard);
  // Lets this many game seconds pass, dismissing whatever holds them up. Stops early once `title` is shown.
  bool ComesWithin(int seconds, std::string_view title);

  static INotificationSystem& notifications() { return GetSystem<INotificationSystem>(); }
  static bool IsRunning(std::string_view tree) {
    return notifications().NotifyTreeManager().IsRunning(DecisionTrees::Get(tree));
  }
  static int Now() { return GetSystem<IDayPassSystem>().SecondsSinceStart(); }
  static bool IsDue(const std::string& title) {
    return notifications().DecisionGenerator().FireRequirement().at(title)();
  }
  static void Choose(const std::string& title, int option) {
    notifications().DecisionGenerator().ResultAction().at(title)(option);
  }
};

}  // namespace Kolvane
