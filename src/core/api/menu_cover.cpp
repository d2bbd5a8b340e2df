/*
 * Keeps a list of the open covers and works out from it what the map and the main interface should
 * show. Open and Close change the list first and then call Apply, which reads the whole list, so
 * one cover closing does not undo what another still needs. The pause is held by each cover for
 * itself.
 */
#include "core/api/menu_cover.h"

#include "capital/api/assassination.h"
#include "core/api/menu_manager.h"
#include "map/api/map_views.h"
#include "platform/base/containers.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

std::vector<const MenuCover*>& OpenCovers() {
  // Never freed, since covers may outlive it as the program ends.
  static auto& covers = *new std::vector<const MenuCover*>;
  return covers;
}

}  // namespace

// The list holds plain pointers, so a cover destroyed while open must leave it, or later queries
// would read a dead object.
MenuCover::~MenuCover() { RemoveFirst(OpenCovers(), this); }

void MenuCover::Open(const Ref<GameObject>& screen) {
  if (screen) screen_ = screen;
  SetActive(screen_, true);
  // A second Open may still bring another screen, but must not list the cover twice, since Close
  // removes one entry only.
  if (IsOpen()) return;
  OpenCovers().push_back(this);
  pause_.Set(kind_ == Kind::FullScreen);
  Apply();
}

void MenuCover::Close() {
  SetActive(screen_, false);
  if (!RemoveFirst(OpenCovers(), this)) return;
  pause_.Release();
  Apply();
}

bool MenuCover::IsOpen() const { return Contains(OpenCovers(), this); }

bool MenuCover::AnyOpen(Kind kind) {
  return std::ranges::any_of(OpenCovers(), [kind](const MenuCover* cover) { return cover->kind_ == kind; });
}

bool MenuCover::AnyCovers() {
  return std::ranges::any_of(OpenCovers(), [](const MenuCover* cover) { return cover->map_ == MapAround::Covered; });
}

void MenuCover::Apply() const {
  if (auto* map = FindSystem<IMapGraphicSystem>()) {
    // Each switch walks the whole map.
    if (map->MenuOverlay() != AnyCovers()) map->ToggleMenuOverlay(AnyCovers());
    map->HoldMap(!OpenCovers().empty());
  }
  // Absent systems are skipped, so a cover also works in a scene that has none of them.
  auto* mainInterface = FindSystem<IMainUIConfigure>();
  if (!mainInterface) return;
  if (kind_ == Kind::Panel) mainInterface->TurnBottomPanel(AnyOpen(Kind::Panel));
  if (kind_ != Kind::FullScreen) return;
  // With two full-screen covers open, closing one leaves this false, and the interface stays
  // hidden until the other closes.
  const bool playing = !AnyOpen(Kind::FullScreen);
  mainInterface->TopNotificationCameraEnable(playing);
  if (auto* assassination = FindSystem<IManageAssassinationAttempt>()) {
    assassination->SetAssassinationAppropriate(playing);
  }
}

}  // namespace Kolvane
