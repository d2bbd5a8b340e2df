#include "app/scenes.h"

#include "ai/install.h"
#include "capital/install.h"
#include "construction/install.h"
#include "core/api/game_state.h"
#include "core/install.h"
#include "core/ui/save_screens.h"
#include "factions/install.h"
#include "map/install.h"
#include "menu/guide/install.h"
#include "menu/install.h"
#include "military/install.h"
#include "notifications/install.h"
#include "online/install.h"
#include "platform/scene/scenes.h"
#include "research/install.h"
#include "special_events/install.h"
#include "tutorial/install.h"

namespace Kolvane {
namespace {

// The processors and controllers. They start with whichever scene is loaded first, and so do the words that nothing
// will be saved, or that the folder is not guarded.
void InstallApplicationServices(GameObject& scene) {
  TellIfNothingWillKeep(scene);
  TellIfFolderUnguarded(scene);
  ServiceHandler& app = InstallServiceFrame(scene);
  InstallCoreServices(app);
  InstallFactionServices(app);
  InstallMilitaryServices(app);
  InstallConstructionServices(app);
  InstallMenuServices(app);
  InstallGuideService(app);
  InstallOnlineServices(app);
}

void BuildMainMenu(GameObject& scene) {
  InstallApplicationServices(scene);
  InstallMainMenu(scene);
  InstallOnlineInMainMenu(scene);
}

// The order matters: services start in it as far as their dependencies allow, and not all of them list everything that
// they use. The save comes first, and the mode and the map come before the clock, for which most others wait.
void BuildCampaign(GameObject& scene) {
  InstallApplicationServices(scene);
  InstallCampaign(scene);
  InstallMap(scene);
  InstallClock(scene);
  InstallFactions(scene);
  InstallConstruction(scene);
  InstallResearch(scene);
  InstallCapital(scene);
  InstallNotifications(scene);
  InstallMilitary(scene);
  InstallAi(scene);
  InstallSpecialEvents(scene);
  InstallMenuInCampaign(scene);
  InstallOnlineInCampaign(scene);
  InstallTutorials(scene);
  InstallGuideButton();
  InstallDebugPanel(scene);
  InstallMiscChecks(scene);
}

// It is loaded on top of another scene, so it must not have a service frame: every system would start again.
void BuildGuide(GameObject& scene) { InstallGuide(scene); }

}  // namespace

void RegisterScenes() {
  Scenes::Register(kMainMenuScene, ToInt(GameStates::MainMenu), BuildMainMenu);
  Scenes::Register(kGameScene, ToInt(GameStates::Gameplay), BuildCampaign);
  Scenes::Register(kGuideScene, ToInt(GameStates::Guide), BuildGuide);
}

}  // namespace Kolvane
