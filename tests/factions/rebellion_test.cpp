/*
 * Tests for rebellions: how large they are, where they break out and what makes them come.
 * Loyalty, development and modifiers give a faction its RevoltSize, while salt moves its
 * RevoltProgress towards 100. A rebellion that breaks out occupies one of the player's provinces
 * and raids the capital with that strength, then sets progress back to zero. The helpers either
 * force one step of this at once, as SizeOf and Rise do, or let the day end, as EndDay does.
 */
#include "factions/api/rebels.h"
#include "factions_test.h"
#include "military/api/raids.h"
#include "platform/base/random.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

class RebellionTest : public FactionsTest {
 protected:
  // The player's provinces other than the capital, all loyal to the player.
  static ProvinceList Countryside() {
    MakePlayersLandLoyalTo(Factions::Russet);
    // A copy, so that the capital can be struck out and a test can give provinces away while it
    // walks the list.
    ProvinceList land = LandOf(Factions::Russet);
    std::erase_if(land, [](const auto& province) { return province->capital(); });
    return land;
  }

  // Sizes are worked out for the whole table, but only this faction's extra amount is changed
  // first. The multiplier stays set afterwards.
  static int SizeOf(Factions faction, double extra, float multiplier) {
    FactionOf(faction).extraRebellionModifier = extra;
    GetData<WorldData>().rebSizeMultiplier = multiplier;
    GetSystem<IManageRebels>().CalculateRebelSizes(FactionTable());
    return FactionOf(faction).RevoltSize;
  }

  // Progress is put at 100 by hand, so no day has to pass and no salt is needed.
  static void Rise(Factions faction, int size) {
    FactionOf(faction).RevoltProgress = 100;
    FactionOf(faction).RevoltSize = size;
    GetSystem<IManageRebels>().PopRebellion(faction, FactionTable());
  }

  void EndDay() {
    DataReference::SetSec(1);
    PassDays(1);
  }
};

TEST_F(RebellionTest, SizeGrowsWithLoyalDevelopmentWhichCourthousesHoldBack) {
  const ProvinceList land = Countryside();
  for (int i = 0; i < 4; ++i) {
    land.at(i)->SetLoyalty(Factions::Yellow);
    land.at(i)->SetDevelopment(2.5f);
  }
  EXPECT_EQ(SizeOf(Factions::Yellow, 0, 1.15f), 201);
  // No province is loyal to Red here, so its size does not rest on loyal development.
  EXPECT_EQ(SizeOf(Factions::Red, 1, 1.8f), 209);
  // A large negative extra stops at zero instead of giving a negative size.
  EXPECT_EQ(SizeOf(Factions::Red, -1.5, 1), 0);
  AddProvinceModifier(*land[0], "Lawful", ModifierImages::Chains,
                      {{HexModifierEffects::RebellionSizeFromDevPercent, -1.2}});
  EXPECT_EQ(SizeOf(Factions::Yellow, 0, 1), 165);
}

TEST_F(RebellionTest, BothPagesShowTheStrengthThatTheRebelsWouldComeWith) {
  const ProvinceList land = Countryside();
  for (int i = 0; i < 4; ++i) land.at(i)->SetLoyalty(Factions::Red);
  const int size = SizeOf(Factions::Red, 0, 0.8f);
  // A size of zero would make the searches for the number below prove very little.
  ASSERT_GT(size, 0);
  const std::string strength = std::to_string(size);
  Play("tap Factions\ntap Red");
  game.Expect(strength);
  game.Tap("Diplomacy");
  game.Expect(strength);
  Play("back\nback");
  Rise(Factions::Red, size);
  const Ref<RaidContainer> raid = GetSystem<IRaidHandler>().GetActiveRaid(CapitalProvince());
  ASSERT_TRUE(raid);
  EXPECT_EQ(raid->BattleInfo()->attackerTroops->TotalTroopCount(), size);
}

TEST_F(RebellionTest, RebelsTakeTheirOwnPeoplesProvinceAndRaidTheCapital) {
  const ProvinceList land = Countryside();
  land[0]->SetLoyalty(Factions::Purple);
  // This province is loyal to Purple as well, but construction rules it out, so the next one is
  // taken.
  land[0]->SetConstruction(true);
  land[1]->SetLoyalty(Factions::Purple);
  DataReference::SetDay(250);
  Random::Script({20, 30});
  Rise(Factions::Purple, 100);
  DataReference::SetDay(0);
  EXPECT_EQ(land[1]->occupation(), Factions::Purple);
  // The two scripted draws, 20 and 30, go to the first two kinds of troops. The third gets what
  // remains of the 100, which is 50.
  EXPECT_EQ(land[1]->army()->Counts(), (TroopCounts{105 + 20, 80 + 30, 64 + 50}));
  EXPECT_EQ(FactionOf(Factions::Purple).RevoltProgress, 0);
  EXPECT_TRUE(GetSystem<IRaidHandler>().GetActiveRaid(CapitalProvince()));

  const Ref<GameObject> figure = land[1]->object().FindChild("Rebellion");
  EXPECT_TRUE(figure);
  game.Wait(13);
  // The reference turns false once the figure has been destroyed.
  EXPECT_FALSE(figure);
}

TEST_F(RebellionTest, WithoutTheirOwnPeopleRebelsTakeTheNewestProvince) {
  const ProvinceList land = Countryside();
  Rise(Factions::Red, -5);
  // A size below zero still uses up the progress but sends nobody.
  EXPECT_EQ(FactionOf(Factions::Red).RevoltProgress, 0);
  EXPECT_FALSE(CapitalProvince().beingAttacked());
  Rise(Factions::Red, 1);
  EXPECT_EQ(land.back()->occupation(), Factions::Red);
}

TEST_F(RebellionTest, APlayerWithOnlyACapitalIsRaidedFromAbroad) {
  for (const Ref<Hex_Info>& province : Countryside()) province->FactionChange(Factions::White);
  Rise(Factions::Red, 50);
  EXPECT_TRUE(CapitalProvince().IsPlayers());
  EXPECT_TRUE(CapitalProvince().beingAttacked());
}

TEST_F(RebellionTest, WhereNoProvinceCanRiseTheRebelsWait) {
  // Construction everywhere leaves the rebels no province to take.
  for (const Ref<Hex_Info>& province : AllLand()) province->SetConstruction(true);
  const LogCapture log;
  Rise(Factions::Red, 50);
  EXPECT_TRUE(log.Has("No province can take the Red rebellion"));
  // Progress is kept, so the rebellion is not lost.
  EXPECT_EQ(FactionOf(Factions::Red).RevoltProgress, 100);
  EXPECT_FALSE(CapitalProvince().beingAttacked());
}

TEST_F(RebellionTest, SaltDrivesRevoltsWhichBreakOutOneAtATime) {
  for (Factions faction : {Factions::Red, Factions::White, Factions::Yellow})
    FactionOf(faction).SetRebelValues({150, 90, 0, -2});
  FactionOf(Factions::Green).SetRebelValues({1, 4, 0, -2});
  AddFactionModifier(Factions::Yellow, "Truce", ModifierImages::Allied, {{FactionModifierEffects::Truce, 1}});
  EndDay();
  EXPECT_EQ(FactionOf(Factions::Red).RevoltProgress, 0);
  EXPECT_EQ(FactionOf(Factions::Red).saltiness, 148);
  EXPECT_EQ(FactionOf(Factions::White).RevoltProgress, 100) << "waits while the capital is raided";
  // Yellow has the same salt as the other two, but the truce keeps its progress from growing.
  EXPECT_EQ(FactionOf(Factions::Yellow).RevoltProgress, 90);
  // With only 1 salt, progress falls, and it stops at zero.
  EXPECT_EQ(FactionOf(Factions::Green).RevoltProgress, 0);

  Reload();
  EXPECT_TRUE(GetSystem<IRaidHandler>().GetActiveRaid(CapitalProvince()));
}

TEST_F(RebellionTest, TheWarningListsThoseAtEightyUntilItIsDismissed) {
  FactionOf(Factions::Red).RevoltProgress = 79;
  game.RunFrames();
  EXPECT_FALSE(game.CanTap("Unrest"));
  FactionOf(Factions::Green).RevoltProgress = 80;
  Play("tap Unrest\nexpect 80% Rebel Progress");
  EXPECT_FALSE(game.Shows("79%"));
  Play("tap Don't Show Again\nwait 1");
  // Green is still at 80, so it is the dismissal that hides the warning.
  EXPECT_FALSE(game.CanTap("Unrest"));
}

}  // namespace
}  // namespace Kolvane
