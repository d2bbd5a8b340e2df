/*
 * Moves a widget's offset towards LerpPosition every frame and puts it back at the start once it
 * is within ResetEstimation; OnStart records that start and its distance first.
 */
#include "theme/gliding_hint.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Kolvane {

void MoveDirectionUIComponent::OnStart() {
  widget_ = object().GetComponent<Widget>();
  OriginalPosition = widget_->offset;
  OriginalDistance = Distance(OriginalPosition, LerpPosition);
}

void MoveDirectionUIComponent::OnFrame() {
  Vec2& position = widget_->offset;
  const float distance = Distance(position, LerpPosition);
  if (distance <= ResetEstimation) {
    position = OriginalPosition;
    return;
  }
  // The remaining distance cancels out, so each step is OriginalDistance * Speed * Delta: from 100
  // away at speed 1 and a delta of 0.02 it moves 2, both at 100 and at 50.
  const float pace = DoLinearApproximation ? OriginalDistance / distance : 1;
  position = Lerp(position, LerpPosition, pace * Speed * Time::Delta());
}

}  // namespace Kolvane
