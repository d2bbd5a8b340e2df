/*
 * Opens the guide by loading its scene over the current one, closes it by unloading that scene,
 * and sets the game state to match. The scene may not be there yet when OpenGuide returns, so a
 * routine looks for it two frame ends later and turns to the page.
 */
#include "menu/guide/guide_controller.h"

#include "core/api/game_state.h"
#include "menu/guide/guide_object.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace Kolvane {
namespace {

class GuideOpeningFunctionality final : public IGuideController, public DependsOn<IGameStateController> {
 public:
  void InitializeService() override {}

  void OpenGuide(const std::string& GuideName) override { OpenGuide(GuideName, GetController<IGameStateController>()); }

  void OpenGuide(const std::string& GuideName, IGameStateController& GameStateHolder) {
    GameStateHolder.SetCurrentGameState(GameStates::Guide);
    // IsLoaded alone would miss a load still under way, and a second call would then load the
    // scene twice.
    const bool loading = load_ && !load_->isDone;
    if (!loading && !Scenes::IsLoaded(kGuideScene)) load_ = Scenes::Load(kGuideScene, LoadMode::OnTop);
    host().StartRoutine(TurnToPage(GuideName));
  }

  void CloseGuide(IGameStateController& GameStateHolder) override {
    if (Scenes::IsLoaded(kGuideScene)) Scenes::Unload(kGuideScene);
    // The active scene's build index is used as the state, so the values of GameStates must follow
    // the build order of the scenes.
    GameStateHolder.SetCurrentGameState(static_cast<GameStates>(Scenes::Active().buildIndex));
  }

 private:
  // Takes the name by value, since the caller's string may be gone when the routine resumes.
  static Routine TurnToPage(std::string name) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // It may have been closed again already.
    if (const Ref<Guide_Object> guide = Scenes::FindComponent<Guide_Object>()) guide->SetUpMenu(name);
    Log::Warning("Guide_Object is not a service object and should be converted to one.");
  }

  Shared<SceneLoad> load_;
};

}  // namespace

Shared<IGuideController> GuideControllerContainer::CreateNewController() {
  return MakeShared<GuideOpeningFunctionality>();
}

}  // namespace Kolvane
