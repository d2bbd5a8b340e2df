/*
 * Runs the loan between the player and the allied faction, from payout to repayment or default.
 * The state lives in DiplomacyData and so comes back with a save, while the checker that watches
 * the term is started anew by Load. Once the term has passed, the checker calls AskForLoanBack,
 * which collects, extends up to twice with added interest, or ends in default. Taking a loan arms
 * the checker, and repayment or default disarms it.
 */
#include "ai/diplomacy/loan.h"

#include <algorithm>

#include "ai/api/diplomacy_data.h"
#include "core/api/all_save_classes.h"
#include "core/api/checks.h"
#include "factions/api/faction_data.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

constexpr int kMostExtensions = 2;
// In timesLoanExtended, so that a default outlives a reload.
constexpr int kDefaulted = kMostExtensions + 1;
constexpr float kExtensionFactor = 1.075f;
constexpr int kSaltForSecondExtension = 10;
// The text of kWrittenOff spells this number out, so the two have to change together.
constexpr int kAlignmentLostByDefault = 30;
constexpr int kExtraDays = RequestLoanDAction::DAYS_UNTIL_SUBSEQUENT_LOAN_ASK;

// Ends in a space because Ask puts the amount paid right after it.
constexpr const char* kThanks = "Perfect! It was a pleasure doing business with our friends. ";
constexpr const char* kWrittenOff =
    "Your empire must be crumbling if you can't pay back a simple loan. We won't check in again. "
    "<color=red>-30 Alignment Points</color>";

DiplomacyData& Loan() { return GetData<DiplomacyData>(); }

// In float, in which 400 with interest is 460 and not 459.
int Scaled(int potatoes, float factor) { return ToInt(static_cast<float>(potatoes) * factor); }

class LoanResultChecker final : public MinuteCheck {
 public:
  explicit LoanResultChecker(RequestLoanDAction& loanAction) : loanAction_(loanAction) {}

  void DoCheck() override {
    // Strictly below zero, so the last day of the term still belongs to the player.
    if (RequestLoanDAction::DaysLeft() < 0) loanAction_.AskForLoanBack();
  }

 private:
  RequestLoanDAction& loanAction_;
};

// Interest compounds: a debt of 400 becomes 430 and then 462. The messages read the amount
// afterwards, so this has to run before they are built.
void Extend() {
  Loan().amountToReturn = Scaled(Loan().amountToReturn, kExtensionFactor);
  ++Loan().timesLoanExtended;
}

void ExtendGladly() {
  Extend();
  AnswerWith(Format("Of course, what are friends for? Take {0} more days. With interest, that makes it {1} potatoes.",
                    kExtraDays, Loan().amountToReturn));
}

// Costs salt on top of the interest, unlike the first extension and unlike the ones granted
// unasked.
void ExtendWearily() {
  Extend();
  AddSalt(PlayerAlignment(), kSaltForSecondExtension);
  AnswerWith(
      Format("Another {0} days, then, and with interest you owe {1} potatoes. This is getting tiresome. "
             "<color=red>+{2} Salt</color>",
             kExtraDays, Loan().amountToReturn, kSaltForSecondExtension));
}

void ExtendUnasked(const char* mood, const char* parting) {
  Extend();
  // The reply handler keeps only the pointer to the parting words, so callers must pass text that
  // outlives the dialogue, such as a literal.
  Speak(PlayerAlignment(),
        {.message = Format("I came about the loan, but I have seen your cellar and you evidently cannot afford it. "
                           "Take {0} more days. With interest, you will owe {1} potatoes.",
                           kExtraDays, Loan().amountToReturn),
         .mood = mood,
         .replies = {"Sorry about that..."},
         .onReply = [parting](int) { AnswerWith(parting); }});
}

}  // namespace

int RequestLoanDAction::LoanOffer(Factions lender) {
  // A lender in debt offers nothing instead of a negative loan.
  return std::max(Scaled(FactionOf(lender).Potatoes, ALIGNMENT_LOAN_PERCENTAGE), 0);
}

int RequestLoanDAction::WithInterest(int loan) { return Scaled(loan, 1 + LOAN_PERCENTAGE_INCREASE); }

int RequestLoanDAction::DaysLeft() {
  // A default is stored as a count of 3; the limit keeps it from granting a third extension.
  const int extensions = std::min(Loan().timesLoanExtended, kMostExtensions);
  return Loan().dayLoanWasTaken + DAYS_UNTIL_INITIAL_LOAN_ASK + kExtraDays * extensions - Day();
}

bool RequestLoanDAction::ActionAvailable(Factions faction) const { return faction == PlayerAlignment(); }

void RequestLoanDAction::DoActionEffect(Factions faction) {
  DiplomacyData& data = Loan();
  // The same action borrows and repays, depending on whether a loan is running.
  if (data.russetsHaveTakenLoan) return PayBackLoan();
  const int loan = LoanOffer(faction);
  // Negative, so the potatoes go from the faction to the player.
  PayFaction(faction, -loan);
  data.russetsHaveTakenLoan = true;
  data.dayLoanWasTaken = Day();
  data.timesLoanExtended = 0;
  data.amountToReturn = WithInterest(loan);
  Arm();
}

void RequestLoanDAction::Load(AllSaveClasses& SaveData) {
  // A defaulted loan is still marked as taken, so this arms a checker for it too; AskForLoanBack
  // then finds nothing to ask.
  if (SaveData.Diplomacy_Data->russetsHaveTakenLoan) Arm();
  loaded_ = true;
}

void RequestLoanDAction::PayBackLoan() {
  DiplomacyData& data = Loan();
  // The amount has to be paid before the lines below clear it.
  PayFaction(PlayerAlignment(), data.amountToReturn);
  data.russetsHaveTakenLoan = false;
  data.amountToReturn = 0;
  data.timesLoanExtended = 0;
  Disarm();
}

// Does not stop an earlier checker. It is called only when a loan begins or is loaded, when this
// action has none running.
void RequestLoanDAction::Arm() { currentLoanChecker_ = StartCheck<LoanResultChecker>(*this); }

void RequestLoanDAction::Disarm() {
  // There is none when a defaulted debt is paid from the panel, because the default has already
  // disarmed it.
  if (currentLoanChecker_) currentLoanChecker_->Stop();
  currentLoanChecker_ = nullptr;
}

void RequestLoanDAction::AskForLoanBack() {
  if (!currentLoanChecker_) return;
  const bool affordable = PlayerCanPay(Loan().amountToReturn);
  // The count of extensions tells which request this is. kDefaulted has no case, so a loan in
  // default is never asked for again.
  switch (Loan().timesLoanExtended) {
    case 0:
      if (!affordable) return ExtendUnasked("happy", "No worries, just get it in on time.");
      return Ask("Hello friends! It's time to pay back your loan of {0} potatoes! I trust you can do so?", "happy",
                 kThanks, ExtendGladly);
    case 1:
      if (!affordable) {
        return ExtendUnasked("questioning",
                             "You'll be more sorry if you don't get it in on time. But I'm sure you will.");
      }
      return Ask("It's time to pay back your loan of {0} potatoes! You have it, right?", "questioning", kThanks,
                 ExtendWearily);
    case kMostExtensions:
      return AskForTheLastTime(affordable);
  }
}

void RequestLoanDAction::Ask(const std::string& question, const char* mood, const char* thanks,
                             std::function<void()> refuse) {
  const auto answer = [this, thanks, refuse](int reply) {
    // Only the first reply pays; the other one counts as a refusal.
    if (reply != 0) return refuse();
    // Written before the repayment, which sets the amount to 0.
    AnswerWith(Format("{0}<color=red>-{1} Potatoes</color>", thanks, Loan().amountToReturn));
    PayBackLoan();
  };
  Speak(PlayerAlignment(), {.message = Format(question, Loan().amountToReturn),
                            .mood = mood,
                            .replies = {"Yes, of course!", "Erm, not right now please."},
                            .onReply = answer});
}

void RequestLoanDAction::AskForTheLastTime(bool affordable) {
  if (affordable) {
    // Refusing now leads to default, as no extension is left.
    return Ask("It's your last chance to pay your loan of {0}.", "angry",
               "Good. I'm glad you could finally get it back to us. ", [this] {
                 Default();
                 AnswerWith(Format("Disappointing. {0}", kWrittenOff));
               });
  }
  // A player who cannot pay gets no question at this stage: the default takes effect at once and
  // the dialogue only reports it.
  Default();
  Speak(PlayerAlignment(),
        {.message = Format("Evidently you need the potatoes more than we do. {0}", kWrittenOff), .mood = "angry"});
}

// The debt stays, and can still be paid from the panel.
void RequestLoanDAction::Default() {
  AddAlignment(-kAlignmentLostByDefault);
  Loan().timesLoanExtended = kDefaulted;
  Disarm();
}

}  // namespace Kolvane
