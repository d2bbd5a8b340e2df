/*
 * Follows the White Citadel story from the terms on which it is offered, through the choice of a
 * site, to the finished building. The tests pick the story's options by title and then inspect the
 * chosen province, which they find by the name the story gives it. One test lets the whole chain
 * arrive by itself, with a save and load after each step.
 */
#include "construction/api/construction.h"
#include "events/story_test.h"
#include "menu/api/profile.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

using enum Factions;

class WhiteCitadel : public StoryTest {
 protected:
  // Searches by name on each call, so it can be used only once the story has named its province,
  // and it still finds the right object after a Reload.
  static Hex_Info& Citadel() { return *ProvinceNamed("White Citadel"); }
};

TEST_F(WhiteCitadel, IsOfferedToARichFriendOrARichBuilder) {
  // There are two ways in. A friend needs White as ally, 90 alignment and 10000 potatoes, and 89
  // or 9999 is too little. A builder needs 250 development, White saltiness of 0 and White not as
  // rival. The fourth row shows that 90 alignment with Green does not count.
  const std::tuple<Factions, Factions, int, float, int, int, bool> cases[] = {
      {Red, White, 90, 0, 60, 10000, true},   {Red, White, 89, 0, 60, 10000, false},
      {Red, White, 90, 0, 60, 9999, false},   {Red, Green, 90, 249, 0, 10000, false},
      {Red, Green, 0, 250, 0, 10000, true},   {Red, Green, 0, 250, 1, 10000, false},
      {White, Green, 0, 250, 0, 10000, false}};
  for (const auto& [rival, ally, alignment, development, salt, potatoes, due] : cases) {
    SetRelations(rival, ally);
    GetData<WorldData>().alignmentValue = alignment;
    GetData<BuildingData>().development = development;
    FactionOf(White).SetSaltiness(salt);
    DataReference::SetPlayerPotatoCount(potatoes);
    EXPECT_EQ(IsDue("Citadel in the Works"), due) << alignment << " " << development << " " << salt << " " << potatoes;
  }
}

TEST_F(WhiteCitadel, ClearsTheLastCheapProvinceWhenNoneIsEmpty) {
  const ProvinceList land = ResizeRealm(Russet, 12);
  // With a farm on every province but the capital, the story finds no empty site and has to clear
  // one.
  for (const Ref<Hex_Info>& province : land) {
    if (!province->capital()) GiveBuilding(*province, BuildingType(BuildingFamily::Farm, 1));
  }
  PassSeconds(3);
  // The last province is made too developed to be the cheap choice, so the pick moves back from
  // index 11 to index 10.
  land[11]->SetDevelopment(100);
  Choose("Citadel in the Works", 0);
  EXPECT_EQ(&Citadel(), &*land[10]);
  EXPECT_EQ(Citadel().building(), kNoBuilding);
  EXPECT_FALSE(Citadel().ModifierCanBuild());
}

TEST_F(WhiteCitadel, RisesAbroadWhenTheRealmIsBusyAndIsHandedOverAtTheEnd) {
  // Land under attack cannot be chosen, which leaves no site at home.
  for (const Ref<Hex_Info>& province : LandOf(Russet)) province->SetBeingAttacked(true);
  Choose("Citadel in the Works", 0);
  EXPECT_FALSE(Citadel().IsPlayers());
  Choose("Citadel Choices", 1);
  Choose("Citadel Complete!", 0);
  EXPECT_TRUE(Citadel().IsPlayers() && Citadel().city() && Citadel().HasModifier("Strong Citadel"));
}

TEST_F(WhiteCitadel, TheFortressIsCountedAndFreesNoBuilder) {
  // Starting from zero exposes a builder handed back at the end that was never taken: the count
  // would then read 1.
  GetData<BuildingData>().builders = 0;
  Choose("Citadel in the Works", 0);
  Choose("Troubled Citadel", 0);
  PassSeconds(3);
  EXPECT_EQ(Citadel().building(), BuildingType(BuildingFamily::Fortress, 4));
  EXPECT_TRUE(!Citadel().construction() && Citadel().ModifierCanBuild());
  EXPECT_EQ(FactionOf(Russet).BuildingCount.Forts, 4);
  EXPECT_EQ(GetData<BuildingData>().builders, 0);
}

TEST_F(WhiteCitadel, TheIncidentRunsToItsSpiresThroughSaves) {
  Profile().SetIncidentStatus(IncidentType::WhiteCitadel, true);
  // The fixture has already started a campaign by now. A second start, after the profile is
  // changed, gives one that begins with the incident on, and the relations must follow it because
  // the start resets them.
  SetUp();
  SetRelations(Red, White);
  GetData<WorldData>().alignmentValue = 90;
  for (const char* title :
       {"Citadel in the Works", "Citadel Troubles", "City Researchers", "Citadel Proposal", "Citadel Choices"}) {
    ASSERT_TRUE(ComesWithin(92, title)) << title;
    game.Tap("Option 1");
    // Saving after every choice proves that each stage can resume from a saved game, with the
    // construction still under way.
    Reload();
    ASSERT_TRUE(Citadel().construction());
  }
  ASSERT_TRUE(ComesWithin(122, "Beautiful Citadel Complete!"));
  game.Tap("Dismiss");
  // Kept as a copy, so that it can be compared with the picture drawn after the load.
  const std::string picture = Citadel().topRenderer->picture();
  EXPECT_NE(picture, FirstProvinceWhere(LandOf(White), &Hex_Info::city)->topRenderer->picture());
  Reload();
  EXPECT_EQ(Citadel().topRenderer->picture(), picture);
  EXPECT_FALSE(IsRunning("White Citadel"));
}

}  // namespace
}  // namespace Kolvane
