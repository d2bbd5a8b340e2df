#pragma once

#include <optional>

#include "theme/node.h"
#include "tutorial/ui/pointing_hand.h"

namespace Kolvane {

// Dims the screen around one rectangle, and refuses every tap but those that it is told to let through there.
class Spotlight : public Widget {
 public:
  static Node Describe();

  // The light reaches `halo` beyond the rectangle, less where words stand closer, and stays inside the window. The
  // hand that points at a tappable one keeps out of the way of what else there is to read or tap.
  void Shine(const Rect& rect, float halo, bool tappable, std::span<const KeepClear> keepClear = {});
  void SwitchOff();
  // For a moment it refuses in silence: a player who was told to tap fast does not stop at once.
  void ForgiveLateTaps();
  // The rectangle that takes taps, if any does.
  std::optional<Rect> opening() const { return tappable_ ? target_ : std::nullopt; }
  // The outer edge of the gold rim, and where the hand is, when they are shown.
  std::optional<Rect> rim() const;
  std::optional<HandPose> hand() const;

 protected:
  void Draw(DrawList& list, Vec2 size, Paint& paint) override;

 private:
  void OnLateFrame() override;
  void PlaceShutters();
  void Refuse();
  void DrawHand(DrawList& list) const;

  // Four unseen buttons as large as the screen, slid aside to the left, right, top and bottom of the opening.
  std::vector<Ref<Widget>> shutters_;
  std::optional<Rect> target_;
  Rect goal_;
  Rect beam_;  // glides after `goal_`
  Rect rippleRoom_;
  std::optional<HandPose> hand_;
  Vec2 handMiddle_;  // glides after the middle of `hand_`
  bool tappable_ = false;
  double refusedAt_ = -1;
  double silentUntil_ = 0;
};

}  // namespace Kolvane
