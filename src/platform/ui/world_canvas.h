#pragma once

#include <functional>
#include <vector>

#include "platform/render/renderer.h"

namespace Kolvane {

// Shows the widget on its object in the world, as large as its content and centred on the object's position.
class WorldCanvas : public Renderer {
 public:
  WorldCanvas() { sortingLayer = SortingLayer::Interface; }

  // Those that are shown, bottom first.
  static std::vector<WorldCanvas*> Shown();
  // Those of them that `keep` takes, in the same order, into `canvases`, whose room is kept for the next frame; what it
  // leaves out costs no sorting.
  static void Shown(const std::function<bool(const WorldCanvas&)>& keep, std::vector<WorldCanvas*>& canvases);
  // All of them, in no order, without sorting; an entry may be empty.
  static const std::vector<Ref<WorldCanvas>>& ShownInAnyOrder();

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;
  // From its widget's units to the screen's canvas.
  Affine ToScreen() const;

  float unitsPerWorldUnit = 120;
  // A moment's effect, which may cross the other labels on the map.
  bool passing = false;
  // Brought into view clear of the screen's own boxes, as a menu on the map: what they hide of it is a fault.
  bool broughtIntoView = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine ToWorldUnits() const;
};

}  // namespace Kolvane
