/*
 * Takes options of named events and compares the campaign's state before and after: potatoes,
 * spies, troops, builders, loyalty, modifiers and special events. Choose applies one option by its
 * title and index, while IsDue asks whether an event's own conditions hold. The volcano tests go
 * further and run a whole tree from its first tremor, through timed pages, saves and a map without
 * room. State carries over between choices within a test, so the order of the steps matters.
 */
#include <algorithm>

#include "ai/api/intatergence_data.h"
#include "construction/api/construction.h"
#include "core/api/extension_methods.h"
#include "core/api/map_data.h"
#include "core/api/periodic_rng.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "events/statecraft.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/monument_data.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "research/api/research_data.h"
#include "special_events/api/special_event.h"
#include "support/event_test.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

// Counts modifiers rather than provinces, so a province that carries two of the same name adds
// two.
int CountModifiers(const ProvinceList& land, std::string_view name) {
  int count = 0;
  for (const Ref<Hex_Info>& province : land) {
    for (const Shared<Modifier_Class>& modifier : province->modifierList()) count += modifier->name == name;
  }
  return count;
}

class BaseEvents : public EventTest {
 protected:
  // Grows the player's realm to this size, all of it loyal to the Russets.
  static ProvinceList OwnProvinces(int count) {
    // The realm is counted again before each province is taken, which stops the growth at the
    // wanted size. Provinces with a monument are passed over, and a realm that is already larger
    // is not cut down.
    for (const Ref<Hex_Info>& province : LandOf(Factions::NoFaction)) {
      if (Count(LandOf(Factions::Russet)) < count && !province->monument()) province->FactionChange(Factions::Russet);
    }
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) province->SetLoyalty(Factions::Russet);
    return LandOf(Factions::Russet);
  }
};

// Each case gives the title, the option, and the potatoes before and after. Good Relations leaves
// nine tenths: 105 gives 94.5, cut to 94. Jack's Back? takes 1000 from 1500 but leaves 1 of 1000,
// whereas BREAKOUT! may take the last potato.
TEST_F(BaseEvents, PricesTruncateAndOnlySomeSpareTheLastPotato) {
  const std::tuple<const char*, int, int, int> cases[] = {
      {"BREAKOUT!", 1, 3, 2},           {"BREAKOUT!", 0, 1, 0},           {"Good Relations", 0, 105, 94},
      {"Heat Wave", 0, 101, 90},        {"Jack's Back?", 0, 1000, 1},     {"Jack's Back?", 0, 1500, 500},
      {"Volcano Science", 1, 7, 6},     {"Potato Sack Race", 1, 3500, 1}, {"Sprout Day!", 0, 2500, 1},
      {"Sprout Day!", 1, 2500, 1500},   {"Sprout Day!", 2, 2500, 2500},   {"Disappearing Potatoes", 0, 19, 18},
      {"Ghul's Appearance", 1, 99, 79}, {"Escapists Talk", 2, 5, 305}};
  for (const auto& [title, option, before, after] : cases) {
    DataReference::SetPlayerPotatoCount(before);
    Choose(title, option);
    EXPECT_EQ(PlayerPotatoCount(), after) << title << ", option " << option;
  }
}

// A free spy and a slot are separate counts. Double Agent! with none free takes just a slot, from
// {0, 2} to {0, 1}, while Ghul's Appearance takes one of both, from {2, 2} to {1, 1}.
TEST_F(BaseEvents, SpiesComeAndGoWithTheirSlots) {
  using Spies = std::pair<int, int>;  // free, slots
  const std::tuple<const char*, int, Spies, Spies> cases[] = {
      {"Escapists Talk", 0, {2, 3}, {3, 4}},     {"Double Agent!", 0, {0, 2}, {0, 1}},
      {"Double Agent!", 2, {2, 2}, {2, 2}},      {"Ghul's Appearance", 2, {2, 2}, {1, 1}},
      {"Mash Al' Ghul", 0, {1, 2}, {3, 4}},      {"Mystery Spy", 0, {0, 0}, {1, 1}},
      {"Spytatoes in Love", 0, {0, 0}, {-1, -1}}};
  IntatergenceData& data = GetData<IntatergenceData>();
  for (const auto& [title, option, before, after] : cases) {
    std::tie(data.spyTatoCount, data.spyTatoMax) = before;
    Choose(title, option);
    EXPECT_EQ(Spies(data.spyTatoCount, data.spyTatoMax), after) << title;
  }
}

// The trap empties the first troop count, stops it at 0 and leaves the other two alone. Health is
// held to a higher floor: after both choices it stands at 1, not 0.
TEST_F(BaseEvents, LossesStopAtWhatThereIs) {
  CapitalProvince().army()->SetCounts({30, 20, 10});
  Choose("TRAAAP!", 0);
  EXPECT_EQ(CapitalProvince().army()->Counts(), (TroopCounts{0, 20, 10}));

  GetData<WorldData>().playerHealth = 2;
  Choose("THE PEEL", 0);
  Choose("Mystery Assassin", 0);
  EXPECT_EQ(GetData<WorldData>().playerHealth, 1);
}

// Both counts are checked, since a lost builder must leave the free count as well as the total,
// and neither may fall below zero.
TEST_F(BaseEvents, ALostBuilderStopsWorking) {
  Choose("Starchy Walls", 1);
  Choose("Builder Disappeared", 0);
  EXPECT_EQ(GetData<BuildingData>().buildersTotal, 0);
  EXPECT_EQ(GetData<BuildingData>().builders, 0);
}

// The farm stands earlier in the list than the forts and keeps its type, so the choice goes by
// building family and not by position alone. Of the two forts the earlier one becomes 0, an empty
// province, and the later one stays.
TEST_F(BaseEvents, OnlyTheFirstFortFalls) {
  const ProvinceList land = OwnProvinces(10);
  const int fort = BuildingType(BuildingFamily::Fortress, 1);
  GiveBuilding(*land[7], BuildingType(BuildingFamily::Farm, 1));
  GiveBuilding(*land[8], fort);
  GiveBuilding(*land[9], fort);
  PassSeconds(3);
  Choose("Fort Destroyed", 0);
  EXPECT_EQ((std::array{land[7]->building(), land[8]->building(), land[9]->building()}), (std::array{1, 0, fort}));
}

// The same option is taken twice. While all land is loyal to the Russets it starts no revolt; once
// two provinces are loyal to the Greens it brings both factions to 150.
TEST_F(BaseEvents, TheFarmersStirUpOnlyTheConquered) {
  const ProvinceList land = OwnProvinces(10);
  Choose("Farmers Ultimatum", 1);
  EXPECT_EQ(FactionOf(Factions::Russet).RevoltProgress, 0);

  land[8]->SetLoyalty(Factions::Green);
  land[9]->SetLoyalty(Factions::Green);
  const int salt = FactionOf(Factions::Green).Saltiness();
  Choose("Farmers Mobilize", 0);
  EXPECT_EQ(FactionOf(Factions::Green).Saltiness(), salt + 4);
  // Scripts the random number that the next choice draws, so that the progress of 150 can be
  // compared exactly.
  Random::Script({9});
  Choose("Farmers Ultimatum", 1);
  EXPECT_EQ(FactionOf(Factions::Green).RevoltProgress, 150);
  EXPECT_EQ(FactionOf(Factions::Russet).RevoltProgress, 150);
}

// The clock and the random number are pinned, so the cases differ in their counts alone. Three
// farms against two forts with 10 techs is due; a third fort makes it a tie, and 9 techs are too
// few, so neither of those is.
TEST_F(BaseEvents, TheFarmersComeWhenTheyOutnumberTheRestOfALearnedRealm) {
  DataReference::SetDay(40);
  DataReference::SetSec(37);
  PeriodicRNGContainer::R10kSecond = 0;
  const std::tuple<int, int, int, bool> cases[] = {{3, 2, 10, true}, {3, 3, 10, false}, {3, 2, 9, false}};
  for (const auto& [farms, forts, techs, due] : cases) {
    FactionOf(Factions::Russet).BuildingCount = {.Farms = farms, .Forts = forts};
    GetData<ResearchData>().sTechs = techs;
    EXPECT_EQ(IsDue("Farmer Surplus"), due) << farms << " " << forts << " " << techs;
  }
}

// The first case meets each limit exactly, and the others miss one by a single point. Yellow holds
// 9000 potatoes throughout, yet the case where Fingerling has 3499 is not due: wealth in one
// faction does not make up for learning in another.
TEST_F(BaseEvents, WhispersNeedOneFactionBothRichAndLearned) {
  const std::tuple<int, int, int, bool> cases[] = {
      {35, 50, 3500, true}, {34, 50, 3500, false}, {35, 49, 3500, false}, {35, 50, 3499, false}};
  FactionOf(Factions::Yellow).Potatoes = 9000;
  for (const auto& [day, level, potatoes, due] : cases) {
    DataReference::SetDay(day);
    FactionOf(Factions::Fingerling).researchLevel = level;
    FactionOf(Factions::Fingerling).Potatoes = potatoes;
    EXPECT_EQ(IsDue("Whispers of Freedoms"), due) << day << " " << level << " " << potatoes;
  }
}

// Of 9 provinces, those at even positions are hit, which makes 5. Of 39, a quarter rounded down is
// hit, which makes 9 where every other one would be 20. The first 5 are still in place, hence the
// sum.
TEST_F(BaseEvents, SabotageHitsEveryOtherProvinceOrAQuarterOfMany) {
  const ProvinceList few = OwnProvinces(9);
  Choose("The Tot Returns", 0);
  for (int index = 0; index < 9; ++index) EXPECT_EQ(few[index]->HasModifier("Sabotaged"), index % 2 == 0);
  const ProvinceList many = OwnProvinces(39);
  Choose("The Tot Returns", 0);
  EXPECT_EQ(CountModifiers(many, "Sabotaged"), 5 + 9);
}

// Option 0 has to come before RevengeData is read, because option 1 leaves the special event
// closed. The sacrifice adds 8 to each entry, and the one set to 96 goes to 104 without a cap at
// 100.
TEST_F(BaseEvents, TheRevengeAndTheCharterOpenTheirSpecialEvents) {
  Choose("Cries for Vengeance", 1);
  EXPECT_FALSE(SpecialEventRuns(SpecialEventTypes::RussetRevenge));
  Choose("Cries for Vengeance", 0);
  RevengeRussetData& revenge = *GetData<NotificationSaveData>().RevengeData;
  revenge.subjugationProgress[2] = 96;
  Choose("Mass Sacrifice", 0);
  EXPECT_EQ(revenge.subjugationProgress, (std::vector{8, 8, 104, 8, 8, 8}));

  Choose("The Magna Kartoffel", 0);
  EXPECT_TRUE(Contains(GetData<NotificationSaveData>().MagnaData->PROFactions, Factions::Russet));
}

TEST_F(BaseEvents, TheStatueShowsOnlyForThoseWhoKeepIt) {
  const Image& statue = *Scenes::Find("Rad Statue Easter Egg")->GetComponent<Image>();
  Choose("Rad Statue", 1);
  EXPECT_FALSE(statue.enabled());
  Choose("Rad Statue", 0);
  EXPECT_TRUE(statue.enabled());
}

// Shares the way into the eruption and the check of its outcome, so that the same crater can be
// examined right after it forms and after each reload.
class Volcano : public EventTest {
 protected:
  // Starts the tree directly instead of waiting for its conditions, then dismisses the first page
  // so that the tree can go on.
  void Erupt() {
    DataReference::SetDay(21);
    DataReference::SetPlayerPotatoCount(9000);
    StartTree("Tremors");
    game.Tap("Dismiss");
  }

  // The crater and at most its first four neighbours, in the order that FindSurroundingLand gives,
  // turn volcanic. With six neighbours that makes 5 modifiers, with three it makes 4. The single
  // entry in MonumentList shows that a reload does not add the monument again.
  static void ExpectOneWholeVolcano() {
    const Hex_Info& crater = *Hex_Gen::Instance().VolcanoTile;
    EXPECT_EQ(crater.provinceName(), "Mt. Villeta");
    EXPECT_EQ(crater.Biome(), Biomes::Volcano);
    EXPECT_FALSE(crater.ModifierCanBuild());
    const ProvinceList neighbours = Extension_Methods::FindSurroundingLand(crater);
    for (int index = 0; index < Count(neighbours); ++index) {
      EXPECT_EQ(neighbours[index]->Biome() == Biomes::Volcano, index < 4);
    }
    EXPECT_EQ(CountModifiers(AllLand(), "Volcanic"), 1 + std::min(Count(neighbours), 4));
    const auto isVolcano = [](const Shared<MonumentData>& data) { return data->MonumentType == Biomes::Volcano; };
    EXPECT_EQ(std::ranges::count_if(GetData<MapData>().MonumentList, isVolcano), 1);
  }
};

// The waits are assertions because each tap needs its page to be open; going on without it would
// only bring misleading failures.
TEST_F(Volcano, EruptsAndEndsInTheChosenCrusade) {
  Erupt();
  ASSERT_TRUE(ComesWithin(9, "Worried Taters"));
  ExpectOneWholeVolcano();
  game.Tap("Option 1");
  ASSERT_TRUE(ComesWithin(32, "Religious Awakening"));
  game.Tap("Praise the Oven!");
  ASSERT_TRUE(ComesWithin(12, "\"Vultcano\""));
  EXPECT_TRUE(SpecialEventRuns(SpecialEventTypes::VolcanicCrusade));
  EXPECT_EQ(GetData<NotificationSaveData>().VolcanoData->DecisionForWar, 1);
  EXPECT_FALSE(IsRunning("Volcano End Event Tree"));
}

// The second reload starts from a campaign that was itself loaded, so it also shows that loading
// restored enough to be saved again. The tree must still reach its next page afterwards.
TEST_F(Volcano, SurvivesSavesDuringTheEruption) {
  Erupt();
  Reload();
  ExpectOneWholeVolcano();
  Reload();
  ExpectOneWholeVolcano();
  EXPECT_TRUE(ComesWithin(22, "Worried Taters"));
}

// With all provinces under construction the volcano finds no site. It is still marked as fired,
// and its follow-up tree does not run.
TEST_F(Volcano, OnAMapWithNoPlaceForItNoneErupts) {
  for (const Ref<Hex_Info>& province : AllLand()) province->SetConstruction(true);
  // The capture has to exist before the eruption, or the message would be missed.
  const LogCapture log;
  Erupt();
  PassSeconds(10);
  // Construction is lifted before the reload, so the land is free again and the silence that
  // follows is not due to a lack of room.
  for (const Ref<Hex_Info>& province : AllLand()) province->SetConstruction(false);
  EXPECT_TRUE(log.Has("No province can take the volcano"));
  EXPECT_TRUE(GetData<WorldData>().VolcanoFired);
  EXPECT_FALSE(ProvinceNamed("Mt. Villeta"));
  EXPECT_FALSE(IsRunning("Volcano End Event Tree"));
  Reload();
  EXPECT_FALSE(ComesWithin(30, "Worried Taters"));
}

// Holds in both directions: an option that ends the tree must belong to a crusade node, and a
// crusade node may not lead anywhere else. The tree is read as data, so no campaign is needed.
TEST(VolcanoAftermath, AlwaysEndsInACrusade) {
  const std::vector<std::string> crusades = {"Science Crusade", "\"Vultcano\"", "Supremacy"};
  for (const DecisionNode& node : DecisionTrees::Get("Volcano End Event Tree").nodes) {
    for (const DecisionOption& option : node.options) {
      EXPECT_EQ(option.next == DecisionOption::kEndsTree, Contains(crusades, node.title)) << node.title;
    }
  }
}

}  // namespace
}  // namespace Kolvane
