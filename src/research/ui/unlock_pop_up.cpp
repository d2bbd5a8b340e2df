/*
 * Builds the overlay that announces an unlock and animates its arrival. `BuildUnder` creates the
 * widgets and the animator and leaves the object hidden; an announcement activates it, sets the
 * first pose, fires the trigger and fills in the texts. The animator then drives `Pose` and
 * finally calls `AllowDismissal`, and only from then on does `Dismiss` react to a tap. Hiding the
 * object resets that permission, so each announcement has to arrive in full.
 */
#include "research/ui/unlock_pop_up.h"

#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "research/ui/research_info.h"
#include "research/ui/tree_looks.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kArrivalSeconds = 0.6f;

}  // namespace

UnlockingResearchUIComponent& UnlockingResearchUIComponent::BuildUnder(GameObject& parent) {
  auto& popUp = parent.AddChild("Unlock Pop-up").AddComponent<UnlockingResearchUIComponent>();
  popUp.BuildWidgets();
  popUp.animator_ = popUp.object().AddComponent<Animator>();
  // The game stands still behind the research screen. On game time the arrival would not advance
  // there, and the pop-up could not be closed.
  popUp.animator_->unscaledTime = true;
  // "Waiting" has no pose and no events, so nothing moves until the trigger starts "Arriving".
  popUp.animator_->AddState({.name = "Waiting"})
      .AddState({.name = "Arriving",
                 .seconds = kArrivalSeconds,
                 .pose = [&popUp](float t) { popUp.Pose(t); },
                 .events = {{1, [&popUp] { popUp.AllowDismissal(); }}}})
      .OnTrigger("Unlock", "Arriving");
  popUp.object().SetActive(false);
  return popUp;
}

void UnlockingResearchUIComponent::BuildWidgets() {
  const Node emblem = Stack(Icon("effects/rays", 460).Tint(Palette::kGold).At(Place::Center).Into(rays_),
                            Icon("", 240).At(Place::Center).Into(IconImage_))
                          .Height(400);
  const Node banner =
      Column(OutlinedLabel("", 60).Lines(2).Into(TechnologyName_), Card(Label().Into(TechnologyEffects_)))
          .Then(Wear(Skins::Flat(Palette::kRusset, 36)))
          .Padding(Palette::kMargin)
          .Into(BackgroundBanner_);
  const Node sheet = Column(OutlinedLabel("Unlocked!", 84).Into(UnlockedText_), emblem, banner,
                            OutlinedLabel("Tap to continue", 36).Into(hint_))
                         .Justify(Alignment::Center)
                         .Padding(Palette::kMargin)
                         .Gap(30);
  // The whole overlay takes the tap, so the player can close it from anywhere on the screen.
  Overlay(sheet)
      .Name("Dismiss Unlock")
      .Background(Palette::kDim.WithAlpha(0.88f))
      .OnTap(*this, &UnlockingResearchUIComponent::Dismiss)
      .Set<Button>([](Button& button) { button.dips = false; })
      .Build(*this);
}

// The parts overlap in time. With an arrival of 0.6 seconds the banner unfolds until 0.3, the
// emblem grows from 0.12 to 0.48, and the hint fades in from 0.48 to the end, just as taps begin
// to count.
void UnlockingResearchUIComponent::Pose(float t) {
  BackgroundBanner_->object().SetLocalScale({1, EaseOutBack(Stretch(t, 0, 0.5f))});
  IconImage_->object().SetLocalScale(EaseOutBack(Stretch(t, 0.2f, 0.8f)));
  rays_->object().SetLocalScale(EaseOut(t));
  rays_->object().SetLocalRotation(90 * EaseOut(t));
  hint_->opacity = Stretch(t, 0.8f, 1);
}

void UnlockingResearchUIComponent::DoUnlockingEffectGeneric(const std::string& Title, const std::string& Effects,
                                                            const std::string& Icon) {
  object().SetActive(true);
  // The widgets still have the final scale of the previous announcement, which could show for a
  // moment before the animation takes over.
  Pose(0);
  animator_->SetTrigger("Unlock");
  TechnologyName_->SetText(Title);
  TechnologyEffects_->SetText(WithLineBreaks(Effects));
  IconImage_->SetPicture(Icon);
}

void UnlockingResearchUIComponent::DoUnlockingEffect(ResearchTree tree, const std::string& Title,
                                                     const std::string& Effects, const std::string& Icon) {
  DoUnlockingEffectGeneric(Title, Effects, Icon);
  // Banner and heading share one colour of the tree, so that they match.
  BackgroundBanner_->SetColor(LooksOf(tree).banner);
  UnlockedText_->SetColor(LooksOf(tree).banner);
}

void UnlockingResearchUIComponent::Dismiss() {
  if (dismissalable_) object().SetActive(false);
}

}  // namespace Kolvane
