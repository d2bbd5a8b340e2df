/*
 * Builds the flower pot that stands in the court and the panel that presents its gift after a
 * victory. Both show the plant through PottedPlant(), which leaves the picture blank and hands
 * back the image, so that the container can change it as the flower grows. The panel is built
 * hidden and is only switched on and off, never rebuilt.
 */
#include "capital/ui/clay_pot_views.h"

#include "capital/clay_pot_system.h"
#include "core/api/back_key.h"
#include "core/api/hud.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The width follows from the height, two thirds of it: 180 gives 120, and 360 gives 240.
Node PottedPlant(float height, Ref<Image>& plant) {
  return Stack(Picture("clay_pot/pot").Fill(), Picture().Name("Plant").Fill().Into(plant)).Size(height * 2 / 3, height);
}

}  // namespace

void BuildClayPotViews(ClayPotSystemContainer& container) {
  // The two plants have lists of different length, four pictures and three, so a stage has to be
  // checked against the list in use.
  container.lamiiadGrowthStages = {"clay_pot/lamiiad_0", "clay_pot/lamiiad_1", "clay_pot/lamiiad_2",
                                   "clay_pot/lamiiad_3"};
  container.blightedGrowthStages = {"clay_pot/blighted_0", "clay_pot/blighted_1", "clay_pot/blighted_2"};
  container.lamiiadImage = "deities/5";
  container.blightedSwordImage = "cosmetics/blight_flamberge";

  container.clayPotObject =
      AddToHud(HudSlot::Court, PottedPlant(180, container.growthImage).Name("Clay Pot").AlignSelf(Alignment::Start));

  // The gift stands in front of the victory page; the back key collects it as its one button does.
  auto& card = container.object().AddComponent<BackKeyCard>();
  // The button goes into card.closer, which ties it to the back key. Its handler holds the
  // container by reference, which works because the panel is built into that container.
  Panel("In Full Bloom",
        Inset(Row(PottedPlant(360, container.finalUnlockFlowerDisplay), Icon("icons/next", 96),
                  Icon("", 340).Into(container.finalUnlockDisplay))),
        Label("Your flower has lived to see the victory, and leaves a gift for every reign to come. "
              "You will find it in the main menu."),
        GoldButton("Collect").OnTap([&container] { container.unlockOnPlayerWin->SetActive(false); }).Into(card.closer))
      .Layer(UiLayer::Rewards)
      .Into(container.unlockOnPlayerWin)
      .Hidden()
      .Build(container);
}

}  // namespace Kolvane
