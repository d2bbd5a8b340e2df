/*
 * Moves a strip of equally wide panels sideways and keeps one of them selected. Arrow taps,
 * WaitSwipeToPoint and finger drags all end in Settle, which changes the selection by at most one
 * panel, sets the goal and reports the result. OnLateFrame then glides the strip towards that
 * goal. While currentlySimulating is set, touches are ignored, and WaitSwipeToPoint uses the same
 * flag to know when a glide is over.
 */
#include "theme/swipe_menu.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_system.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// A glide this near its goal counts as over.
constexpr float kArrived = 10;

void WireSelector(Widget& selector, Ref<GameObject> reactable) {
  GameObject& strip = Node::Part(selector, "Strip").object();
  SwipeMenuComponent& swipe = strip.AddComponent<SwipeMenuComponent>();
  for (const Ref<GameObject>& panel : strip.Children()) swipe.Content.push_back(panel->GetComponent<Widget>());
  swipe.SwipeReactable = reactable;
  swipe.leftButton = Node::Part<Button>(selector, "Previous");
  swipe.rightButton = Node::Part<Button>(selector, "Next");
  swipe.leftButton->onClick.Connect(swipe, [&swipe] { swipe.SwipeLeft(); });
  swipe.rightButton->onClick.Connect(swipe, [&swipe] { swipe.SwipeRight(); });
}

}  // namespace

void SwipeMenuComponent::OnCreate() {
  strip_ = object().GetComponent<Widget>();
  goal = storedXPosition = STARTING_X_LOCATION = strip_->offset.x;
  // Content must be filled by now, as at(0) throws on an empty list. Steps are measured by the
  // first panel's width, so a panel of another width would put those after it out of line.
  CONTENT_WIDTH = Content.at(0)->rect().width;
  for (const Ref<Widget>& panel : Content) {
    if (panel->rect().width == CONTENT_WIDTH) continue;
    Log::Error("The widths of the contents within the {0} are not equal! This is not allowed!", object().name());
  }
}

void SwipeMenuComponent::OnEnable() {
  if (setDefaultSelectionOnEnable) StartRoutine(WaitSwipeToPoint(defaultSelectionOnEnable));
}

void SwipeMenuComponent::SwipeLeft() {
  if (currentSelection == 0) return;
  currentlySimulating = simulateLSwipe = true;
  Ui::PlayClickSound();
}

void SwipeMenuComponent::SwipeRight() {
  if (currentSelection == lastPanel()) return;
  currentlySimulating = simulateRSwipe = true;
  Ui::PlayClickSound();
}

Routine SwipeMenuComponent::WaitSwipeToPoint(int swipeToPoint) {
  // Without the clamp an index past the ends would loop forever, since Settle never selects beyond
  // them.
  const int target = Clamp(swipeToPoint, 0, lastPanel());
  while (currentSelection != target) {
    Log::Info("oh yeah wait swipe to point");
    target < currentSelection ? SwipeLeft() : SwipeRight();
    do {
      co_await NextFrame();
    } while (currentlySimulating);
  }
}

void SwipeMenuComponent::JumpTo(int panel) {
  currentSelection = Clamp(panel, 0, lastPanel());
  // Clearing pending steps and putting the strip exactly at rest leaves Settle nothing to move, so
  // it just sets the goal and reports.
  simulateLSwipe = simulateRSwipe = false;
  strip_->offset.x = storedXPosition = RestPosition();
  Settle();
}

bool SwipeMenuComponent::IsSelectingButton() const { return static_cast<bool>(Ui::selected().As<Button>()); }

int SwipeMenuComponent::ScaleAdjustedContentWidth() const { return ToInt(CONTENT_WIDTH * object().localScale().x); }

float SwipeMenuComponent::RestPosition() const {
  // With a start of 0, a width of 660 and a scale of 1, panel 2 rests at -1320: later panels lie
  // to the right, so the strip moves left.
  return STARTING_X_LOCATION - static_cast<float>(currentSelection * ScaleAdjustedContentWidth());
}

void SwipeMenuComponent::OnLateFrame() {
  if (leftButton && rightButton) ColorArrows();
  const Touch* touch = Input::touches().empty() || currentlySimulating ? nullptr : &Input::touches().front();
  if (touch != nullptr) Follow(*touch);
  if ((touch != nullptr && touch->phase == TouchPhase::Ended) || simulateLSwipe || simulateRSwipe) Settle();

  float& x = strip_->offset.x;
  // A finger on the screen holds the glide, or the strip would be pulled back to the old goal
  // during a drag.
  if (touch == nullptr) x = Lerp(x, goal, lerpSpeed * Time::RealDelta());
  if (std::abs(goal - x) < kArrived) currentlySimulating = false;
}

void SwipeMenuComponent::ColorArrows() {
  leftButton->tint = currentSelection == 0 ? DisabledColor : ActivatedColor;
  rightButton->tint = currentSelection == lastPanel() ? DisabledColor : ActivatedColor;
}

void SwipeMenuComponent::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) storedXPosition = RestPosition();
  if (touch.phase == TouchPhase::Moved && !IsSelectingButton()) strip_->offset.x += touch.delta.x;
}

// Picks a neighbour when the strip has moved over a quarter of a panel from its stored position,
// or when a step was requested. For a width of 660 the limit is 165: from 0, a drag to -200
// selects the next panel, while one to -100 glides back. A left and a right request at once cancel
// out.
void SwipeMenuComponent::Settle() {
  const double x = strip_->offset.x;
  const double quarter = 0.25 * ScaleAdjustedContentWidth();
  if ((x > storedXPosition + quarter || simulateLSwipe) && !simulateRSwipe) {
    --currentSelection;
  } else if ((x < storedXPosition - quarter || simulateRSwipe) && !simulateLSwipe) {
    ++currentSelection;
  }
  // Dragging past an end gives -1 or one too many; the clamp restores the end panel, and the strip
  // glides back.
  currentSelection = Clamp(currentSelection, 0, lastPanel());
  // Also the stored position, for a touch whose beginning went unseen during a glide.
  goal = storedXPosition = RestPosition();
  simulateLSwipe = simulateRSwipe = false;
  if (SwipeReactable) SwipeReactable->GetComponent<ISwipeReactable>()->SwipeResult(currentSelection);
}

Node SwipeSelector(Component& reactable, const std::vector<Node>& panels, float panelWidth) {
  Node strip = Row().Name("Strip").Gap(0).Align(Alignment::Stretch).Justify(Alignment::Start);
  for (const Node& panel : panels) strip.Add(Stack(panel).Name("Panel").Width(panelWidth).Padding(10, 0));
  // The strip overflows its window to the right. It needs its true width, or it counts as out of sight once it has
  // moved.
  strip.Width(panelWidth * static_cast<float>(panels.size()));
  // The panels are as high as the selector, which a caller may let grow.
  const Node window = Row(strip.AlignSelf(Alignment::Stretch))
                          .Justify(Alignment::Start)
                          .Name("Window")
                          .Width(panelWidth)
                          .AlignSelf(Alignment::Stretch)
                          .Clip()
                          .BlocksTaps();
  // Silent, because SwipeLeft and SwipeRight play the click themselves, and play none at an end.
  return Row(IconButton("icons/back").Name("Previous").Silent(), window, IconButton("icons/next").Name("Next").Silent())
      .Name("Selector")
      .Then([target = Ref(reactable.object())](Widget& selector) { WireSelector(selector, target); });
}

}  // namespace Kolvane
