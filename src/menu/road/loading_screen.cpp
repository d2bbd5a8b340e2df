/*
 * Builds a hidden loading screen and runs scene loads behind it. A caller hands over a scene name;
 * a random tip is set, the screen is shown, and a routine follows the load frame by frame and
 * moves the bar. InstallLoadingScreen has to run first, since it fills the slider, tip and screen
 * references that the other methods use.
 */
#include "menu/road/loading_screen.h"

#include "core/api/service_container.h"
#include "menu/frame/menu_potato.h"
#include "platform/base/random.h"
#include "theme/backdrop.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The progress at which a load that is held back waits.
constexpr float kReady = 0.9f;

}  // namespace

// The size is part of the header's declaration too, so a new tip means raising it in both places.
// A size larger than the list would leave null entries for Random::Pick to draw.
const std::array<const char*, 6> Loading_Script::tips = {
    "Deserts will decrease your farms' yield by 10! You probably shouldn't build your farms there, unless you were "
    "really desperate.",
    "Grasslands will increase your farms' yield by 20! They are extremely valuable for building your empire.",
    "Jungles take a long time to cut down, which is why it takes one extra minute to build in those areas.",
    "You start out with only 2 build slots, so you can only construct 2 buildings at a time.",
    "There are so many taters out there! You can use agents to explore the world without having to conquer land.",
    "Infantry troops are in the front line, so they die first in battles. Be sure to have many of them to protect your "
    "more expensive troops.",
};

void Loading_Script::LoadWithLoadingScreen(const std::string& SceneName) {
  tipText->SetText(Random::Pick(tips));
  loadingScreenObj->SetActive(true);
  StartRoutine(Load(SceneName));
}

// The name is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine Loading_Script::Load(std::string sceneName) {
  aSync_ = Scenes::Load(sceneName);
  aSync_->allowActivation = false;
  while (!aSync_->isDone) {
    // The next line reads the flag set here, so the bar goes from 0.9 to 1 in this same pass.
    if (aSync_->progress == kReady) aSync_->allowActivation = true;
    loadSlider->SetValue(aSync_->allowActivation ? 1 : aSync_->progress);
    co_await NextFrame();
  }
}

Loading_Script& InstallLoadingScreen(GameObject& scene) {
  auto& loading = AddObjectWith<Loading_Script>(scene);
  Stack(Backdrop("menu/backdrop"), Picture("menu/title").Size(960, 320).At(Place::Center, 0, -560),
        Card(Title("Planting a World"), ProgressBar().Into(loading.loadSlider), Label().Into(loading.tipText))
            .Padding(Palette::kMargin)
            .Gap(28)
            .Width(940)
            .At(Place::Center, 0, 380))
      .Name("Loading Screen")
      .BlocksTaps()
      .Layer(UiLayer::Loading)
      .Hidden()
      .Into(loading.loadingScreenObj)
      .Build(loading);
  return loading;
}

}  // namespace Kolvane
