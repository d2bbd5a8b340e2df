#include "menu/install.h"

#include "core/api/service_handler.h"
#include "menu/economy/daily_rewards.h"
#include "menu/economy/purchase.h"
#include "menu/profile/profile_controller.h"

namespace Kolvane {

void InstallMenuServices(ServiceHandler& app) { app.AddController<EncryptedDataControllerContainer>(); }

void InstallMainMenu(GameObject& scene) {
  InstallPurchases(scene);
  InstallDailyRewards(scene);
}

void InstallMenuInCampaign(GameObject& scene) {}

}  // namespace Kolvane
