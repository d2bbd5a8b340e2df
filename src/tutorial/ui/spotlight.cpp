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

float Beat() { return static_cast<float>(std::fmod(Time::RealNow(), kBeatSeconds)) / kBeatSeconds; }

void DrawShadeAround(DrawList& list, Vec2 size, const Rect& beam) {
  list.AddBox({0, 0, size.x, beam.y}, {kShade});
  list.AddBox({0, beam.yMax(), size.x, size.y - beam.yMax()}, {kShade});
  list.AddBox({0, beam.y, beam.x, beam.height}, {kShade});
  list.AddBox({beam.xMax(), beam.y, size.x - beam.xMax(), beam.height}, {kShade});
  // The corners are what shows of a thick outline.
  const DrawList::Scope scope(list);
  list.Clip(beam);
  list.AddBox(beam.Inset(-kRadius), {kClear, 2 * kRadius, kShade, kRadius});
}

}  // namespace

Node Spotlight::Describe() {
  return Node::Of<Spotlight>("Spotlight").Clip().Set<Spotlight>([](Spotlight& light) {
    const Node shutter =
        Node::Of<Button>("Shutter").Fill().Silent().OnTap(light, &Spotlight::Refuse).Into(light.shutters_);
    for (int side = 0; side < 4; ++side) shutter.Build(light);
  });
}

void Spotlight::Shine(const Rect& rect, float halo, bool tappable) {
  goal_ = rect.Inset(-halo).Intersection({0, 0, Screen::size().x, Screen::size().y});
  if (!target_) beam_ = goal_;
  target_ = rect;
  tappable_ = tappable;
  PlaceShutters();
}

void Spotlight::SwitchOff() {
  target_.reset();
  PlaceShutters();
}

void Spotlight::PlaceShutters() {
  const Rect gap = opening().value_or(Rect{});
  shutters_[0]->offset = {gap.x - Screen::size().x, 0};
  shutters_[1]->offset = {gap.xMax(), 0};
  shutters_[2]->offset = {0, gap.y - Screen::size().y};
  shutters_[3]->offset = {0, gap.yMax()};
}

void Spotlight::ForgiveLateTaps() { silentUntil_ = Time::RealNow() + kForgivingSeconds; }

void Spotlight::Refuse() {
  if (Time::RealNow() < silentUntil_) return;
  Sounds().PlayDenySound();
  refusedAt_ = Time::RealNow();
}

void Spotlight::OnLateFrame() {
  const float step = kGlideSpeed * Time::RealDelta();
  const Vec2 corner = Lerp(Vec2{beam_.x, beam_.y}, Vec2{goal_.x, goal_.y}, step);
  const Vec2 size = Lerp(beam_.size(), goal_.size(), step);
  beam_ = {corner.x, corner.y, size.x, size.y};
}

void Spotlight::Draw(DrawList& list, Vec2 size, Paint&) {
  if (!target_) return list.AddBox({0, 0, size.x, size.y}, {kShade});
  DrawShadeAround(list, size, beam_);
  list.AddBox(beam_.Inset(-kRim / 2), {kClear, kRadius + kRim / 2, Palette::kGold, kRim});
  if (!tappable_) return;
  const float ripple = EaseOut(Beat());
  list.AddBox(beam_.Inset(-30 * ripple), {kClear, kRadius + 16, Palette::kGold.WithAlpha(1 - ripple), kRim});
  DrawHand(list, size);
}

// It taps from below, or from above where the screen ends, and swells when the player has tapped elsewhere.
void Spotlight::DrawHand(DrawList& list, Vec2 size) const {
  const bool fromAbove = beam_.yMax() + kHandSize > size.y;
  if (fromAbove && beam_.y < kHandSize) return;
  const float reach = 44 - 30 * Arch(Beat());
  // Off the middle, where a button has its label.
  const Vec2 centre{std::min(beam_.x + 0.8f * beam_.width + kHandSize / 6, size.x - kHandSize / 2),
                    fromAbove ? beam_.y - reach : beam_.yMax() + reach};
  const float swell = 1 + 0.5f * Arch(Stretch(static_cast<float>(Time::RealNow() - refusedAt_), 0, kFlashSeconds));
  const float side = kHandSize * swell;
  list.AddPicture("icons/pointer", {centre.x - side / 2, centre.y - side / 2, side, side}, {.flipY = fromAbove});
}

}  // namespace Kolvane
