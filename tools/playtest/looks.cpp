#include "playtest/looks.h"

#include <algorithm>

#include "map/api/touch_camera.h"
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "platform/ui/inspection.h"
#include "playtest/driver.h"

namespace Kolvane {
namespace {

constexpr WindowSize kWindows[] = {{540, 960}, {540, 1260}, {720, 960}};
// More than it takes to zoom from the closest to the widest, where the camera stops.
constexpr float kZoomOut = -100;
constexpr int kFramesToSettle = 10;

void AddFaultsSeen(Driver& game, const std::string& where, std::vector<std::string>& faults) {
  // Labels that a new window or zoom brings together stand aside for one another over a few frames, as a player would
  // see them a moment later.
  game.RunFrames(kFramesToSettle);
  std::vector<std::string> seen = Ui::LayoutFaults();
  std::ranges::move(Ui::MapLabelFaults(), std::back_inserter(seen));
  for (const std::string& fault : seen) faults.push_back(Format("{0}: {1}", where, fault));
}

}  // namespace

std::vector<std::string> FaultsInEachWindow(Driver& game) {
  const WindowSize was = game.host().windowSize();
  GameObject& camera = TouchCamera::Main().object();
  const Ref<Camera> lens = camera.GetComponent<Camera>();
  std::vector<std::string> faults;
  for (const WindowSize size : kWindows) {
    game.Resize(size);
    const Vec3 place = camera.position();
    const float zoom = lens->orthographicSize;
    const std::string where = Format("at {0}x{1}", size.width, size.height);
    AddFaultsSeen(game, where, faults);
    game.Wheel(kZoomOut);
    AddFaultsSeen(game, where + " zoomed out", faults);
    lens->orthographicSize = zoom;
    camera.SetPosition(place);
  }
  game.Resize(was);
  return faults;
}

}  // namespace Kolvane
