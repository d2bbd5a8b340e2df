/*
 * Arms the decision trees of the incidents a profile has unlocked. Starting the service does this
 * only for a new campaign, and a tournament arms none. Each incident is translated to the name of
 * its tree, and an empty name means that there is nothing to arm.
 */
#include "notifications/incidents.h"

#include "core/api/data_handler.h"
#include "menu/api/profile.h"
#include "notifications/api/notify.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"

namespace Kolvane {

// The strings are keys passed to ArmTree, not display text, so rewording one here cuts the link to
// its tree.
std::string_view TreeOfIncident(IncidentType incident) {
  switch (incident) {
    case IncidentType::RevengeOfCruelRussets:
      return "Revenge of the Russets";
    case IncidentType::WhiteCitadel:
      return "White Citadel";
    case IncidentType::FingerRebellion:
      return "Finger Rebellion";
    case IncidentType::RedPurpleWar:
      return "Red and Purple War";
    case IncidentType::ForgottenEye:
      return "Forgotten Eye";
    case IncidentType::TuberianWedding:
      return "Tuberian Wedding";
    case IncidentType::GreenCivilWar:
      return "Green Civil War";
    default:
      return "";
  }
}

void IncidentInitializer::InitializeService() {
  if (!IsContinuedCampaign()) InitializeIncidents();
}

void IncidentInitializer::InitializeIncidents() {
  if (CampaignMode() == GameModes::Tournament) return;
  std::vector<IncidentType> armed;
  for (IncidentType incident : Profile().GetUnlockedIncidents()) {
    if (Contains(armed, incident)) continue;
    // Noted before the attempt, so a repeated entry is not tried again even if the first try
    // fails: a list of A, B, A arms A and B.
    armed.push_back(incident);
    Guard("Arming an incident", [&] { InitializeSpecificIncident(incident); });
  }
}

void IncidentInitializer::InitializeSpecificIncident(IncidentType incident) {
  // Zero counts as a limit too; only a negative TimeVictory means none.
  const bool hasTimeLimit = CampaignOptions().TimeVictory >= 0;
  if (incident == IncidentType::RevengeOfCruelRussets && hasTimeLimit) return;
  if (const std::string_view tree = TreeOfIncident(incident); !tree.empty()) ArmTree(tree);
}

}  // namespace Kolvane
