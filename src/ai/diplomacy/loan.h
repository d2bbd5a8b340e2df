#pragma once

#include <string>

#include "ai/diplomacy/diplomacy_action.h"
#include "platform/base/shared.h"

namespace Kolvane {

class MinuteCheck;

// A loan from the player's ally, who asks for it three times and then writes it off, and the player with it.
class RequestLoanDAction final : public IDiplomacyAction, public ILoadable {
 public:
  static constexpr int DAYS_UNTIL_INITIAL_LOAN_ASK = 10;
  static constexpr int DAYS_UNTIL_SUBSEQUENT_LOAN_ASK = 5;
  static constexpr float ALIGNMENT_LOAN_PERCENTAGE = 0.25f;
  static constexpr float LOAN_PERCENTAGE_INCREASE = 0.15f;

  static int LoanOffer(Factions lender);
  static int WithInterest(int loan);
  // Of the open loan. The request comes on the day after this has reached 0.
  static int DaysLeft();

  DiplomacyActions Action() const override { return DiplomacyActions::RequestLoan; }
  bool ActionAvailable(Factions faction) const override;
  // Borrows, or repays the open loan.
  void DoActionEffect(Factions faction) override;
  void Load(AllSaveClasses& SaveData) override;
  bool Loaded() const override { return loaded_; }

  // To whoever is the ally now.
  void PayBackLoan();
  void AskForLoanBack();

 private:
  void Arm();
  void Disarm();
  // The question, and what a refusal does.
  void Ask(const std::string& question, const char* mood, const char* thanks, std::function<void()> refuse);
  void AskForTheLastTime(bool affordable);
  void Default();

  Shared<MinuteCheck> currentLoanChecker_;
  bool loaded_ = false;
};

}  // namespace Kolvane
