#include "tutorial/ui/pointing_hand.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace Kolvane {
namespace {

// Where the finger ends in the upright picture, as a share of its side, from its middle.
constexpr Vec2 kFingertip{-0.10f, -0.47f};
// The finger and the palm of the upright picture, in shares of its side from its top left corner.
constexpr std::array<Rect, 2> kShape{Rect{0.30f, 0.02f, 0.20f, 0.38f}, Rect{0.08f, 0.36f, 0.80f, 0.60f}};
// Where a hand of full size would hide words wherever it stood, a smaller one may find room beside the target.
constexpr std::array<float, 3> kSmallerHands{1, 0.8f, 0.65f};
// How far the finger reaches into what it points at.
constexpr float kDip = 0.04f;
// Where it points from farther away, how far its fingertip stands from what it points at, as a share of its side.
constexpr float kFarther = 0.5f;

struct Way {
  float degrees;
  Vec2 away;
};

constexpr Way kPointingUp{0, {0, 1}};
constexpr Way kPointingRight{90, {-1, 0}};
constexpr Way kPointingDown{180, {0, -1}};
constexpr Way kPointingLeft{270, {1, 0}};

// Turned clockwise on the screen, where y points down.
Vec2 TurnedClockwise(Vec2 v, float degrees) {
  if (degrees == 90) return {-v.y, v.x};
  if (degrees == 180) return {-v.x, -v.y};
  if (degrees == 270) return {v.y, -v.x};
  return v;
}

// Of a share of the picture's square, turned with it about its middle.
Rect TurnedClockwise(const Rect& share, float degrees) {
  if (degrees == 90) return {1 - share.yMax(), share.x, share.height, share.width};
  if (degrees == 180) return {1 - share.xMax(), 1 - share.yMax(), share.width, share.height};
  if (degrees == 270) return {share.y, 1 - share.xMax(), share.height, share.width};
  return share;
}

Rect Swept(const Rect& rect, Vec2 away) {
  const Rect far = rect.Moved(away * kHandBob);
  const float x = std::min(rect.x, far.x);
  const float y = std::min(rect.y, far.y);
  return {x, y, std::max(rect.xMax(), far.xMax()) - x, std::max(rect.yMax(), far.yMax()) - y};
}

HandPose WithFingertipAt(Vec2 tip, Way way, float side) {
  const Vec2 centre = tip - TurnedClockwise(kFingertip * side, way.degrees);
  return {{centre.x - side / 2, centre.y - side / 2, side, side}, way.degrees, way.away};
}

// In the order of preference: from below, as a finger taps, then from above, then from the sides, the fingertip
// `gap` away from the target.
std::vector<HandPose> Beside(const Rect& target, float side, float gap) {
  const float dip = kDip * side;
  const Vec2 middle = target.center();
  std::vector<HandPose> poses;
  for (const auto& [y, way] :
       {std::pair{target.yMax() - dip + gap, kPointingUp}, {target.y + dip - gap, kPointingDown}}) {
    // Off the middle first, which holds a button's label, and by the ends of a wide one last.
    for (const float share : {0.8f, 0.5f, 0.2f, 0.95f, 0.05f}) {
      poses.push_back(WithFingertipAt({target.x + share * target.width, y}, way, side));
    }
  }
  poses.push_back(WithFingertipAt({target.xMax() - dip + gap, middle.y}, kPointingLeft, side));
  poses.push_back(WithFingertipAt({target.x + dip - gap, middle.y}, kPointingRight, side));
  return poses;
}

// At either end of the target, pointing in at its words, and lying on the target as it bobs.
std::vector<HandPose> OnTarget(const Rect& target, float side) {
  const Vec2 middle = target.center();
  std::vector<HandPose> poses{WithFingertipAt({target.xMax(), middle.y}, kPointingLeft, side),
                              WithFingertipAt({target.x, middle.y}, kPointingRight, side)};
  for (HandPose& pose : poses) {
    const Rect swept = SweptBox(pose);
    const float inwards = pose.degrees == kPointingLeft.degrees ? target.xMax() - kDip * side - swept.xMax()
                                                                : target.x + kDip * side - swept.x;
    pose.box = pose.box.Moved({inwards, middle.y - pose.box.center().y});
  }
  return poses;
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

// What it hides of words, of the controls that the player could tap, and of the rest: any words hidden count for more
// than all the controls, and those for more than all the rest.
using Cost = std::tuple<float, float, float>;

Cost CostOf(const HandPose& pose, const Rect& target, std::span<const KeepClear> keepClear) {
  Cost cost;
  for (const KeepClear& thing : keepClear) {
    // The target itself, and the panel or list that holds it, are bound to be touched.
    if (thing.area.Inset(-1).Holds(target)) continue;
    float& hidden = thing.words ? std::get<0>(cost) : thing.control ? std::get<1>(cost) : std::get<2>(cost);
    for (const Rect& part : SweptShape(pose)) hidden += Area(part.Intersection(thing.area));
  }
  return cost;
}

bool IsClear(const Cost& cost) { return std::get<0>(cost) == 0 && std::get<1>(cost) == 0; }

// Of the poses in the window, the one that hides least, the first of equals.
std::optional<std::pair<HandPose, Cost>> Best(std::span<const HandPose> poses, const Rect& target, const Rect& window,
                                              std::span<const KeepClear> keepClear) {
  std::optional<std::pair<HandPose, Cost>> best;
  for (const HandPose& pose : poses) {
    if (!window.Holds(SweptBox(pose))) continue;
    const Cost cost = CostOf(pose, target, keepClear);
    if (!best || cost < best->second) best = {pose, cost};
  }
  return best;
}

}  // namespace

Rect SweptBox(const HandPose& pose) { return Swept(pose.box, pose.away); }

std::array<Rect, 2> SweptShape(const HandPose& pose) {
  std::array<Rect, 2> parts;
  for (size_t part = 0; part < parts.size(); ++part) {
    const Rect share = TurnedClockwise(kShape[part], pose.degrees);
    const Rect& box = pose.box;
    const Rect placed{box.x + share.x * box.width, box.y + share.y * box.height, share.width * box.width,
                      share.height * box.height};
    parts[part] = Swept(placed, pose.away);
  }
  return parts;
}

std::optional<HandPose> PlaceHand(const Rect& target, const Rect& window, std::span<const KeepClear> keepClear,
                                  float side) {
  std::vector<std::vector<HandPose>> tries;
  for (const float scale : kSmallerHands) tries.push_back(Beside(target, side * scale, 0));
  for (const float scale : kSmallerHands) tries.push_back(Beside(target, side * scale, kFarther * side * scale));
  // A hand that lies on a target as large as the window points at nothing.
  if (!target.Inset(-1).Holds(window)) {
    for (const float scale : kSmallerHands) tries.push_back(OnTarget(target, side * scale));
  }
  // Where every place hides something, the fewest words are hidden, and then the least of the controls.
  std::optional<std::pair<HandPose, Cost>> fallback;
  for (const std::vector<HandPose>& poses : tries) {
    const std::optional<std::pair<HandPose, Cost>> best = Best(poses, target, window, keepClear);
    if (!best) continue;
    if (IsClear(best->second)) return best->first;
    const auto leastHidden = [](const Cost& cost) { return std::pair{std::get<0>(cost), std::get<1>(cost)}; };
    if (!fallback || leastHidden(best->second) < leastHidden(fallback->second)) fallback = best;
  }
  if (!fallback) return std::nullopt;
  return fallback->first;
}

}  // namespace Kolvane
