/*
 * Drives the envoy's panel by simulated taps and checks what each deal does to potatoes,
 * saltiness, happiness and alignment. A test first writes the relation or stock it needs straight
 * into the faction data, then opens the panel, acts and leaves it again. Loans run over several
 * days, so those tests move the calendar with DawnOf and read what the ally says in the morning.
 * Reloads in between show that truces and debts are kept in the save.
 */
#include "ai/ai_test.h"
#include "ai/api/ai_base_values.h"
#include "ai/api/diplomacy_data.h"
#include "ai/diplomacy/actions.h"
#include "ai/diplomacy/loan.h"
#include "capital/api/sacrifice.h"
#include "factions/api/relations.h"
#include "notifications/api/dialogue.h"
#include "playtest/envoy_driving.h"
#include "playtest/sliders.h"

namespace Kolvane {
namespace {

// Yellow is the ally and Red the rival.
class DiplomacyTest : public AiTest {
 protected:
  // The 20000 potatoes are the baseline that later sums start from, such as 20400 after a loan of
  // 400.
  void SetUp() override {
    AiTest::SetUp();
    FactionOf(Russet).Alignment = Yellow;
    FactionOf(Russet).Rival = Red;
    FactionOf(Green).Rival = White;
    DataReference::SetPlayerPotatoCount(20000);
  }

  static DiplomacyData& Data() { return GetData<DiplomacyData>(); }
  static int Alignment() { return GetSystem<IManagePlayerAlignment>().AlignmentValue(); }

  // The ally lends a quarter of its stock, so the stock is set to four times the wanted loan:
  // Borrow(400) gives Yellow 1600 and the player receives 400. Whatever Yellow held before is
  // overwritten.
  void Borrow(int potatoes) {
    FactionOf(Yellow).Potatoes = 4 * potatoes;
    OpenDiplomacy(game, Yellow, "Loan");
    game.Tap("Request a loan!");
    LeaveDiplomacy(game);
  }

  // What the ally says that morning, with whatever else came up dismissed.
  std::string AllySaysOn(int day) {
    DawnOf(day);
    auto& dialogues = GetSystem<IManageFactionCommunication>();
    while (AnswerNotification(game)) {
    }
    // Read only after the loop has cleared the notifications. An empty string stands for no
    // communication at all as well as for one whose menu is not enabled.
    const Shared<CommunicationOptions> said = dialogues.CurrentCommunication();
    return said && dialogues.CommunicationControls().MenuIsEnabled() ? said->LeaderMessage : "";
  }
};

TEST_F(DiplomacyTest, WhatIsOfferedDependsOnTheRelation) {
  for (const auto& [faction, expected] :
       {std::pair{Red, "Insult Yield "}, {Yellow, "Gift Loan Maps Truce "}, {Green, "Gift Maps Truce Insult "}}) {
    OpenDiplomacy(game, faction);
    game.Expect("No action selected");
    // Collected in the fixed order of the loop with a blank after each name, hence the trailing
    // blank in the expected strings. Comparing the whole string catches an extra offer as well as
    // a missing one.
    std::string offered;
    for (const char* action : {"Gift", "Loan", "Maps", "Truce", "Insult", "Yield"}) {
      if (game.CanTap(action)) offered.append(action).append(" ");
    }
    EXPECT_EQ(offered, expected);
    LeaveDiplomacy(game);
  }
  EXPECT_FALSE(GetSystem<IDiplomacySystem>().ActionAllowed(DiplomacyActions::BribeToAttack, Green));
}

TEST_F(DiplomacyTest, OnlyTheFirstGiftInTenDaysLowersSalt) {
  FactionOf(Green).saltiness = 50;
  const int theirs = FactionOf(Green).Potatoes;
  // The first pass takes saltiness from 50 to 30 and the second must leave it at 30, though its
  // potatoes are still handed over.
  for (const char* promise : {"will decrease", "will not decrease"}) {
    OpenDiplomacy(game, Green, "Gift");
    game.Expect(promise);
    DragToEnd(game, "Gift Slider");
    game.Tap("Send Gift");
    EXPECT_FALSE(game.CanTap("Send Gift"));
    EXPECT_EQ(FactionOf(Green).saltiness, 30);
    LeaveDiplomacy(game);
  }
  EXPECT_EQ(Potatoes(), 10000);
  EXPECT_EQ(FactionOf(Green).Potatoes, theirs + 10000);
  DawnOf(1);
  EXPECT_EQ(FactionOf(Green).daysUntilGiftRefreshed, 9);
}

TEST_F(DiplomacyTest, MapsCannotBeBoughtWithTheLastPotato) {
  DataReference::SetPlayerPotatoCount(800);
  OpenDiplomacy(game, Purple, "Maps");
  EXPECT_FALSE(game.CanTap("Buy Maps"));
  // One potato more than the price of 800 is needed, so 801 buys and leaves 1. Switching to Gift
  // and back makes the open panel look at the new count.
  DataReference::SetPlayerPotatoCount(801);
  Play("tap Gift\ntap Maps\ntap Buy Maps\nexpect You have updated your maps!");
  EXPECT_EQ(Potatoes(), 1);
  for (const Ref<Hex_Info>& province : LandOf(Purple)) EXPECT_TRUE(province->KnownOnMap());
}

TEST_F(DiplomacyTest, ATruceHasItsLimitAndItsPriceAndOutlivesAReload) {
  const int aggression = FactionDescriptions().Behaviour(White).Aggressive;
  // With an aggression of 2, 12 White provinces and 4 Russet ones, the cap is 75 - 20 - 2 = 53.
  // Saltiness 53 is refused and 52 accepted, at a price of 300 * 2 + 10 * 52 = 1120 potatoes.
  const int cap = 75 - 10 * aggression - (Count(LandOf(White)) - Count(LandOf(Russet))) / 4;
  FactionOf(White).saltiness = cap;
  OpenDiplomacy(game, White, "Truce");
  game.Expect("won't consider a truce");
  FactionOf(White).saltiness = cap - 1;
  Play("tap Gift\ntap Truce\ntap Sign Truce");
  EXPECT_EQ(Potatoes(), 20000 - 300 * aggression - 10 * (cap - 1));
  LeaveDiplomacy(game);

  Reload();
  OpenDiplomacy(game, White, "Truce");
  game.Expect("You already have a truce with the White faction!");
  CapitalProvince().army()->Gen = 8;
  EXPECT_EQ(NegotiateTruceDAction::TruceTributeRequirement(White), 0);
}

TEST_F(DiplomacyTest, OnlyTheFirstInsultInFiveDaysCheersAnyoneUp) {
  DataReference::SetHappiness(50);
  FactionOf(Green).saltiness = 0;
  for (int insults = 1; insults <= 2; ++insults) {
    OpenDiplomacy(game, Green, "Insult");
    EXPECT_FALSE(game.Shows("<faction>"));
    game.Tap("Send Insult");
    // Stays at 58 on the second pass, while saltiness climbs by 10 with each insult.
    EXPECT_EQ(DataReference::Happiness(), 58);
    EXPECT_EQ(FactionOf(Green).saltiness, 10 * insults);
    LeaveDiplomacy(game);
  }
  DawnOf(1);
  EXPECT_EQ(Data().insultReset, 4);
}

TEST_F(DiplomacyTest, InferiorityCanBeAdmittedOnce) {
  Resettle(Red, 1);
  DataReference::SetPlayerPotatoCount(7);
  DataReference::SetHappiness(90);
  GetSystem<IManagePlayerRivalry>().SetRivalryValue(40);
  FactionOf(Red).saltiness = 100;
  OpenDiplomacy(game, Red, "Yield");
  game.Tap("Admit It");
  AnswerPopups(game);
  EXPECT_FALSE(game.CanTap("Admit It"));
  // Three of the seven potatoes go; the odd count pins down the rounding.
  EXPECT_EQ(Potatoes(), 4);
  EXPECT_EQ(DataReference::Happiness(), 50);
  EXPECT_EQ(GetSystem<IManagePlayerRivalry>().RivalryValue(), 0);
  EXPECT_EQ(FactionOf(Red).saltiness, 30);
  EXPECT_EQ(NextDoor().army()->Counts(), (TroopCounts{75, 75, 75}));
  EXPECT_FALSE(FactionOf(Red).PlayerAllowedToAttack());
  EXPECT_TRUE(FactionOf(Red).HasModifier("Victorious"));
}

TEST_F(DiplomacyTest, ALoanIsRepaidFromThePanelAndThenForgotten) {
  Borrow(400);
  EXPECT_EQ(Potatoes(), 20400);
  OpenDiplomacy(game, Yellow, "Loan");
  Play("expect You owe 460 potatoes\ntap Pay them back!");
  // The debt is the loan plus 15 percent: 400 becomes 460, and 20400 - 460 = 19940. Yellow goes
  // from 1600 to 1200 and then to 1660.
  EXPECT_EQ(Potatoes(), 19940);
  EXPECT_EQ(FactionOf(Yellow).Potatoes, 1660);
  LeaveDiplomacy(game);
  EXPECT_EQ(AllySaysOn(11), "");
}

TEST_F(DiplomacyTest, AnAllyInDebtLendsNothing) {
  // Leaves Yellow with -2000 potatoes. A quarter of that must not turn into a negative loan.
  Borrow(-500);
  EXPECT_EQ(Potatoes(), 20000);
  EXPECT_EQ(Data().amountToReturn, 0);
}

TEST_F(DiplomacyTest, TheAllyAsksOnTheEleventhDayAlsoAfterAReload) {
  Borrow(100);
  Reload();
  EXPECT_EQ(AllySaysOn(10), "");
  EXPECT_TRUE(AllySaysOn(11).starts_with("Hello friends!"));
  const int before = Potatoes();
  Play("tap Yes, of course!\nexpect -115 Potatoes");
  EXPECT_EQ(Potatoes(), before - 115);
  EXPECT_FALSE(Data().russetsHaveTakenLoan);
}

TEST_F(DiplomacyTest, ThreeRefusalsEndInOneDefault) {
  Borrow(100);
  // The debt grows from 115 to 123 and 132 as the date moves by five days each time. The first
  // refusal costs nothing, the second adds 10 saltiness, and the third takes 30 alignment.
  for (const auto& [day, debt] : {std::pair{11, "115"}, {16, "123"}, {21, "132"}}) {
    EXPECT_EQ(AllySaysOn(day - 1), "");
    EXPECT_NE(AllySaysOn(day).find(debt), std::string::npos) << day;
    const int salt = FactionOf(Yellow).saltiness;
    const int alignment = Alignment();
    game.Tap("Erm, not right now please.");
    if (day < 21) {
      EXPECT_EQ(FactionOf(Yellow).saltiness - salt, day == 16 ? 10 : 0);
    }
    EXPECT_EQ(Alignment() - alignment, day == 21 ? -30 : 0);
  }
  AnswerPopups(game);
  Reload();
  // Silence after the reload shows that the default is remembered and the ally does not ask a
  // fourth time.
  EXPECT_EQ(AllySaysOn(22), "");
  OpenDiplomacy(game, Yellow, "Loan");
  game.Expect("You owe 132 potatoes to your alignment. You still have -2 days left");
}

TEST_F(DiplomacyTest, TheSacrificeIsTakenBeforeTheAllyCountsThePotatoes) {
  Borrow(4000);
  Reload();
  DataReference::SetDay(10);
  // One potato above the debt would be enough if the ally counted first. The sacrifice at the same
  // dawn takes the count below the debt, so the ally finds that the player cannot pay.
  DataReference::SetPlayerPotatoCount(Data().amountToReturn + 1);
  EXPECT_NE(AllySaysOn(11).find("cannot afford it"), std::string::npos);
  EXPECT_EQ(Data().timesLoanExtended, 1);
}

}  // namespace
}  // namespace Kolvane
