// Small events at home that can happen again and again. An amount is fixed when its event is raised.
#include <algorithm>

#include "capital/api/sacrifice.h"
#include "construction/api/building_data.h"
#include "factions/api/faction_data.h"
#include "factions/misc_checks.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using DataReference::Happiness;
using DataReference::Sec;

// The yardstick for several amounts below, so that those events grow with the sacrifice.
int DailySacrifice() { return GetSystem<ISacrifice>().PotatoSacrifice(); }
std::string PotatoGain(int amount) { return Format("<color=green>+{0} Potatoes</color>", amount); }
std::string PotatoLoss(int amount) { return Format("<color=red>-{0} Potatoes</color>", amount); }

// Option 0 is the first answer, so the answers, their effect texts and the branches of the handler
// must keep the same order. This holds for each event here that offers a choice.
void NobodyWantsToWork() {
  // With a sacrifice of 20 the loss is 100. The handler captures it by value because the answer
  // can come after this function has returned.
  const int loss = 5 * DailySacrifice();
  Notify({"Nobody Wants to Work!",
          "The amount of happiness in our empire is a little euphoric. Now no one wants to work!",
          NotificationImages::GreatSetback,
          {"Make them!.", "Oh well..."},
          {"<color=red>-5 Happiness</color>", PotatoLoss(loss)},
          [loss](int option) { option == 0 ? AddHappiness(-5) : AddSafePlayerPotatoes(-loss); }});
}

void PleasedNobles() {
  // The extra potato keeps the gift above zero when the sacrifice is 0.
  const int gift = DailySacrifice() + 1;
  Notify({"Pleased Nobles",
          "While the rest of the nation may disapprove of you, some nobles present you with a gift out of happiness! "
          "What should we do with it?",
          NotificationImages::Merchant,
          {"Relief Package!", "It's... mine."},
          {"<color=green>+2 Happiness</color>", PotatoGain(gift)},
          [gift](int option) { option == 0 ? AddHappiness(2) : AddPlayerPotatoes(gift); }});
}

void BalanceHappiness() {
  // Goes on only at seconds such as 1, 19 and 37, and then only for a draw of 0 to 3. The seconds
  // are tested first, so no random number is drawn at other times.
  if (Sec() % 18 != 1 || Random::Range(0, 100) > 3) return;
  // The two limits don't overlap, so at most one event comes of a pass; from 31 to 129 there is
  // none.
  if (Happiness() >= 130) NobodyWantsToWork();
  if (Happiness() <= 30) PleasedNobles();
}

// The greater the excess of buildings, the likelier.
void RiskPenalty(int excess, const std::string& title, const std::string& text, NotificationImages image) {
  // Only a draw of 1 strikes. An excess of 1 draws from a range up to 17, an excess of 10 from one
  // up to 8. From 15 on the bound stays at 3, which keeps the range from shrinking to nothing or
  // turning negative.
  if (excess <= 0 || Random::Range(0, std::max(18 - excess, 3)) != 1) return;
  // Worked out once, so that the notice and the charge agree: 1000 potatoes cost 80.
  const int loss = ToInt(PlayerPotatoCount() * 0.08);
  Notify(text + PotatoLoss(loss), title, image);
  AddPlayerPotatoes(-loss);
}

void CheckBuildingBalance() {
  // Passes at seconds such as 8, 23 and 38, and so never at the same second as DrawLateEvent,
  // which takes multiples of 15.
  if (Sec() % 15 != 8) return;
  const BuildingCountClass& count = FactionOf(Factions::Russet).BuildingCount;
  const int administered = count.Farms + count.Forts + count.RegimentCamps + count.Manufactories +
                           count.ResearchTowers + count.CourtHouses + count.CIABuidings + count.Hospitals +
                           count.CompostCenters;
  // One center is allowed for every three full other buildings. Ten others allow 3, so a nation
  // with 5 centers has an excess of 2.
  RiskPenalty(count.AdministrationCenters - administered / 3, "Corruption!",
              "There are too many administration centers in comparison to our other buildings! "
              "Corruption is growing within our administration. ",
              NotificationImages::Betrayal);
  // Three manufactories are allowed for each farm. This is judged apart from corruption, so both
  // can strike in one pass, and the second then takes its share of what the first left.
  RiskPenalty(count.Manufactories - 3 * count.Farms, "Poor Manufactory Outputs",
              "There are too many manufactories in comparison to our farms! "
              "The potatoes that we process are too poor quality. ",
              NotificationImages::Famine);
  Log::Info("building inbalance being checked");
}

void LocalTribe() {
  Notify("An uncultured tribe of potatoes assimilates into your empire! +40 Potatoes.", "Local Tribe",
         NotificationImages::Tribe);
  // The notice above spells this amount out, so the two have to change together.
  AddPlayerPotatoes(40);
}

void Famine() {
  // The notice comes first because its figure is a quarter of the stock before the loss: with 400
  // potatoes it says 100, and 300 remain.
  Notify(Format("The very soil we lie upon is our enemy. Families will weep. -{0} Potatoes",
                ToInt(PlayerPotatoCount() * 0.25)),
         "Famine", NotificationImages::Famine);
  ScalePlayerPotatoes(0.75);
}

void DrawDailyEvent() {
  // One draw decides everything, so a day brings at most one of these events.
  const int draw = Random::Range(0, 100);
  // Once the capital is past level 2, a draw of 0 to 5 fails here and ends in the last branch,
  // which only writes to the log. Draws of 7 to 9 go there too, and from 10 on nothing happens.
  if (draw <= 5 && GetData<BuildingData>().capitalLevel <= 2) {
    LocalTribe();
  } else if (draw == 6) {
    Famine();
  } else if (draw <= 9) {
    Log::Warning("Depricated Decision: Local Monopoly");
  }
}

void ImprovedProductivity() {
  // On day 50 this is 600 potatoes.
  const int profit = Day() * 12;
  Notify({"Improved Productivity",
          "The productivity of our manufactories have increased since our last routine checkup. What should we do?",
          NotificationImages::Development,
          {"Put in Treasury.", "Distribute profits!"},
          {PotatoGain(profit), "<color=green>All Factions: -5 Salt</color>"},
          [profit](int option) { option == 0 ? AddPlayerPotatoes(profit) : AddSaltToAll(-5); }});
}

void PlightOfTheMashes() {
  // A sacrifice of 20 asks for 50 potatoes.
  const int aid = ToInt(2.5 * DailySacrifice());
  Notify({"Plight of the Mashes",
          "As the modernization of our nation continues, there are always those that are left behind.",
          NotificationImages::Famine,
          {"Help them.", "Whatever."},
          {PotatoLoss(aid), "<color=red>All Factions: +5 Salt</color>"},
          [aid](int option) { option == 0 ? AddSafePlayerPotatoes(-aid) : AddSaltToAll(5); }});
}

void DrawLateEvent() {
  // Starts on day 41, and then draws only at seconds that divide by 15.
  if (Day() <= 40 || Sec() % 15 != 0) return;
  const int draw = Random::Range(0, 100);
  // Both tests look at the same draw, so the two events never come together.
  if (draw == 6) ImprovedProductivity();
  if (draw == 5) PlightOfTheMashes();
}

}  // namespace

// The check runs far more often than the event should, which is why BalanceHappiness thins it out
// by the second and by chance.
Shared<GenericSecondCheck> HappinessBalanceEventChecks::CreateCheck() {
  return StartCheck<GenericSecondCheck>("Happiness Balance Event Checks", BalanceHappiness,
                                        [] { return "NO LOGABLE INFORMATION FOR HAPPINESS BALANCE EVENT CHECKS"; });
}

Shared<GenericSecondCheck> MiscBuildingInbalanceCheck::CreateCheck() {
  return StartCheck<GenericSecondCheck>("Building Inbalanace Check", CheckBuildingBalance, [] { return "bruh"; });
}

// A minute check, unlike the others here, so DrawDailyEvent needs no test of the seconds.
Shared<GenericMinuteCheck> RepeatableEventsOne::CreateCheck() {
  return StartCheck<GenericMinuteCheck>("Repeat Events 1", DrawDailyEvent,
                                        [] { return "NO LOGABLE INFORMATION FOR REPEAT EVENTS 1"; });
}

Shared<GenericSecondCheck> RepeatableEventsTwo::CreateCheck() {
  return StartCheck<GenericSecondCheck>("Repeat Events 2", DrawLateEvent,
                                        [] { return "NO LOGABLE INFORMATION FOR REPEAT EVENTS 2"; });
}

}  // namespace Kolvane
