/*
 * Moves a wanderer from province to province and keeps its figure, its record and the map in step.
 * A move counts at once: StandOn changes the position in the game, while the glide across the
 * screen goes on over later frames. The callbacks hear of the old province first, then of the new
 * one, and last of a first meeting with the player.
 */
#include <algorithm>
#include <cmath>

#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "special_events/api/wanderer_system.h"
#include "special_events/wanderers/wanderer_callbacks.h"

namespace Kolvane {
namespace {

constexpr float kArrivedWithin = 0.05f;

bool IsAmong(const Hex_Info& province, const std::vector<Shared<Hex_Coordinate>>& cells) {
  return std::ranges::any_of(
      cells, [&](const Shared<Hex_Coordinate>& cell) { return cell && Extension_Methods::SimilarTo(*cell, province); });
}

float StepsBetween(Vec3 from, Vec3 to) { return std::abs(to.x - from.x) + std::abs(to.y - from.y); }

}  // namespace

WandererVisit WandererComponent::Visit() const { return {CurrentLocation, record, personality}; }

void WandererComponent::PlayerClicked() {
  if (callbacks) callbacks->OnWandererClick(Visit());
}

void WandererComponent::MoveToLocation(Hex_Info& location) {
  GameObject& tile = location.object();
  if (object().parent() != &tile) object().SetParent(tile);
  // Set before the glide starts, because the glide clears it on arrival.
  animator->SetBool("Travel", true);
  if (CurrentLocation) animator->SetBool("Right", tile.position().x >= CurrentLocation->object().position().x);
  // An unfinished glide would go on pulling the figure towards the earlier province.
  glide_.Stop();
  glide_ = StartRoutine(LerpToHexTile(tile));

  if (CurrentLocation && callbacks) callbacks->BeforeWandererMove(Visit());
  StandOn(location);
  if (callbacks) callbacks->OnWandererMove(Visit());
  CheckForFirstMeetingOfPlayer();
}

void WandererComponent::StandOn(Hex_Info& location) {
  // Must come before CurrentLocation changes, as it clears the mark on the old province.
  LeaveLocation();
  // A load finds the province again by these coordinates.
  record->c = location.c();
  record->n = location.n();
  CurrentLocation = location;
  location.wanderer = this;
}

void WandererComponent::LeaveLocation() {
  // A newcomer may have been put on the same province.
  if (CurrentLocation && CurrentLocation->wanderer.Get() == this) CurrentLocation->wanderer = nullptr;
}

void WandererComponent::CheckForFirstMeetingOfPlayer() {
  if (!CurrentLocation->IsPlayers() || record->playerGreeted) return;
  LocalFirstMeetingCallback();
  if (callbacks) callbacks->OnPlayerGreeting(Visit());
}

Hex_Info& WandererComponent::ClosestToTarget(const ICoordinate& target, bool avoidCities,
                                             const std::vector<Shared<Hex_Coordinate>>& avoidList) const {
  using namespace Extension_Methods;
  ProvinceList nearest;
  float best = 1'000'000;
  for (const Ref<Hex_Info>& step : FindSurroundingLand(*CurrentLocation)) {
    if (step->wanderer || (avoidCities && step->city()) || step->capital() || IsAmong(*step, avoidList)) continue;
    const float distance = Distance(ReturnVector2Form(*step), ReturnVector2Form(target));
    if (distance > best) continue;
    // Steps at distances 3, 2, 2 and 4 leave the two at 2, and chance decides between them.
    if (distance < best) nearest.clear();
    best = distance;
    nearest.push_back(step);
  }
  // It stays put only when no step is open; otherwise it takes the best one, even if that leads
  // away from the target.
  return nearest.empty() ? *CurrentLocation : *Random::Pick(nearest);
}

Routine WandererComponent::LerpToHexTile(Ref<GameObject> tile) {
  // Each frame covers a fraction of the distance left, so the figure slows down as it nears the
  // tile; the tolerance ends the glide.
  while (StepsBetween(object().position(), tile->position()) > kArrivedWithin) {
    object().SetPosition(Vec3(Lerp(object().position().xy(), tile->position().xy(), Time::Delta())));
    co_await EndOfFrame();
  }
  animator->SetBool("Travel", false);
}

}  // namespace Kolvane
