#pragma once

#include "capital/api/visitors.h"
#include "map/api/scene_components.h"

namespace Kolvane {

class VisitorSystemContainer;

// On the button under the top bar into which a visitor walks.
class UIVisitorComponent final : public Destroy_Component {
 public:
  void StartUsingVisitor(VisitorType type);
  // The walk in calls this as it ends.
  void EndWalkingSignal() { CueFigure("Done Walking"); }
  void CueFigure(std::string_view trigger) const;

  Ref<Animator> animator;  // walks the figure in and out
  VisitorType currentType = VisitorType::Special;

 private:
  void OnDisable() override;
};

// Builds the button, the figures and the message, and fills the container's fields.
void BuildVisitorViews(VisitorSystemContainer& container);

}  // namespace Kolvane
