/*
 * Checks that a potato figure's body follows its faction and that its hat renderers take turns, on
 * a rig newly added under the active scene.
 */
#include "theme/potato_figure.h"

#include "factions/api/factions.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

using PotatoFigureTest = GameTest;

TEST_F(PotatoFigureTest, OnlyFactionsWithPotatoesChangeTheBody) {
  Potato_Rig_Controller& rig = AddPotato(Scenes::ActiveRoot()).rig;
  // NoFaction comes straight after Blighted, so seeing the Blighted picture again shows that the
  // switch left the body as it was.
  const std::pair<Factions, const char*> steps[] = {{Factions::Fingerling, "figure/bodies/Finger7"},
                                                    {Factions::Blighted, "figure/bodies/Blighted"},
                                                    {Factions::NoFaction, "figure/bodies/Blighted"},
                                                    {Factions::Russet, "figure/bodies/Russet1"}};
  for (const auto& [faction, picture] : steps) {
    rig.SwitchBody(faction);
    EXPECT_EQ(rig.body->picture(), picture);
  }
}

TEST_F(PotatoFigureTest, HatsReplaceEachOther) {
  Potato_Rig_Controller& rig = AddPotato(Scenes::ActiveRoot(), "leader_Red").rig;
  rig.SetSpecialHat("figure/hats/beanie", true);
  // Taken before the second hat: it must turn false, so the beanie's renderer is destroyed, not
  // left under the halo's.
  const Ref<SpriteRenderer> first = rig.specialCrown;
  rig.SetSpecialHat("figure/hats/halo", false);
  EXPECT_FALSE(first);
  EXPECT_FALSE(rig.basicCrown->IsRunning());
  rig.SetFocusedHat("figure/hats/turban", "figure/hats/turban_focus");
  EXPECT_FALSE(rig.specialCrown->IsRunning());
  EXPECT_TRUE(rig.crownFocus->IsRunning());
}

}  // namespace
}  // namespace Kolvane
