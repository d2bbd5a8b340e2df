/*
 * Plays through the course of the blight in a running campaign: outbreak, spread, clearing, the
 * rise of a hostile faction and the search for a cure. The tests write the starting state straight
 * into the world, province and faction records, then let seconds or days pass or tap through the
 * menus, and read the same records back. Several reload midway, so that what they check afterwards
 * has to come from the save. Pop-ups are answered between steps, because notifications left open
 * would stand before the next menu or title being looked for.
 */
#include "core/api/menu_manager.h"
#include "core/api/periodic_rng.h"
#include "platform/storage/preferences.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/blight/blight_clearing.h"
#include "special_events/blight/cure_project.h"
#include "special_events_test.h"

namespace Kolvane {
namespace {

using enum Factions;

class BlightTest : public SpecialEventsTest {
 protected:
  // Hands unclaimed land to the faction, and infects it.
  static void Infect(Factions faction, int provinces) {
    // Provinces passed over for a monument, city or construction do not use up the count. The
    // count is tested before it is lowered, so with 1 the first suitable province is infected and
    // the second one ends the loop. If unclaimed land runs out first, fewer are infected and
    // nothing reports it.
    for (const Ref<Hex_Info>& province : LandOf(NoFaction)) {
      if (province->monument() || province->city() || province->construction()) continue;
      if (provinces-- == 0) return;
      province->FactionChange(faction);
      Blight().AddBlightToTile(*province);
    }
  }

  // Gives every attempt the same blightIncrease of zero, so that attempts within one test stay
  // comparable. The result says whether the event is running once the new day has come, not that
  // it began that night, so it is also true after an earlier rise.
  bool RisesOvernight() {
    GetData<WorldData>().blightIncrease = 0;
    AnswerPopups(game);
    SkipToDay();
    return SpecialEventRuns(SpecialEventTypes::BlightFaction);
  }

  // Returns a reference, so tests can set a faction's donated points as well as read them.
  static int& Account(Factions faction) { return BlightCureSpecialEvent::eventData().Account(faction); }
};

TEST_F(BlightTest, ArrivesOnceAtAHundredDevelopmentWithThreeDoctors) {
  SkipToDay();
  EXPECT_FALSE(GetData<WorldData>().blightFired);
  Home().SetDevelopment(100);
  AnswerPopups(game);
  SkipToDay();
  AnswerPopups(game);
  // The reload and the further day must not bring a second outbreak: one city at most carries the
  // centre modifier, and the doctors stay at three.
  Reload();
  SkipToDay();
  EXPECT_TRUE(GetData<WorldData>().blightFired);
  EXPECT_EQ(std::ranges::count_if(CitiesAndCapital(),
                                  [](const auto& city) { return city->HasModifier(BLIGHT_CENTER_MODIFIER_NAME); }),
            1);
  EXPECT_EQ(GetSystem<IBlightDoctorSystem>().WandererList().size(), 3u);
  EXPECT_TRUE(GetSystem<IBlightDoctorSystem>().FindDoctor(1));
}

TEST_F(BlightTest, GrowsByDevelopmentOwnerAndModifiers) {
  Blight().AddBlightToTile(CapitalProvince());
  Hex_Info& province = Home();
  // The first row gives the plain gain for development 3, which is 16.5, and unowned land with
  // none still gains 0.5. In the third row the two modifiers together lift 16.5 to 20. The last
  // two rows carry -30, far more than the plain gain, and the progress must stay at 10 instead of
  // falling.
  const struct {
    Factions owner;
    float development;
    double ownersModifier, hospital, gain;
  } kCases[] = {{Red, 3, 0, 0, 16.5},
                {NoFaction, 0, 0, 0, 0.5},
                {Red, 3, 1, -6.5, 20},
                {Red, 3, -2, -30, 0},
                {Red, 0, 0, -30, 0}};
  for (const auto& day : kCases) {
    province.FactionChange(day.owner);
    province.SetDevelopment(day.development);
    province.SetBlightProgress(10);
    // The same province serves every row, so the last row's modifier has to go or its effect would
    // be added to the next.
    province.modifierList().clear();
    AddProvinceModifier(province, "Healthy", ModifierImages::Syringe, {{HexModifierEffects::BlightGain, day.hospital}});
    FactionOf(day.owner).blightGainModifier = day.ownersModifier;
    Blight().SpreadBlightTiles();
    // The pointer difference prints the index of the failing row.
    EXPECT_DOUBLE_EQ(province.blightProgress(), 10 + day.gain) << &day - kCases;
  }
}

TEST_F(BlightTest, AnEarlyInfectionStillSpreadsAfterAReload) {
  Blight().CreateBlightCenter(CapitalProvince());
  Home().SetBlightProgress(90);
  Reload();
  Blight().SpreadBlightTiles();
  // The 90 saved before the reload and one spread of 15.5 make 105.5, so progress is not cut off
  // at 100. Only now does the province count as blighted.
  EXPECT_DOUBLE_EQ(Home().blightProgress(), 105.5);
  EXPECT_TRUE(Home().HasModifier(BLIGHT_MODIFIER_NAME));
  EXPECT_EQ(Blight().BlightTileList(Russet, false), ProvinceList{Home()});

  // Home is blighted already. Adding blight again must not stack, so a single removal takes away
  // both the modifier and the scene object. HasBlight still answers true afterwards, so it asks
  // something other than whether the modifier is there.
  Blight().AddBlightToTile(Home());
  Blight().RemoveBlightFromTile(Home());
  EXPECT_FALSE(Home().HasModifier(BLIGHT_MODIFIER_NAME));
  EXPECT_FALSE(Home().object().FindChild("Blight"));
  EXPECT_TRUE(Blight().HasBlight(Home()));
}

TEST_F(BlightTest, ABuilderClearsItAcrossAReload) {
  GetData<BuildingData>().clearBlightAllowed = true;
  Blight().AddBlightToTile(Home());
  TapCell(game, Home());
  Play("tap Build\ntap Cure\ntap Confirm\nexpect Removing Blight");
  PassSeconds(35);
  Reload();
  PassSeconds(30);
  EXPECT_TRUE(Home().IsBlighted() && Home().removingBlight());
  EXPECT_EQ(GetData<BuildingData>().builders, 1);
  // 65 seconds have been played, so this ends 5 seconds past the full time. Had the reload
  // restarted the work, only kBlightClearSeconds - 30 would have been done and the blight would
  // remain.
  PassSeconds(kBlightClearSeconds - 60);
  EXPECT_FALSE(Home().IsBlighted() || Home().construction() || Home().removingBlight());
  EXPECT_EQ(GetData<BuildingData>().builders, 2);
}

TEST_F(BlightTest, AnAbortedClearingStillCuresAndFreesItsBuilder) {
  Blight().AddBlightToTile(Home());
  GetSystem<IManageBlightClear>().StartBlightClear(Home());
  // Taking the timer away makes the running work fail. The error is announced beforehand, and the
  // clearing must still finish and give back its builder, or the player would be one short for
  // good.
  Home().object().GetComponentInChildren<Blight_Clear_Component>()->SetTimeLeft(nullptr);
  ExpectError("abort list");
  PassSeconds(2);
  EXPECT_FALSE(Home().IsBlighted() || Home().construction() || Home().removingBlight());
  EXPECT_EQ(GetData<BuildingData>().builders, 2);
}

TEST_F(BlightTest, TheBlightedRiseAtFortyFiveProvincesIfAllowed) {
  Infect(Red, 44);
  EXPECT_FALSE(RisesOvernight());
  // This brings Red to 45, so from here only the preference holds the rising back.
  Infect(Red, 1);
  Preferences::SetInt("allowBlighted", 0);
  EXPECT_FALSE(RisesOvernight());
  Preferences::SetInt("allowBlighted", 1);
  ASSERT_TRUE(RisesOvernight());
  EXPECT_EQ(LandOf(Blighted).front()->army()->Counts(), (TroopCounts{1200, 1200, 600}));
  EXPECT_EQ(DesireOf(Red, Blighted), 30);
  EXPECT_EQ(DesireOf(Blighted, Russet), 115);

  AnswerPopups(game);
  Reload();
  // The event is still running after the load, and the city count below shows that the Blighted
  // were not founded a second time.
  EXPECT_TRUE(RisesOvernight());
  EXPECT_EQ(std::ranges::count_if(LandOf(Blighted),
                                  [](const auto& land) { return land->city() && land->loyalty() == Blighted; }),
            1);
  AnswerPopups(game);
  Play("tap Blighted\nexpect Spiteful Zeal");
}

TEST_F(BlightTest, InATournamentTheyNeedFiveInEveryFaction) {
  NewCampaign(GameModes::Tournament);
  for (const Factions faction : kOriginalComputerFactions) Infect(faction, 8);
  // Only the player's share differs between the two attempts: four provinces are too few and the
  // fifth tips it, however many the others have.
  Infect(Russet, 4);
  EXPECT_FALSE(RisesOvernight());
  Infect(Russet, 1);
  EXPECT_TRUE(RisesOvernight());
}

TEST_F(BlightTest, TheyCanRiseWithoutLandAndTheCureWeakensThem) {
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  // The faction exists by now, and founding it twice is refused with an exception.
  EXPECT_THROW(GetSystem<IBlightedFactionSystem>().CreateBlight(), ArgumentError);
  AnswerPopups(game);
  Reload();
  PassDays(1);
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  EXPECT_TRUE(FactionOf(Blighted).HasModifier("Cure Search"));
}

TEST_F(BlightTest, TheLastDonationFindsTheCure) {
  Blight().CreateBlightCenter(CapitalProvince());
  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Stability, 1);
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  // One point short of the end, so the single research point given above completes the search. The
  // total is set before the reload and must survive it.
  Account(Red) = 749;
  Reload();
  game.Wait(2);
  Play("tap Cure\ntap Donate Stability");
  game.WaitUntil("the cure", [] { return TopNotificationTitle() == "The Cure Found"; });
  EXPECT_EQ(GetSystem<IResearchMaster>().sPoints(), 0);
  EXPECT_EQ(GetController<IMenuController>().OpenMenuCount(), 0);
  EXPECT_FALSE(CapitalProvince().IsBlighted());

  // After the cure a tile can still be infected by hand, but spreading no longer reaches its
  // neighbour, which stays at 0.
  Blight().AddBlightToTile(CapitalProvince());
  Blight().SpreadBlightTiles();
  EXPECT_EQ(Home().blightProgress(), 0);
}

TEST_F(BlightTest, ComputerDonorsAreRewardedByTheirShare) {
  // Each donor gets 25 potatoes a point, so 200 points bring 5000. White's 201 bring 5025 and a
  // further 10000, while Yellow and Purple get modifiers in place of that sum.
  const struct {
    Factions faction;
    int points, potatoes;
    bool hero, savior;
  } kDonors[] = {{Red, 200, 5000, false, false},
                 {White, 201, 15025, false, false},
                 {Yellow, 301, 7525, true, false},
                 {Purple, 401, 10025, true, true}};
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  for (const auto& donor : kDonors) {
    Account(donor.faction) = donor.points;
    FactionOf(donor.faction).Potatoes = 0;
  }
  EndSpecialEvent(SpecialEventTypes::BlightCure);
  for (const auto& donor : kDonors) {
    EXPECT_EQ(FactionOf(donor.faction).Potatoes, donor.potatoes);
    EXPECT_EQ(FactionOf(donor.faction).HasModifier("Blight Cure Heroes"), donor.hero);
    EXPECT_EQ(FactionOf(donor.faction).HasModifier("Blight Cure Saviors"), donor.savior);
  }
}

TEST_F(BlightTest, ThePlayerIsRewardedByTheirShare) {
  // The rows sit on either side of the limits: salt falls from 60 to 10 at 126 points but not at
  // 125. Potatoes start at 1, so 125 points leave 3126.
  const struct {
    int points, salt, happiness;
    bool grateful;
  } kShares[] = {{125, 60, 0, false}, {126, 10, 0, false}, {201, 10, 75, false}, {301, 10, 75, true}};
  for (const auto& share : kShares) {
    SCOPED_TRACE(share.points);
    NewCampaign();
    StartSpecialEvent(SpecialEventTypes::BlightCure);
    Account(Russet) = share.points;
    FactionOf(Green).SetSaltiness(60);
    DataReference::SetHappiness(0);
    DataReference::SetPlayerPotatoCount(1);
    EndSpecialEvent(SpecialEventTypes::BlightCure);
    EXPECT_EQ(PlayerPotatoCount(), 1 + 25 * share.points);
    EXPECT_EQ(FactionOf(Green).saltiness, share.salt);
    EXPECT_EQ(DataReference::Happiness(), share.happiness);
    EXPECT_EQ(FactionOf(Green).HasModifier("Blight Cure Grateful"), share.grateful);
  }
}

TEST_F(BlightTest, ResearchIncidentsCreditTheFactionDrawn) {
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  // A shared draw of 9500 brings no incident and 9501 does. Drawing Russet credits nobody, and
  // incident 1 credits Russet although White was drawn.
  const struct {
    int sharedDraw;
    Factions faction;
    int incident, white, russet;
  } kRolls[] = {{9500, White, 0, 0, 0},
                {9501, Russet, 0, 0, 0},
                {9501, White, 0, 8, 0},
                {9501, White, 2, 25, 0},
                {9501, White, 1, 0, 5}};
  for (const auto& roll : kRolls) {
    Account(White) = Account(Russet) = 0;
    PeriodicRNGContainer::R10kSecond = roll.sharedDraw;
    // The faction is drawn first and the incident second, so the order matters. Clearing the
    // script afterwards drops draws that a row without an incident never used.
    Random::Script({ToInt(roll.faction), roll.incident});
    BlightCureSpecialEvent::RollIncident();
    Random::ClearScript();
    AnswerPopups(game);
    EXPECT_EQ(std::pair(Account(White), Account(Russet)), std::pair(roll.white, roll.russet)) << &roll - kRolls;
  }
}

TEST_F(BlightTest, OnlyRichFactionsDonate) {
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  FactionOf(Purple).Potatoes = 500000;
  FactionOf(Yellow).Potatoes = -500000;
  PassSeconds(62);
  // Only a lower bound for the rich faction, but the one in debt must have given nothing at all.
  EXPECT_GE(Account(Purple), 3);
  EXPECT_EQ(Account(Yellow), 0);
}

}  // namespace
}  // namespace Kolvane
