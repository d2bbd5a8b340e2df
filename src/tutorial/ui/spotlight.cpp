/*
 * Shades the window except for a light around one target, and lays four shutters around the
 * opening to catch taps elsewhere. Shine sets where the light and the hand should be, OnLateFrame
 * glides them there, and Draw paints how far they have come. SwitchOff drops the target, after
 * which the whole window is shaded. A tap on a shutter ends in Refuse, whose time stamp makes the
 * hand swell in DrawHand.
 */
#include "tutorial/ui/spotlight.h"

#include <algorithm>
#include <cmath>

#include "core/api/audio_helper.h"
#include "platform/animation/curves.h"
#include "platform/base/numbers.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr Color kShade = Palette::kDim.WithAlpha(0.5f);
constexpr float kRadius = 36;
constexpr float kRim = 8;
constexpr float kGlideSpeed = 16;
constexpr float kBeatSeconds = 0.9f;
constexpr float kFlashSeconds = 0.4f;
constexpr float kForgivingSeconds = 1;
constexpr float kHandSize = 150;
constexpr float kRippleReach = 30;

Rect Window() { return {0, 0, Screen::size().x, Screen::size().y}; }

float Beat() { return static_cast<float>(std::fmod(Time::RealNow(), kBeatSeconds)) / kBeatSeconds; }

void DrawShadeAround(DrawList& list, Vec2 size, const Rect& beam) {
  // The upper and lower strips take the full width and the side strips only the beam's height,
  // because half-transparent shades that overlapped would look darker.
  list.AddBox({0, 0, size.x, beam.y}, {kShade});
  list.AddBox({0, beam.yMax(), size.x, size.y - beam.yMax()}, {kShade});
  list.AddBox({0, beam.y, beam.x, beam.height}, {kShade});
  list.AddBox({beam.xMax(), beam.y, size.x - beam.xMax(), beam.height}, {kShade});
  // The corners are what shows of a thick outline.
  const DrawList::Scope scope(list);
  list.Clip(beam);
  // Grown by 36 on each side and rounded by 72, the box has an outline 36 thick whose inner edge
  // rounds the beam's corners by 36; the clip drops the rest.
  list.AddBox(beam.Inset(-kRadius), {kClear, 2 * kRadius, kShade, kRadius});
}

// Words beside the target keep the rim out of them: on that side the light reaches less far.
Rect LightAround(const Rect& target, float halo, std::span<const KeepClear> keepClear) {
  float left = halo, right = halo, top = halo, bottom = halo;
  for (const KeepClear& thing : keepClear) {
    const Rect& words = thing.area;
    // Words that overlap the target, like its own label, do not limit the light.
    if (!thing.words || words.Overlaps(target)) continue;
    const bool level = words.y < target.yMax() && target.y < words.yMax();
    const bool aligned = words.x < target.xMax() && target.x < words.xMax();
    // With a halo of 30, a target at x 100 and words ending at 80, the light reaches 100 - 80 - 8
    // = 12 to the left, which leaves the rim its 8.
    if (level && words.xMax() <= target.x) left = std::min(left, target.x - words.xMax() - kRim);
    if (level && words.x >= target.xMax()) right = std::min(right, words.x - target.xMax() - kRim);
    if (aligned && words.yMax() <= target.y) top = std::min(top, target.y - words.yMax() - kRim);
    if (aligned && words.y >= target.yMax()) bottom = std::min(bottom, words.y - target.yMax() - kRim);
  }
  // Words closer than the rim's width give a negative reach, which would cut into the target.
  for (float* side : {&left, &right, &top, &bottom}) *side = std::max(*side, 0.f);
  return {target.x - left, target.y - top, target.width + left + right, target.height + top + bottom};
}

}  // namespace

Node Spotlight::Describe() {
  return Node::Of<Spotlight>("Spotlight").Clip().Set<Spotlight>([](Spotlight& light) {
    const Node shutter =
        Node::Of<Button>("Shutter").Fill().Silent().OnTap(light, &Spotlight::Refuse).Into(light.shutters_);
    for (int side = 0; side < 4; ++side) shutter.Build(light);
  });
}

void Spotlight::Shine(const Rect& rect, float halo, bool tappable, std::span<const KeepClear> keepClear) {
  // The rim and its ripple are drawn outside the light, and must not be cut by the window's edge.
  goal_ = LightAround(rect, halo, keepClear).Intersection(Window().Inset(kRim));
  rippleRoom_ = LightAround(rect, halo + kRippleReach, keepClear).Intersection(Window());
  // Read before hand_ and target_ change: a hand that was hidden starts in its place, and only one
  // already shown glides from where it was.
  const bool handWasShown = target_ && hand_;
  hand_ = tappable ? PlaceHand(rect, Window(), keepClear, kHandSize) : std::nullopt;
  // The first light after a dark spell appears in place too, so target_ may be set only after this
  // test.
  if (!target_) beam_ = goal_;
  if (hand_ && !handWasShown) handMiddle_ = hand_->box.center();
  target_ = rect;
  tappable_ = tappable;
  PlaceShutters();
}

void Spotlight::SwitchOff() {
  target_.reset();
  hand_.reset();
  PlaceShutters();
}

void Spotlight::PlaceShutters() {
  // Each shutter is as large as the window and is shifted until one edge meets the gap. With a
  // window 1000 wide and a gap from 200 to 500, the first moves by -800 and ends at 200, and the
  // second starts at 500. Without an opening the gap is empty at the origin, and the second and
  // fourth cover everything.
  const Rect gap = opening().value_or(Rect{});
  shutters_[0]->offset = {gap.x - Screen::size().x, 0};
  shutters_[1]->offset = {gap.xMax(), 0};
  shutters_[2]->offset = {0, gap.y - Screen::size().y};
  shutters_[3]->offset = {0, gap.yMax()};
}

void Spotlight::ForgiveLateTaps() { silentUntil_ = Time::RealNow() + kForgivingSeconds; }

void Spotlight::Refuse() {
  // Within the forgiving second a tap is still caught, but it brings no sound and no swelling.
  if (Time::RealNow() < silentUntil_) return;
  Sounds().PlayDenySound();
  refusedAt_ = Time::RealNow();
}

void Spotlight::OnLateFrame() {
  // A share of the remaining way, not a distance: at 60 frames a second it is 16 / 60, about 0.27,
  // so the glide slows as it nears its goal.
  const float step = kGlideSpeed * Time::RealDelta();
  const Vec2 corner = Lerp(Vec2{beam_.x, beam_.y}, Vec2{goal_.x, goal_.y}, step);
  const Vec2 size = Lerp(beam_.size(), goal_.size(), step);
  beam_ = {corner.x, corner.y, size.x, size.y};
  if (hand_) handMiddle_ = Lerp(handMiddle_, hand_->box.center(), step);
}

std::optional<Rect> Spotlight::rim() const {
  if (!target_) return std::nullopt;
  return beam_.Inset(-kRim / 2);
}

std::optional<HandPose> Spotlight::hand() const {
  if (!target_ || !hand_) return std::nullopt;
  HandPose shown = *hand_;
  // Moved to where the glide has brought it, without the bob, which a pose leaves to its away
  // vector.
  shown.box = shown.box.Moved(handMiddle_ - shown.box.center());
  return shown;
}

void Spotlight::Draw(DrawList& list, Vec2 size, Paint&) {
  if (!target_) return list.AddBox({0, 0, size.x, size.y}, {kShade});
  DrawShadeAround(list, size, beam_);
  list.AddBox(beam_.Inset(-kRim / 2), {kClear, kRadius + kRim / 2, Palette::kGold, kRim});
  if (!tappable_) return;
  const float ripple = EaseOut(Beat());
  // The ripple grows by up to 30 while it fades, and rippleRoom_ keeps it off neighbouring words.
  const Rect ripples = beam_.Inset(-kRippleReach * ripple).Intersection(rippleRoom_);
  list.AddBox(ripples, {kClear, kRadius + 16, Palette::kGold.WithAlpha(1 - ripple), kRim});
  DrawHand(list);
}

// It taps, and swells when the player has tapped elsewhere.
void Spotlight::DrawHand(DrawList& list) const {
  if (!hand_) return;
  // Where Arch gives 1 the hand is at its nearest, and where it gives 0 it has backed off by the
  // full kHandBob.
  const Vec2 centre = handMiddle_ + hand_->away * (kHandBob * (1 - Arch(Beat())));
  const float swell = 1 + 0.5f * Arch(Stretch(static_cast<float>(Time::RealNow() - refusedAt_), 0, kFlashSeconds));
  const float side = hand_->box.width * swell;
  const DrawList::Scope scope(list);
  list.RotateAbout(centre, hand_->degrees);
  list.AddPicture("icons/pointer", {centre.x - side / 2, centre.y - side / 2, side, side});
}

}  // namespace Kolvane
