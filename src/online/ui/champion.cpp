/*
 * Stages a potato figure as the champion and hands its rig back to the caller, who dresses it from
 * the downloaded standing once there is one.
 */
#include "online/ui/champion.h"

#include "menu/api/customization.h"
#include "theme/backdrop.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {

Node ChampionStage(Ref<Potato_Rig_Controller>& rig) {
  // The callback keeps a reference to rig and fills it when it runs, so rig must outlive the node
  // and is not to be used before then.
  Node figure = Node::Of<FigureView>("Champion").Set<FigureView>([&rig](FigureView& view) {
    view.unitsHigh = 2.6f;
    const PotatoFigure champion = AddPotato(view.stage());
    champion.animator.unscaledTime = true;
    champion.rig.SetMood(PotatoMood::Happy);
    rig = champion.rig;
  });
  return Diorama("menu/stage", figure);
}

void DressAsChampion(Potato_Rig_Controller& rig, const TournamentDownloadedData& standing) {
  const auto& looks = standing.LastChampionCustomizationsDict;
  if (!looks) return;
  const auto& catalogue = GetSystem<ICustomizationObjectList>();
  if (Shared<CustomizationObject> hat = catalogue.GetHat(looks->hatCode)) WearHat(rig, *hat);
  if (Shared<CustomizationObject> body = catalogue.GetBody(looks->bodyCode)) rig.SetBody(body->bodySpriteMesh);
}

}  // namespace Kolvane
