#pragma once

#include <string_view>

#include "core/api/incident_type.h"
#include "core/api/mode_information.h"
#include "notifications/api/notification_system.h"

namespace Kolvane {

// Arms the story chains that the profile has unlocked, once, in a new campaign.
class IIncidentIntializer : public ISystemService {
 public:
  virtual void InitializeIncidents() = 0;
};

class IncidentInitializer final : public IIncidentIntializer,
                                  public DependsOn<INotificationSystem, IManageGameModeSetUp> {
 public:
  void InitializeService() override;
  void InitializeIncidents() override;
  void InitializeSpecificIncident(IncidentType incident);
};

// Empty for the portal, which a research tower starts.
std::string_view TreeOfIncident(IncidentType incident);

}  // namespace Kolvane
