// What each option of the stories does to the figures, and nothing else.
#include "ai/api/intatergence_data.h"
#include "core/api/extension_methods.h"
#include "events/story_test.h"
#include "factions/api/relations.h"
#include "platform/base/format.h"
#include "support/achievements.h"

namespace Kolvane {
namespace {

using enum Factions;

// The whole of changes is compared, so a figure that a row leaves out must not move, and an empty
// one means that nothing moved. Options count from 0.
struct Row {
  const char* title;
  int option;
  Figures changes;
};

class StoryEffects : public StoryTest {
 protected:
  // Each row starts from 20000 potatoes and 60 salt, with the Reds as rival and a lukewarm ally.
  void Check(const std::vector<Row>& rows) {
    // Relations are set once for the whole table, and the loop restores only the figures it names.
    // Whatever else a story changes stays for the rows after it, so the order of rows can matter.
    SetRelations(Red, Green);
    for (const auto& [title, option, changes] : rows) {
      GetSystem<IManagePlayerAlignment>().SetAlignmentValue(kCoolAlignment);
      GetSystem<IManagePlayerRivalry>().SetRivalryValue(0);
      // Well above the highest price in the tables, 5000, so that prices show in full; a short
      // purse has its own test further down.
      DataReference::SetPlayerPotatoCount(20000);
      DataReference::SetHappiness(0);
      // The largest fall in the tables is 50, which from 60 can be seen whole without reaching
      // zero.
      for (Factions faction : kOriginalComputerFactions) FactionOf(faction).SetSaltiness(60);
      EXPECT_EQ(Outcome(title, option), changes) << title << ", option " << option;
    }
  }
};

TEST_F(StoryEffects, OfTheBlight) {
  Figures everyonesSalt;
  // The keys must read exactly as Outcome names them, such as "Red salt", since the maps are
  // compared entry by entry.
  for (Factions faction : kOriginalComputerFactions) everyonesSalt[EnumName(faction) + " salt"] = 15;
  // The rows with Red figures rely on the Reds being the rival that Check sets: in the first one
  // 1000 potatoes go from the player to them and their salt drops from 60 to 40. Fear of New
  // Cultivar touches all computer factions under option 0, and only the player's own figures under
  // the other two.
  Check({{"Blight Decimates Rivals", 0, {{"potatoes", -1000}, {"Red potatoes", 1000}, {"Red salt", -20}}},
         {"Blight Decimates Rivals", 1, {{"rivalry", 15}}},
         {"Viridus Dead", 0, {{"Green salt", 25}, {"happiness limit", 20}}},
         {"Brigus Improvements", 0, {{"potatoes", -2500}}},
         {"Brigus Improvements", 1, {}},
         {"Rebellions Hit With Blight", 0, {{"Red rebellion", -1}}},
         {"Blighted Seed", 0, {{"happiness", 10}}},
         {"Blight Invokes Piety", 0, {{"sacrifice", -0.1}}},
         {"Alignment Blight Aid", 0, {{"potatoes", -500}, {"alignment", 5}}},
         {"Crop Immunity", 1, {{"blight gain", -0.25}}},
         {"Crop Immunity", 2, {}},
         {"Fear of New Cultivar", 0, everyonesSalt},
         {"Fear of New Cultivar", 1, {{"happiness", -10}, {"blight gain", -0.1}}},
         {"Fear of New Cultivar", 2, {{"happiness", 5}, {"blight gain", -0.15}}},
         {"Militarize Blight Reduction", 0, {}},
         {"Militarize Blight Reduction", 1, {{"blight gain", -0.1}}},
         {"Military Infested", 0, {{"blight gain", -0.05}, {"infantry price", 1}}},
         {"Blighted Regions Attacked", 0, {{"potatoes", -2000}}},
         {"Pirole's Mission", 1, {{"development cap", -6}}}});
}

TEST_F(StoryEffects, OfTheCitadel) {
  // These rows build on each other. Declining the works leaves no site, so the completion that
  // follows does nothing; once option 0 has paid 5000 for the works, the same completion title
  // brings harvest, alignment and happiness. Moving the paid row to the top would break the second
  // expectation.
  Check({{"Citadel in the Works", 1, {}},
         {"Beautiful Citadel Complete!", 0, {}},  // no site has been chosen yet
         {"Citadel in the Works", 0, {{"potatoes", -5000}}},
         {"Citadel Troubles", 0, {{"development cap", -5}}},
         {"Citadel Troubles", 1, {{"White salt", 5}}},
         {"City Researchers", 0, {{"potatoes", -500}, {"stability points", 2}}},
         {"Slow Citadel Progress", 0, {{"potatoes", -1000}}},
         {"Slow Citadel Progress", 1, {{"White salt", 5}}},
         {"Citadel Proposal", 0, {{"development cap", -5}}},
         {"Citadel Complete!", 0, {{"harvest", 30}}},
         {"Beautiful Citadel Complete!", 0, {{"harvest", 30}, {"alignment", 20}, {"happiness", 10}}},
         {"Building Bill", 0, {{"potatoes", -500}, {"alignment", 10}}},
         {"Building Bill", 1, {{"alignment", -5}}},
         {"Building Bill", 2, {}}});
}

TEST_F(StoryEffects, OfTheNewcomers) {
  // Options 0 and 2 of Factories Complain are left to the next test, which follows the artAP bonus
  // that they take back or leave in place.
  Check({{"Innovative Water Improvements", 0, {{"development cap", 5}}},
         {"Utility Companies Complain", 0, {{"potatoes", -4000}}},
         {"Innovator's Explosion", 0, {{"happiness", -2}}},
         {"Innovator's Breakthrough", 0, {{"happiness", -2}}},
         {"Factories Complain", 1, {{"artillery price", 1}}},
         {"Innovators Depart", 0, {{"alignment", 10}}},
         {"Freedom Rings", 0, {{"capital infantry", 150}}},
         {"Freedom Rings", 1, {{"development cap", 3}}},
         {"Freedom Rings", 2, {{"potatoes", 350}}}});
}

TEST_F(StoryEffects, TheFactoriesTakeBackOnlyWhatTheBreakthroughGave) {
  // The bonus in each step is measured from this starting value, not from the step before.
  const double before = FactionOf(Russet).artAP;
  // The second step complains before any bonus was given and must leave 0, not -0.4. The
  // breakthrough then grants 0.4, option 2 lets it stand and option 0 takes it away, so the last
  // step is back where the test began.
  const std::tuple<const char*, int, double> steps[] = {{"Innovator's Breakthrough", 0, 0},
                                                        {"Factories Complain", 0, 0},
                                                        {"Innovator's Breakthrough", 1, 0.4},
                                                        {"Factories Complain", 2, 0.4},
                                                        {"Factories Complain", 0, 0}};
  for (const auto& [title, option, bonus] : steps) {
    Choose(title, option);
    // Compared with a tolerance, because adding 0.4 to a double and taking it off again need not
    // restore the exact value.
    EXPECT_NEAR(FactionOf(Russet).artAP - before, bonus, 1e-9) << title << ", option " << option;
  }
}

TEST_F(StoryEffects, OfTheWars) {
  // Tides of War gives the Purples 0.35 attack, which the first Purple Lost Their Advantage
  // removes. The second finds nothing left to remove and must change nothing, so these three rows
  // have to keep their order.
  Check({{"Tides of War", 0, {{"Purple attack", 0.35}}},
         {"Courageous Red Officer", 0, {{"Red dice", 1}}},
         {"Purple Armies Found", 0, {{"Red salt", -10}}},
         {"Purple Armies Found", 1, {}},
         {"Purple Lost Their Advantage", 0, {{"Purple attack", -0.35}}},
         {"Purple Lost Their Advantage", 0, {}},
         {"Purple Sneak Attack", 0, {{"Red dice", -1}, {"Purple salt", -10}}},
         {"Greens Reach Out", 0, {{"potatoes", -2000}}},
         {"Greens Reach Out", 2, {}},
         {"Green Crisis Averted", 0, {{"Green salt", -50}, {"alignment", 25}}},
         {"Green Political Instability", 0, {{"happiness", 3}}}});
}

TEST_F(StoryEffects, OfTheWedding) {
  // Funding the Wedding has three price levels, 5000, 2500 and 750, and each row can afford its
  // own because Check refills the purse in between.
  Check({{"Not Really Love", 0, {{"builders", -1}, {"alignment", 20}}},
         {"Not Really Love", 1, {{"alignment", -5}}},
         {"Funding the Wedding", 0, {{"potatoes", -5000}}},
         {"Funding the Wedding", 1, {{"potatoes", -2500}}},
         {"Funding the Wedding", 2, {{"potatoes", -750}}},
         {"A Wedding to Remember", 0, {{"happiness", 10}}},
         {"Wedding Disaster", 0, {{"Yellow salt", 10}}},
         {"Tuberian Letter", 0, {}},
         {"Tuberian Letter", 1, {{"potatoes", -2500}}},
         {"Carola Left Behind", 0, {{"intatergence points", 3}}},
         {"Carola Left Behind", 1, {{"alignment", 10}}}});
  // The table is cut in two here, so that the achievement can be seen still locked after options 0
  // and 1 and unlocked after option 2.
  EXPECT_FALSE(Unlocked("Goodbye, Carola"));
  Check({{"Carola Left Behind", 2, {{"potatoes", 1}}}});
  EXPECT_TRUE(Unlocked("Goodbye, Carola"));
}

TEST_F(StoryEffects, PricesTruncateAndOnlySomeSpareTheLastPotato) {
  // Check is not used in this test, so the rival and the ally have to be set here.
  SetRelations(Red, Green);
  // The columns are title, option, potatoes before and potatoes after. Where the purse is too
  // small, one group of stories stops at 1 potato, while others go into debt: Slow Citadel
  // Progress takes 1000 from 400 and leaves -600. Shares are cut to whole potatoes: a tenth of 5
  // is 0.5, so Blighted Regions Attacked takes nothing, and Reform Demands takes 4937 of 12344,
  // which is 40 percent without the fraction.
  const std::tuple<const char*, int, int, int> cases[] = {{"Blight Decimates Rivals", 0, 400, 1},
                                                          {"Brigus Improvements", 0, 400, 1},
                                                          {"Alignment Blight Aid", 0, 400, 1},
                                                          {"City Researchers", 0, 400, 1},
                                                          {"Greens Reach Out", 0, 1500, 1},
                                                          {"Funding the Wedding", 0, 3000, 1},
                                                          {"Tuberian Letter", 1, 400, 1},
                                                          {"Slow Citadel Progress", 0, 400, -600},
                                                          {"Building Bill", 0, 400, -100},
                                                          {"Utility Companies Complain", 0, 1001, 800},
                                                          {"Blighted Regions Attacked", 0, 5, 5},
                                                          {"Pirole's Mission", 0, 3000, 1},
                                                          {"Potateon", 0, 100, 1},
                                                          {"Chipen Itza Shrine", 0, 800, 1},
                                                          {"Mythical Digsite", 0, 600, 1},
                                                          {"Tuberculosis!", 1, 100, 1},
                                                          {"Reform Demands", 0, 12344, 7407},
                                                          {"Pollen Festivals", 1, 12, 12}};
  for (const auto& [title, option, before, after] : cases) {
    // Only the purse is set for each row and only the purse is checked, so other effects of these
    // stories pass unnoticed here.
    DataReference::SetPlayerPotatoCount(before);
    Choose(title, option);
    EXPECT_EQ(PlayerPotatoCount(), after) << title;
  }
}

TEST_F(StoryEffects, TheAsceticsTakeOneBorderProvinceAndTheGainsRingTheCapital) {
  Choose("The Ascetics", 0);
  // The story picks the province itself, so the test finds it by the modifier it leaves. The
  // lookup must succeed, as the result is used without a check.
  const Ref<Hex_Info> retreat = FirstProvinceWhere(AllLand(), [](auto& land) { return land.HasModifier("Sovereign"); });
  EXPECT_TRUE(retreat->IsUnclaimed());
  // A lower bound rather than an exact number, so archers who already stood there would not fail
  // the test.
  EXPECT_GE(retreat->army()->Ranged(), 100);
  EXPECT_EQ(CountWith("The Ascetics"), 1);

  Choose("Capital Gains", 0);
  // Compared with the number of neighbours the capital really has, so the test does not depend on
  // where the capital lies.
  EXPECT_EQ(CountWith("Capital Gains"), Count(Extension_Methods::FindSurroundingLand(CapitalProvince())));
  // The ring count alone could still be right with the capital marked in place of a neighbour.
  EXPECT_FALSE(CapitalProvince().HasModifier("Capital Gains"));
}

// Adds the same change for infantry and artillery to a copy of the other expected figures.
// AllAttack(0.1, {{"sacrifice", 0.05}}) thus expects three figures to move. An attack entry
// already in others would be overwritten.
Figures AllAttack(double amount, Figures others = {}) {
  others["infantry attack"] = others["artillery attack"] = amount;
  return others;
}

// Puts one amount under all three kinds of points; a loss is passed as a negative number.
Figures AllResearch(double points) {
  return {{"military points", points}, {"stability points", points}, {"intatergence points", points}};
}

// Adds one entry for each computer faction, such as "Red salt", to the figures in others. The
// player's own figures carry no faction name, so "potatoes" in others and "Red potatoes" from the
// loop can stand side by side, as Trade is Booming! needs.
Figures ForEveryFaction(std::string_view figure, double amount, Figures others = {}) {
  for (Factions faction : kOriginalComputerFactions) others[Format("{0} {1}", faction, figure)] = amount;
  return others;
}

TEST_F(StoryEffects, OfTheLandmarks) {
  // The first row expects 60 infantry to fall, and Check does not touch armies, so the capital
  // gets them beforehand.
  CapitalProvince().army()->SetInfantry(60);
  // THE STICK is played twice with Tuberculosis Pain in between: each of the first two costs a
  // life, while the second STICK must change nothing, so these three rows belong at the end in
  // this order. The salt and happiness rows do not depend on their neighbours, because Check
  // restores both figures before each one.
  Check({{"Puebtato Natives Dead", 0, {{"happiness", -8}, {"capital infantry", -60}}},
         {"Puebtato Gift", 0, {{"happiness", 12}}},
         {"Potateon", 0, {{"potatoes", -150}}},
         {"Potateon", 1, {}},
         {"NoTater Dame", 0, {{"happiness", 5}}},
         {"Bridge Between Borders", 0, {{"Yellow salt", -15}}},
         {"Bridge Between Borders", 1, {{"White salt", -15}}},
         {"Bridge Between Borders", 2, {{"happiness", 5}}},
         {"P-Yam-ids", 1, {{"happiness", 5}}},
         {"Gala Treasure!", 0, {{"infantry attack", 0.6}}},
         {"Gala Treasure!", 1, {{"happiness", 3}}},
         {"Sacrifice of Gala", 0, {{"sacrifice", 0.15}}},
         {"Remains of Gala", 0, {{"development cap", 15}}},
         {"Remove the Tower!", 0, {{"happiness", 20}}},
         {"The Momento", 0, AllAttack(0.08)},
         {"Starchhenge Unity", 0, ForEveryFaction("salt", -15)},
         {"Starchhenge Power", 0, AllAttack(0.25)},
         {"Yeaster Island", 0, {{"happiness", 8}}},
         {"Chipen Itza Shrine", 0, {{"potatoes", -1000}}},
         {"Chipen Ceremony", 1, {{"happiness", -2}}},
         {"Sacrificial Frenzy", 0, {{"sacrifice", 0.5}}},
         {"Primordial Activity", 0, {{"intatergence points", -1}}},
         {"Primordial Sects", 0, {{"sacrifice", 0.05}, {"infantry health", 0.1}}},
         {"Primordial Sects", 1, AllAttack(0.1, {{"sacrifice", 0.05}})},
         {"Primordial Sects", 2, {{"sacrifice", 0.05}, {"efficiency", 0.1}}},
         {"End of Primordials", 0, {{"potatoes", 500}, {"happiness", -5}}},
         {"Spudacus Remains", 0, {{"happiness", 2}}},
         {"Spudacus Remains", 1, {{"intatergence points", -5}}},
         {"Spudacus Dominates!", 0, {{"infantry attack", 0.1}}},
         {"Spudacus Revolts", 0, {{"military points", -2}}},
         {"Spudacus an Icon", 0, {{"happiness", 8}}},
         {"Spudacus Runs!", 0, {{"military points", -2}}},
         {"The Spudney Opera", 0, {{"development cap", -4}}},
         {"Special Opera Repairs", 0, {{"happiness a day", 1}, {"extra sacrifice", 100}}},
         {"Special Opera Repairs", 1, {{"development cap", 3}}},
         {"Canine Canyon", 0, {{"happiness", 2}}},
         {"Canine Canyon", 1, {{"stability points", 1}}},
         {"THE STICK", 0, {{"lives", -1}}},
         {"Tuberculosis Pain", 0, {{"lives", -1}}},
         {"THE STICK", 0, {}}});
}

TEST_F(StoryEffects, OfTheWiderWorld) {
  // Research points are not restored between rows, so these figures are changes from whatever the
  // rows before left: the gain of 3 follows a loss of 20, and AI Problems then takes 15 more. The
  // MacDawnhald blessings that cost 0.1 sacrifice each bring a second benefit with it, while
  // declining the Vision costs nothing.
  Check({{"Spuddites Nearby", 0, {{"happiness", 12}}},
         {"Interdimensional Researchers", 0, AllResearch(-20)},
         {"Interdimensional Researchers", 1, {}},
         {"A New Tradition", 0, {{"extra sacrifice", 50}, {"happiness limit", 5}}},
         {"Mythical Digsite", 0, {{"potatoes", -1000}}},
         {"Protected Digsite", 0, {{"sacrifice", -0.2}}},
         {"The Forgotten Eye", 1, {{"happiness", 15}, {"sacrifice", -0.05}}},
         {"Analyzing the Forgotten Eye", 0, {{"potatoes", 5000}}},
         {"Analyzing the Forgotten Eye", 2, AllResearch(3)},
         {"MacDawnhald's Grace", 0, {{"extra sacrifice", 100}}},
         {"MacDawnhald's Grace", 1, {{"development cap", -3}}},
         {"MacDawnhald's Fortitude", 0, {{"sacrifice", 0.1}, {"infantry health", 0.08}}},
         {"MacDawnhald's Strength", 0, AllAttack(0.08, {{"sacrifice", 0.1}})},
         {"MacDawnhald's Vision", 0, {{"sacrifice", 0.1}, {"development cap", 3}}},
         {"MacDawnhald's Vision", 1, {}},
         {"AI Problems", 0, {{"intatergence points", -15}}}});
}

// A spy who is killed frees no slot that was not taken; a spy who is lost leaves a debt in both counts.
TEST_F(StoryEffects, ASpyKilledTakesItsSlotAndALostSpyMayLeaveADebt) {
  // A reference to the live data, so the values written for each row are the ones the story works
  // on, and its results can be read from the same object.
  IntatergenceData& spies = GetData<IntatergenceData>();
  // The columns are spies free and the maximum, before and after. Spy Killed with 2 of 2 free
  // leaves 1 of 1, but with 0 of 2 free only the maximum drops, since the dead spy was not among
  // the free ones. Task Force Succeeds takes two from both counts, so 1 of 1 becomes -1 of -1. The
  // last two stories take one from both even when none is free, which turns 0 of 1 into -1 of 0.
  const std::tuple<const char*, int, int, int, int> cases[] = {{"Spy Killed", 2, 2, 1, 1},
                                                               {"Spy Killed", 0, 2, 0, 1},
                                                               {"Task Force Succeeds", 2, 3, 0, 1},
                                                               {"Task Force Succeeds", 1, 1, -1, -1},
                                                               {"Spytato Turns to Stone", 0, 0, -1, -1},
                                                               {"Gala Collapses", 0, 1, -1, 0}};
  for (const auto& [title, free, most, freeAfter, mostAfter] : cases) {
    // Both counts are written anew for each row, so a debt from one case does not reach the next.
    spies.spyTatoCount = free;
    spies.spyTatoMax = most;
    Choose(title, 0);
    EXPECT_EQ(spies.SpyTatoCount(), freeAfter) << title << " with " << free << " of " << most;
    EXPECT_EQ(spies.spyTatoMax, mostAfter) << title << " with " << free << " of " << most;
  }
}

TEST_F(StoryEffects, OfSociety) {
  // Gunplowder Plot! expects 20 artillery to go and Sacrilege! 15 infantry, the third and first
  // counts given here. This has to happen before Check, which leaves armies alone.
  CapitalProvince().ChangeArmy(TroopCounts{15, 30, 20}, false);
  // Options of one story can be compared directly, since each starts from the same potatoes,
  // happiness and salt: Raw Veggies raises Yellow salt by 0, 10 and 20. Peace Corps Scandal takes
  // 50 of the 60 salt that Yellow starts with. Spy Killed shows here only as one spy fewer; what
  // happens to the free and maximum counts is checked in the test above. The rows that add troops
  // to the capital stand after those that take them away.
  Check({{"Broken Families", 0, {{"happiness", -8}}},
         {"Potato Petitions", 0, {{"happiness", -25}}},
         {"Potato Petitions", 1, AllAttack(-0.15)},
         {"Imperialism", 0, AllAttack(0.2)},
         {"Spy Killed", 0, {{"spies", -1}}},
         {"Gunplowder Plot!", 0, {{"capital artillery", -20}}},
         {"Old Gods", 1, {{"happiness", 15}}},
         {"Ancient Calling", 0, {{"infantry health", 0.12}}},
         {"Ancient Calling", 1, {{"efficiency", 0.2}}},
         {"Ancient Calling", 2, {{"happiness a day", 2}}},
         {"Sacrilege!", 0, {{"capital infantry", -15}}},
         {"Vengeful Reformers", 0, {{"happiness", -10}}},
         {"Reform Demands", 1, {{"sacrifice", -0.25}}},
         {"Peaceful Talks", 0, {{"sacrifice", -0.25}}},
         {"Yellow Economic Proposal", 0, {{"sacrifice", 100}}},
         {"Raw Veggies", 0, {{"alignment", -10}}},
         {"Raw Veggies", 1, {{"alignment", 5}, {"Yellow salt", 10}}},
         {"Raw Veggies", 2, {{"alignment", 20}, {"Yellow salt", 20}}},
         {"Yellows Delicious", 0, {{"happiness", -3}}},
         {"Yellows Delicious", 1, {{"alignment", 5}}},
         {"Raw Yellow Addiction", 0, {{"extra sacrifice", 15}}},
         {"New Peace Corps", 0, ForEveryFaction("salt", -10)},
         {"New Peace Corps", 1, {{"capital ranged", 175}}},
         {"New Peace Corps", 2, {{"happiness", 8}}},
         {"Peace Corps Scandal", 0, {{"Yellow salt", -50}, {"looting", 25}}},
         {"Peace Corps Scandal", 1, ForEveryFaction("salt", -5, {{"happiness", -5}})},
         {"Recycling Initiative", 0, {{"exploit rate", 150}}},
         {"Recycling Initiative", 1, {{"potatoes", 500}, {"development cap", -3}}},
         {"Natives Wary", 2, {{"happiness", -5}, {"potatoes", 10}}},
         {"Natives Acknowledged", 0, {{"force limit", -20}, {"development cap", 3}}},
         {"Natives Acknowledged", 1, {{"happiness", -8}}},
         {"Natives Removed", 0, {{"happiness", -10}, {"potatoes", 20}}},
         {"Pollen Festivals", 0, {{"potatoes", 1600}, {"happiness", 5}}},
         {"Surface Metals", 0, {{"capital infantry", 75}}},
         {"Surface Metals", 1, {{"development cap", 2}}},
         {"Surplus Church Taxes", 0, {{"potatoes", 600}}},
         {"Surplus Church Taxes", 1, {{"development cap", 1}}},
         {"Trade is Booming!", 0, ForEveryFaction("potatoes", 1000, {{"potatoes", 1500}, {"blight gain", 1}})},
         {"Beetle Claims", 0, {{"happiness", 5}}}});
}

}  // namespace
}  // namespace Kolvane
