#pragma once

namespace Kolvane {

class GameObject;
class ServiceHandler;

// Remote keys, the tournament, achievements and leaderboards, which live as long as the application.
void InstallOnlineServices(ServiceHandler& app);
void InstallOnlineInMainMenu(GameObject& scene);
void InstallOnlineInCampaign(GameObject& scene);

}  // namespace Kolvane
