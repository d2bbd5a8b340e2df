/*
 * Plays the title over the menu frame, then hands over to the world screen behind a black fade.
 * The end of the entrance animation and a tap on the title both call EndThematicStart on the
 * container, which forwards to a handler that acts on the first call only. The handler starts the
 * fade and gives it the swap of screens as an action, which an event halfway through the fade
 * carries out. The container holds the references that the handler works on, so they have to be
 * filled before either call can arrive.
 */
#include "menu/frame/opening.h"

#include "core/api/menu.h"
#include "core/api/service_container.h"
#include "map/api/scene_components.h"
#include "menu/frame/menu_potato.h"
#include "menu/profile/profile_controller.h"
#include "platform/animation/curves.h"
#include "theme/backdrop.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kEntranceSeconds = 1.7f;
constexpr float kFadeSeconds = 0.6f;

// Fades to black and back, and swaps the screens while nothing can be seen.
class BlackScreenTransition final : public Destroy_Component {
 public:
  void StartTransition(std::function<void()> TransitionAction) {
    // The object is built hidden, so it has to be made active for the black to show at all.
    object().SetActive(true);
    CurrentTransitionAction = std::move(TransitionAction);
    object().GetComponent<Animator>()->SetTrigger("Fade");
  }

  void DoTransitionAction() const {
    if (CurrentTransitionAction) CurrentTransitionAction();
  }

  std::function<void()> CurrentTransitionAction;
};

class IMainMenuTheme : public ISystemService {
 public:
  virtual void EndThematicStart() = 0;
};

class MainMenuThemeSystemContainer final : public SystemContainer<IMainMenuTheme> {
 public:
  void EndThematicStart() { ReturnService().EndThematicStart(); }

  Ref<BlackScreenTransition> blackScreen;
  std::vector<Ref<GameObject>> objectsToDisable;
  Ref<MenuBase> mainUI;

 private:
  Shared<IMainMenuTheme> CreateNewSystem() override;
};

class ThemeHandler final : public IMainMenuTheme {
 public:
  explicit ThemeHandler(MainMenuThemeSystemContainer& container) : container_(container) {}

  void EndThematicStart() override {
    // The entrance may end while the fade that a tap began is under way.
    if (std::exchange(ended_, true)) return;
    // Nothing in here runs until the fade reaches its middle. The lambda keeps `this`, so the
    // handler must live at least that long.
    container_.blackScreen->StartTransition([this] {
      for (const Ref<GameObject>& object : container_.objectsToDisable) object->SetActive(false);
      container_.mainUI->EnableMenu();
      TellUnreadProfileFiles();
    });
  }

 private:
  MainMenuThemeSystemContainer& container_;
  bool ended_ = false;
};

Shared<IMainMenuTheme> MainMenuThemeSystemContainer::CreateNewSystem() { return MakeShared<ThemeHandler>(*this); }

void AnimateFade(Widget& black) {
  auto& transition = black.object().AddComponent<BlackScreenTransition>();
  auto& animator = black.object().AddComponent<Animator>();
  animator.unscaledTime = true;
  AnimatorState fade{.name = "Fade", .seconds = kFadeSeconds};
  // The black is full from 0.42 to 0.58 of the 0.6 seconds, about 0.25 s to 0.35 s. The event at
  // 0.5, which is 0.3 s, falls inside that stretch. If the keys or the event move, keep it there,
  // or the swap of screens can be seen.
  fade.pose = [&black](float t) { black.opacity = Keys(t, {{0, 0}, {0.42f, 1}, {0.58f, 1}, {1, 0}}); };
  fade.events.push_back({0.5f, [&transition] { transition.DoTransitionAction(); }});
  // Comes when the opacity is back at 0. The transition serves for one fade.
  fade.events.push_back({1, [&transition] { transition.destroyThis(); }});
  animator.AddState({.name = "Clear"}).AddState(fade).OnTrigger("Fade", "Fade");
}

// The rulers of the six other cultivars in a wedge behind the Russets' own.
void LineUpRulers(FigureView& view) {
  struct Ruler {
    const char* character;
    Vec3 place;
    float scale;
  };
  // Runs from the back row to the front: y falls from 1.75 to 0 while the scale grows from 0.62 to
  // 1.15, which gives the wedge its depth.
  const Ruler rulers[] = {{"leader_White", {-0.85f, 1.75f}, 0.62f}, {"leader_Yellow", {0.85f, 1.75f}, 0.62f},
                          {"leader_Green", {-1.95f, 1.35f}, 0.7f},  {"leader_Fingerling", {1.95f, 1.35f}, 0.7f},
                          {"leader_Red", {-1.5f, 0.3f}, 0.82f},     {"leader_Purple", {1.5f, 0.3f}, 0.82f},
                          {"leader_Russet", {0, 0}, 1.15f}};
  for (const Ruler& ruler : rulers) {
    GameObject& spot = view.stage().AddChild(ruler.character, ruler.place);
    spot.SetLocalScale(ruler.scale);
    const PotatoFigure figure = AddPotato(spot, ruler.character);
    // Only the last entry stands at x = 0, so the place doubles as the mark of our own ruler.
    // Another ruler put in the middle would count as ours too.
    const bool ours = ruler.place.x == 0;
    figure.animator.unscaledTime = true;
    figure.rig.SetMood(ours ? PotatoMood::Happy : PotatoMood::Sly);
    // Turns the outer rulers inward: x = -1.95 faces right and x = 1.95 faces left. The middle one
    // faces right.
    figure.rig.SetFacingRight(ruler.place.x <= 0);
    // The condition always holds, so the dance needs no trigger from outside.
    if (ours) figure.animator.When([] { return true; }, "Dance");
  }
}

void AnimateEntrance(Widget& opening, MainMenuThemeSystemContainer& theme) {
  Widget& title = Node::Part(opening, "Logo");
  Widget& motto = Node::Part(opening, "Motto");
  AnimatorState entrance{.name = "Entrance", .seconds = kEntranceSeconds};
  // The motto begins at 0.2, which is 0.34 s into the 1.7 s, while the title is still growing.
  entrance.pose = [&title, &motto](float t) {
    title.object().SetLocalScale(EaseOutBack(Stretch(t, 0, 0.3f)));
    motto.opacity = Stretch(t, 0.2f, 0.4f);
  };
  entrance.events.push_back({1, [&theme] { theme.EndThematicStart(); }});
  auto& animator = opening.object().AddComponent<Animator>();
  animator.unscaledTime = true;
  animator.AddState(entrance);
}

}  // namespace

void InstallOpening(GameObject& scene, GameObject& frame, MenuBase& worldScreen) {
  auto& theme = AddSystem<MainMenuThemeSystemContainer>(scene);
  theme.mainUI = worldScreen;
  Stack(Backdrop("menu/backdrop"), Picture("menu/title").Name("Logo").Size(960, 320).At(Place::Center, 0, -560),
        OutlinedLabel("A kingdom from the ground up", 52).Name("Motto").At(Place::Center, 0, -350),
        Figure(900, 4.4f).Width(1080).At(Place::Center, 0, 130).Set<FigureView>(LineUpRulers))
      .Name("Opening")
      .Fill()
      .OnTap(theme, &MainMenuThemeSystemContainer::EndThematicStart)
      .Set<Button>([](Button& button) { button.dips = false; })
      .Then([&theme](Widget& opening) { AnimateEntrance(opening, theme); })
      .Into(theme.objectsToDisable)
      .Build(frame);
  // Built after the opening in the same frame, so that it lies over the title. While it is shown
  // it takes the taps, which then no longer reach the title.
  Box(kBlack)
      .Name("Black Screen")
      .Fill()
      .Opacity(0)
      .BlocksTaps()
      .Hidden()
      .Then(AnimateFade)
      .Into(theme.blackScreen)
      .Build(frame);
}

}  // namespace Kolvane
