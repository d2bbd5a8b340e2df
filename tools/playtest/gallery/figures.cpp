#include "platform/scene/scenes.h"
#include "platform/ui/figure_view.h"
#include "playtest/gallery.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// One figure for each motion, held at the moment when a blow lands.
void ShowMotions(Driver&) {
  const std::vector<PotatoMotion> motions = EnumValues<PotatoMotion>();
  const std::vector<std::string> characters = {"leader_Russet", "dave", "leader_Red", "", "troop_Infantry", "general"};
  std::vector<Ref<FigureView>> views;
  std::vector<Node> cells;
  // Weapons swing out to the right, so each figure stands left of its cell's middle.
  const auto leftOfMiddle = [](FigureView& view) { view.origin.x = 0.4f; };
  for (const PotatoMotion motion : motions)
    cells.push_back(Column(Figure(250, 3).Set<FigureView>(leftOfMiddle).Into(views), Caption(EnumName(motion))));
  Page("Motions", Grid(4, cells)).Build(Scenes::ActiveRoot());

  for (size_t i = 0; i < motions.size(); ++i) {
    const PotatoFigure figure = AddPotato(views[i]->stage(), characters[i % characters.size()]);
    figure.animator.SetEnabled(false);
    figure.rig.Pose(PoseOf(motions[i], motions[i] == PotatoMotion::Die ? 1 : kBlowLands));
  }
}

const Register<GalleryEntry> kMotions({"theme-figures", EmptyStage, ShowMotions});

}  // namespace
}  // namespace Kolvane
