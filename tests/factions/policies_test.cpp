/*
 * Tests for policies: what each one does, which are offered, what adopting costs, how other
 * factions reply, and the menu. Offers are drawn into the campaign's own list, and adopting needs
 * both a free slot and enough Stability points, which Grant sets. The tests work either through
 * the policy systems directly or by tapping through the menu, and then read the campaign's data.
 */
#include "factions/api/policies.h"

#include "core/api/day_pass.h"
#include "factions/api/faction_menus.h"
#include "factions/policy_catalogue.h"
#include "factions/policy_effects.h"
#include "factions/policy_replies.h"
#include "factions_test.h"
#include "platform/base/containers.h"
#include "platform/base/random.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

using enum PolicyNames;

class PoliciesTest : public FactionsTest {
 protected:
  static PolicyDataClass& Data() { return GetData<PolicyDataClass>(); }
  static std::vector<PolicyNames>& Offers() { return Data().PoliciesToCurrentlyChooseFrom; }
  // The draw replaces the old offers in place, so a count of 0 empties the list.
  static void Draw(int count) { GetSystem<IPolicySystem>().FindNewPolicies(Offers(), count); }
  static void Choose(PolicyNames policy) { GetSystem<IPolicySystem>().ChoosePolicy(policy); }
  static int Points() { return GetSystem<IResearchMaster>().sPoints(); }

  // Sets both amounts rather than adding to them.
  static void Grant(int slots, int points) {
    Data().availablePolicySlots = slots;
    GetSystem<IResearchMaster>().SetPoints(ResearchTree::Stability, points);
  }
};

TEST_F(PoliciesTest, EveryPolicyDoesSomethingForThePlayerAndForAComputerFaction) {
  Russet().Rival = Factions::Green;
  for (PolicyNames policy : EnumValues<PolicyNames>()) {
    const std::string before = CampaignDigest();
    ApplyPlayerPolicy(policy);
    // Serves twice: as the result of the player's policy and as the starting point for the
    // computer faction's.
    const std::string between = CampaignDigest();
    ApplyComputerPolicy(Factions::Red, policy);
    EXPECT_NE(before, between) << EnumName(policy);
    EXPECT_NE(between, CampaignDigest()) << EnumName(policy);
  }
}

TEST_F(PoliciesTest, OffersComeFromThePeopleThenTheAllyAndRunOutGracefully) {
  EXPECT_EQ(Count(Offers()), 3);
  MakePlayersLandLoyalTo(Factions::Green);
  Russet().Alignment = Factions::White;
  Draw(3);
  EXPECT_EQ(PolicyOf(Offers()[0]).PolicyFaction, Factions::Green);
  EXPECT_EQ(PolicyOf(Offers()[1]).PolicyFaction, Factions::White);
  const std::vector<PolicyNames> offered = Offers();
  Reload();
  EXPECT_EQ(Offers(), offered);

  Data().UnlockedPolicies = EnumValues<PolicyNames>();
  // Daimyo is the one policy not yet adopted, so a draw of three can find only one.
  RemoveFirst(Data().UnlockedPolicies, Daimyo);
  Draw(3);
  EXPECT_EQ(Offers(), std::vector{Daimyo});
}

TEST_F(PoliciesTest, AdoptingCostsMoreEachTimeAndPleasesSomeone) {
  MakePlayersLandLoyalTo(Factions::White);
  // The price rises by 4 with each policy adopted. The first four cost 40 together and leave 19,
  // one point less than the fifth costs.
  Grant(5, 4 + 8 + 12 + 16 + 19);
  Choose(SoilTariffs);
  EXPECT_EQ(DataReference::Happiness(), 110);
  Russet().Alignment = Factions::White;
  Choose(PublicWasteDisposal);
  // The land is loyal to White and the player is now aligned with White too, yet happiness stays
  // at 110 while the alignment value gains 10.
  EXPECT_EQ(DataReference::Happiness(), 110);
  EXPECT_EQ(GetData<WorldData>().alignmentValue, 10);
  Choose(BatterInspection);
  MakePlayersLandLoyalTo(Factions::Russet);
  Choose(BigStick);
  EXPECT_EQ(DataReference::Happiness(), 115);
  EXPECT_EQ(CountHeld(Factions::Purple, "Big Stick Diplomacy"), 1);
  EXPECT_EQ(Points(), 19);

  Choose(AgricultureMinistries);
  EXPECT_EQ(Count(Data().UnlockedPolicies), 4) << "the fifth costs 20";
  EXPECT_FALSE(Unlocked("Perfectly Placed Policies"));
  // Four policies are still held, so the price is still 20 and this pays it exactly.
  Grant(1, 20);
  Choose(AgricultureMinistries);
  EXPECT_TRUE(Unlocked("Perfectly Placed Policies"));
}

TEST_F(PoliciesTest, AnEnemyOfThePolicysFactionComplainsOnTheSixthSecond) {
  const Policy& policy = PolicyOf(Daimyo);
  FactionOf(Factions::Green).Rival = policy.PolicyFaction;
  // Read before the reply is set up, so that the difference below is the whole delay.
  const int start = GetSystem<IDayPassSystem>().SecondsSinceStart();
  Random::Script({1, 0});
  MaybeReplyTo(policy);
  game.WaitUntil("the reply", [&] { return game.Shows("It's only one law."); });
  EXPECT_EQ(GetSystem<IDayPassSystem>().SecondsSinceStart() - start, 6);
  Play("tap Reply 2\nexpect one potato can grow into many\ntap Leave\nwait 3");
  EXPECT_EQ(FactionOf(Factions::Green).saltiness, 10);
  EXPECT_TRUE(Unlocked("Getting Political"));
}

TEST_F(PoliciesTest, AComputerFactionsPolicyCanLeadToAnotherAndOnlyKnownOnesAreRumoured) {
  FactionData& purple = FactionOf(Factions::Purple);
  purple.discovered = false;
  // Written straight to the field, so that the level changes without the effects of
  // SetResearchLevel.
  purple.researchLevel = 6;
  Random::Script({0, 0});  // StandardizedTesting, twice
  GetSystem<IFactionPolicySystem>().ChoosePolicy(Factions::Purple);
  // The first policy takes research from 6 to 12. Landing on 12 brings another policy, which takes
  // it to 18.
  EXPECT_EQ(purple.researchLevel, 18);
  EXPECT_EQ(TopNotificationTitle(), "");

  purple.discovered = true;
  purple.Alignment = Factions::Red;
  Random::Script({0});
  // Reaching 24 exactly adopts again, and this time the faction is known, so the player hears of
  // it.
  purple.SetResearchLevel(24);
  game.Expect("Rumors say that the Purple cultivar has chosen their alignment's policy: Feudal Society.");
  EXPECT_EQ(purple.dieBonus, -1);
}

// Until one is adopted, a line says where they will be listed.
TEST_F(PoliciesTest, ThePlayerAdoptsTheSelectedCardByTapping) {
  constexpr const char* kNote = "The policies that you adopt are listed here";
  // One slot and the price of a first policy: after adopting, neither slot nor points are left.
  Grant(1, 4);
  const PolicyNames second = Offers().at(1);
  Play("tap Research\ntap Policies");
  EXPECT_TRUE(game.Shows(kNote));
  Play("tap Offer 2\ntap Adopt\nexpect Unlocked!\nwait 2\ntap Dismiss Unlock\nexpect No free policy slot");
  EXPECT_FALSE(game.Shows(kNote));
  EXPECT_EQ(Data().UnlockedPolicies, std::vector{second});
  EXPECT_EQ(Points(), 0);
}

TEST_F(PoliciesTest, TheSelectionNeverPointsBeyondTheOffers) {
  Grant(2, 50);
  Draw(5);
  OpenPolicyMenu();
  // Leaves the fifth card selected, a position that the shorter lists below do not have.
  Play("tap Offer 5\nback");
  Draw(0);
  OpenPolicyMenu();
  EXPECT_FALSE(game.CanTap("Adopt"));
  game.Back();

  Draw(3);
  const PolicyNames first = Offers().at(0);
  OpenPolicyMenu();
  // No card is tapped here, so Adopt must have fallen back to the first offer.
  game.Tap("Adopt");
  EXPECT_EQ(Data().UnlockedPolicies, std::vector{first});
}

}  // namespace
}  // namespace Kolvane
