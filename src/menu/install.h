#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// The profile and the other services that live as long as the application.
void InstallMenuServices(ServiceHandler& app);
void InstallMainMenu(GameObject& scene);
// The game scene's share: the settings, and what the profile gives a campaign.
void InstallMenuInCampaign(GameObject& scene);

}  // namespace Kolvane
