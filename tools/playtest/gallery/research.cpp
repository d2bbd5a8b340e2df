/*
 * Registers the gallery's research entries, which all start from a campaign with the research
 * screen open and two technologies bought. From there they show a tree, a technology's details or
 * a fresh unlock.
 */
#include "research/api/research.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"

namespace Kolvane {
namespace {

void Buy(Driver& game, std::string_view technology) {
  // Leaves the unlock message open: InResearch dismisses it before the next purchase, while the
  // unlock entry keeps it as its picture.
  game.Tap(technology);
  game.Tap("Buy Research");
  game.Wait(1);
}

void InResearch(Driver& game) {
  StartCampaign(game);
  // Set before the screen opens, and needed to pay for the purchases below.
  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Military, 6);
  game.Tap("Research");
  for (std::string_view technology : {"Bronze Blades", "Thick Skins"}) {
    Buy(game, technology);
    game.Tap("Dismiss Unlock");
  }
}

const Register<GalleryEntry> kMilitary({"research-military", InResearch, [](Driver&) {}});
const Register<GalleryEntry> kStability({"research-stability", InResearch,
                                         [](Driver& game) { game.Tap("Stability"); }});
const Register<GalleryEntry> kRepeatable({"research-repeatable", InResearch, [](Driver& game) {
                                            game.Tap("Intatergence");
                                            game.Tap("Another Double");
                                          }});
const Register<GalleryEntry> kInfo({"research-info", InResearch, [](Driver& game) { game.Tap("Bigger Sacks"); }});
const Register<GalleryEntry> kUnlock({"research-unlock", InResearch, [](Driver& game) { Buy(game, "Bigger Sacks"); }});

}  // namespace

}  // namespace Kolvane
