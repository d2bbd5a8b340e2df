/*
 * Keeps how far a view's content is scrolled, lets it coast after a fling and draws its bars.
 * Layout supplies overflow_, the furthest scroll on each axis, and positions are clamped to it
 * when they are read. Fling puts a view on the shared coasting list, CoastAll moves the listed
 * ones on, and SetScroll stops a view by zeroing its speed.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numbers.h"
#include "platform/render/draw_list.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {
namespace {

constexpr float kSpeedKeptAfterASecond = 0.04f;
constexpr float kRestingSpeed = 20;
constexpr float kBarWidth = 10;
constexpr float kBarInset = 8;
constexpr float kShortestBar = 60;

std::vector<Ref<ScrollView>> coasting;

Vec2 Within(Vec2 scroll, Vec2 most) { return {Clamp(scroll.x, 0, most.x), Clamp(scroll.y, 0, most.y)}; }

// How far a view from 0 to `view` must move to show what lies from `from` to `to`.
float Shortfall(float from, float to, float view) {
  // What is too large to fit is centred: in a view of 100, something from 20 to 160 moves by 40,
  // and its part from 40 to 140 shows.
  if (to - from > view) return (from + to - view) / 2;
  return from < 0 ? from : std::max(0.0f, to - view);
}

// Where the bar starts along a side, and its length.
std::pair<float, float> BarAlong(float side, float scrolled, float overflow) {
  const float rail = side - 2 * kBarInset;
  // A side of 400 with an overflow of 400 has a rail of 384 and a bar of 192, which starts at 200
  // when scrolled to the end.
  const float length = std::max(kShortestBar, rail * side / (side + overflow));
  return {kBarInset + (rail - length) * scrolled / overflow, length};
}

}  // namespace

ScrollView::ScrollView() { clips = blocksTaps = true; }

Vec2 ScrollView::maxScroll() {
  LayoutPass::Update(*this);
  return overflow_;
}

// The content may have shrunk since scroll_ was set, so it is clamped at each reading.
Vec2 ScrollView::scroll() { return Within(scroll_, maxScroll()); }

void ScrollView::SetScroll(Vec2 scroll) {
  scroll_ = Within(scroll, maxScroll());
  velocity_ = {};
}

Vec2 ScrollView::normalizedPosition() {
  const Vec2 at = scroll();
  // scroll() has just brought overflow_ up to date. Scrolled down 50 of 200, y is 0.75.
  return {overflow_.x > 0 ? at.x / overflow_.x : 0, overflow_.y > 0 ? 1 - at.y / overflow_.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Vec2 most = maxScroll();
  SetScroll({most.x * position.x, most.y * (1 - position.y)});
}

void ScrollView::ScrollIntoView(Widget& widget) {
  const Rect bounds = widget.screenRect();
  const Vec2 from = FromScreen({bounds.x, bounds.y});
  const Vec2 to = FromScreen({bounds.xMax(), bounds.yMax()});
  const Vec2 view = rect().size();
  SetScroll(scroll() + Vec2{Shortfall(from.x, to.x, view.x), Shortfall(from.y, to.y, view.y)});
}

void ScrollView::BringIntoView(Widget& widget) {
  for (Widget* outer = WidgetTree::Parent(widget); outer != nullptr; outer = WidgetTree::Parent(*outer)) {
    if (auto* view = dynamic_cast<ScrollView*>(outer)) view->ScrollIntoView(widget);
  }
}

void ScrollView::Fling(Vec2 velocity) {
  velocity_ = velocity;
  // A view has one entry at most, or it would coast twice a frame.
  std::erase(coasting, Ref<ScrollView>(this));
  coasting.emplace_back(this);
}

void ScrollView::CoastAll(float seconds) {
  std::erase_if(coasting, [seconds](const Ref<ScrollView>& view) { return !view || !view->Coast(seconds); });
}

bool ScrollView::Coast(float seconds) {
  const Vec2 before = scroll();
  scroll_ = Within(before + velocity_ * seconds, overflow_);
  // Friction does not depend on the frame rate: two steps of half a second keep 0.2 each, which is
  // 0.04 together.
  velocity_ = velocity_ * std::pow(kSpeedKeptAfterASecond, seconds);
  return scroll_ != before && Length(velocity_) > kRestingSpeed;
}

Vec2 ScrollView::childOffset() const { return -Within(scroll_, overflow_); }

// A bar is drawn only along an axis that overflows, which also keeps BarAlong from dividing by 0.
void ScrollView::DrawOverChildren(DrawList& list, Vec2 size, const Paint& paint) {
  const BoxStyle bar{.fill = paint.ink.WithAlpha(0.4f), .radius = kBarWidth};
  const Vec2 scrolled = -childOffset();
  if (overflow_.y > 0) {
    const auto [y, length] = BarAlong(size.y, scrolled.y, overflow_.y);
    // Beside the content: in the padding, or outside the view if it has none.
    const float x = size.x - std::min(layout().padding.right, 32.0f) + kBarInset;
    list.AddBox({x, y, kBarWidth, length}, bar);
  }
  if (overflow_.x > 0) {
    const auto [x, length] = BarAlong(size.x, scrolled.x, overflow_.x);
    list.AddBox({x, size.y - kBarWidth, length, kBarWidth}, bar);
  }
}

}  // namespace Kolvane
