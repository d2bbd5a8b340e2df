/*
 * Tests for adding, removing and timing out faction modifiers. Add and Remove go through the real
 * system under one fixed name, which is how a removal finds its target. A modifier changes the
 * campaign's own values when it is added and takes its amount out again when removed, so the tests
 * read those values, or a digest of the whole campaign, rather than the list of modifiers.
 */
#include "factions/api/faction_modifiers.h"
#include "factions_test.h"

namespace Kolvane {
namespace {

using enum Factions;
using Effect = FactionModifierEffects;
using ModifiersTest = FactionsTest;

void Add(Factions faction, Effect effect, double amount, double days = -1) {
  AddFactionModifier(faction, "Test", ModifierImages::AP, {{effect, amount}}, days);
}

// With `all` false one modifier of that name goes from a faction's record; with true, every one
// does.
void Remove(Factions faction, bool all) { GetSystem<IManageFactionModifiers>().RemoveModifier(faction, "Test", all); }

TEST_F(ModifiersTest, EveryEffectChangesTheCampaignAndRemovalUndoesIt) {
  // Whole numbers, so that taking an amount away again restores the very bits.
  DataReference::SetHappiness(75);
  game.RunFrames();
  FactionOf(Red) = FactionData(Red, false);
  GetData<SacrificeData>().sacrificePercentageIncrease = 0;
  for (Effect effect : EnumValues<Effect>()) {
    if (effect == Effect::RebellionSizePercent) continue;  // scales, and so does not undo
    Add(Red, effect, 2);
    // The stored modifier is lifted out while the digest is taken. Otherwise its mere presence in
    // the list would make the two digests differ, even for an effect that did nothing.
    const auto held = std::exchange(FactionOf(Red).modifierStorage, {});
    const std::string applied = CampaignDigest();
    // Put back, because the removal has to find it.
    FactionOf(Red).modifierStorage = held;
    Remove(Red, false);
    const std::string undone = CampaignDigest();
    EXPECT_NE(applied, undone) << EnumName(effect);
    // A second round must return exactly to the state that the first removal left.
    Add(Red, effect, 2);
    Remove(Red, false);
    EXPECT_EQ(CampaignDigest(), undone) << EnumName(effect);
  }
}

TEST_F(ModifiersTest, WholeAmountsAreCutAndSaltStopsAtZero) {
  FactionData& red = FactionOf(Red);
  const double extra = red.extraRebellionModifier;
  Add(Red, Effect::RebellionSizeGain, 2.7);
  EXPECT_NEAR(red.extraRebellionModifier, extra + 2, kTolerance);

  red.RevoltSize = 101;
  Add(Red, Effect::RebellionSizePercent, -0.35);
  // 35% of 101 is 35.35, cut to 35, which leaves 66.
  EXPECT_EQ(red.RevoltSize, 66);

  FactionOf(White).SetSaltiness(3);
  Add(White, Effect::SaltValue, -5);
  EXPECT_EQ(FactionOf(White).saltiness, 0);
  Remove(White, false);
  // Removal gives back the full 5, not the 3 that were really taken.
  EXPECT_EQ(FactionOf(White).saltiness, 5);

  Add(Factions::Russet, Effect::AllSaltValueGain, 7);
  EXPECT_EQ(FactionOf(NoFaction).saltiness, 7);
  EXPECT_EQ(FactionOf(Factions::Russet).saltiness, 0);
}

TEST_F(ModifiersTest, EachHolderHasItsOwnCopyAndTheDisplayListsApplyNothing) {
  const Modifier_Class luck("Test", ModifierImages::Dice, {Effect::DieBonus}, {1});
  for (Factions holder : {Red, Red, Red, Purple, AlignmentModifiers, AlignmentModifiers}) {
    GetSystem<IManageFactionModifiers>().AddModifier(holder, luck);
  }
  Remove(Red, false);
  EXPECT_EQ(FactionOf(Red).dieBonus, 2);
  Remove(Red, true);
  EXPECT_EQ(FactionOf(Red).dieBonus, 0);
  EXPECT_EQ(FactionOf(Purple).modifierStorage.back()->amount.at(0), 1);
  // One removal empties this list although two were added.
  Remove(AlignmentModifiers, false);
  EXPECT_TRUE(GetData<FactionOverarchingData>().PlayerAlignmentModifiers.empty());
  EXPECT_EQ(FactionOf(Factions::Russet).dieBonus, 0);
}

TEST_F(ModifiersTest, ATruceOfOneDayEndsAtTheSecondDayChangeEvenAcrossALoad) {
  Add(Red, Effect::Truce, 1, 1);
  Add(White, Effect::DieBonus, 1, 0.5);
  Add(Green, Effect::DieBonus, 1);
  PassDays(1);
  Reload();
  EXPECT_FALSE(FactionOf(Red).PlayerAllowedToAttack());
  EXPECT_LT(FactionOf(Red).attackRussetBonusProbability, -9000);

  // Brings the second day change close, so that the message comes while Expect waits.
  DataReference::SetSec(1);
  game.Expect("Your truce with the Red faction is now over.");
  EXPECT_TRUE(FactionOf(Red).PlayerAllowedToAttack());
  EXPECT_GT(FactionOf(Red).attackRussetBonusProbability, -1000);
  EXPECT_EQ(FactionOf(White).dieBonus, 0) << "a part of a day does not last for ever";
  EXPECT_EQ(FactionOf(Green).dieBonus, 1);
}

}  // namespace
}  // namespace Kolvane
