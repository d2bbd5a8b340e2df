/*
 * Registers the online features in three groups, by how long they live. Controllers go on the
 * application's service handler, while systems and screens go on the main menu's or the campaign's
 * scene. The application's group has to be in place before the main menu starts, since the
 * tournament rewards check there looks up the tournament controller.
 */
#include "online/install.h"

#include "core/api/service_handler.h"
#include "online/achievements.h"
#include "online/cloud_keys.h"
#include "online/leaderboards.h"
#include "online/privacy/privacy.h"
#include "online/tournament/rewards.h"
#include "online/tournament/tournament_client.h"
#include "online/tournament/user_record.h"
#include "online/ui/cloud_save_menu.h"
#include "online/ui/news_menu.h"
#include "online/ui/run_summary.h"
#include "online/ui/tournament_menu.h"

namespace Kolvane {

void InstallOnlineServices(ServiceHandler& app) {
  app.AddController<CloudKeysControllerContainer>();
  app.AddController<TournamentController>();
  app.AddController<AchievementControllerContainer>();
  app.AddController<LeaderboardControllerContainer>();
}

void InstallOnlineInMainMenu(GameObject& scene) {
  InstallTournamentMenu(scene);
  InstallTournamentRewards(scene);
  InstallNews(scene);
  InstallCloudSaveMenu(scene);
  InstallPrivacy(scene);
}

void InstallOnlineInCampaign(GameObject& scene) {
  AddSystem<UserRecordSystemContainer>(scene);
  InstallTournamentRunSummary(scene);
}

}  // namespace Kolvane
