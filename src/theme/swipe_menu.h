#pragma once

#include <vector>

#include "platform/scene/routine.h"
#include "theme/node.h"
#include "theme/swipe_reactable.h"

namespace Kolvane {

class Button;
struct Touch;

// The moving strip of a horizontal selector, stepped by a swipe or by its arrows. It reads touches from the whole
// screen, so only one may be active at a time.
class SwipeMenuComponent : public Component {
 public:
  void SwipeLeft();
  void SwipeRight();
  // Steps to a panel, one glide after another.
  Routine WaitSwipeToPoint(int swipeToPoint);
  // Shows a panel at once, and reports it.
  void JumpTo(int panel);
  bool IsSelectingButton() const;
  int ScaleAdjustedContentWidth() const;

  float STARTING_X_LOCATION = 0;
  float CONTENT_WIDTH = 0;
  int currentSelection = 0;
  float lerpSpeed = 10;
  float goal = 0;
  bool setDefaultSelectionOnEnable = false;
  int defaultSelectionOnEnable = 0;
  std::vector<Ref<Widget>> Content;
  Ref<GameObject> SwipeReactable;
  Ref<Button> leftButton;
  Ref<Button> rightButton;
  float storedXPosition = 0;
  bool simulateLSwipe = false;
  bool simulateRSwipe = false;
  bool currentlySimulating = false;
  Color DisabledColor{1, 1, 1, 0.4f};
  Color ActivatedColor{1, 1, 1, 1};

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  int lastPanel() const { return static_cast<int>(Content.size()) - 1; }
  float RestPosition() const;
  void ColorArrows();
  void Follow(const Touch& touch);
  void Settle();

  Ref<Widget> strip_;
};

// The panels between two arrows, named "Previous" and "Next". `reactable` is the menu that implements ISwipeReactable.
// `.Into(ref)` gives the SwipeMenuComponent. Given `Grow()`, the panels take the height that it gains.
Node SwipeSelector(Component& reactable, const std::vector<Node>& panels, float panelWidth = 660);

}  // namespace Kolvane
