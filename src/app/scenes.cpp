#include "app/scenes.h"

#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

void BuildMainMenu(GameObject& scene) {}
void BuildCampaign(GameObject& scene) {}
void BuildGuide(GameObject& scene) {}

}  // namespace

void RegisterScenes() {
  Scenes::Register("Main_Menu", 0, BuildMainMenu);
  Scenes::Register("Hex_Land", 1, BuildCampaign);
  Scenes::Register("Guide_Scene", 2, BuildGuide);
}

}  // namespace Kolvane
