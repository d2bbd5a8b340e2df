/*
 * Holds the six panels of the diplomacy menu, one for each action. AddDiplomacyPanels creates
 * them, registers them with the menu and returns their layouts for the page. EnablePanel shows a
 * panel, stores the faction and calls UpdateObject to fill in texts and prices. The button runs
 * DoPanelAction, whose shared part sends the action to the diplomacy system and refreshes the
 * menu's header; each panel then shows its own outcome, which has to come after that shared part
 * to show the new state.
 */
#include "ai/ui/diplomacy_panels.h"

#include "ai/api/diplomacy_data.h"
#include "ai/diplomacy/actions.h"
#include "ai/diplomacy/loan.h"
#include "ai/ui/diplomacy_menu.h"
#include "core/api/data_handler.h"
#include "core/api/service_container.h"
#include "factions/api/faction_data.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"
#include "theme/stat_tile.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The slider's position is turned into a gift by SendGiftDAction, which keeps the amounts as
// static values; the panel only reads them back.
class SendGiftPanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::SendGift; }

  Node Describe() override {
    // The slider moves in whole steps up to SliderIncrementMax. They are steps and not potatoes:
    // ChangeSlider does the conversion.
    return Frame("Send a Gift", "icons/gift",
                 Column(WholeSliderBar(0, SendGiftDAction::SliderIncrementMax)
                            .Name("Gift Slider")
                            .Into(giftSlider_)
                            .OnSlide([this](float value) { GiftSliderAction(value); }),
                        EvenRow(StatTile("icons/salt", "Their saltiness").Into(saltLoss_),
                                StatTile("icons/potato", "Your potatoes").Into(potatoLoss_))),
                 PrimaryButton("Send Gift"));
  }

  void EnablePanel(Factions faction) override {
    // Goes back to 0 without calling the slide handler, which would still work with the last
    // faction's saltinessDecrease_. UpdateObject calls the handler itself once that is up to date.
    giftSlider_->SetValueWithoutNotify(0);
    Diplomacy_Panel::EnablePanel(faction);
  }

  void UpdateObject(Factions faction) override {
    // Set before GiftSliderAction below, which uses it to choose the saltiness shown.
    saltinessDecrease_ = FactionOf(faction).daysUntilGiftRefreshed <= 0;
    description->SetText("Send a gift of potatoes to help the " + FactionName() +
                         (saltinessDecrease_
                              ? " out. Their saltiness will decrease when you do."
                              : " out. You have recently sent a gift, so their saltiness will not decrease."));
    ShowPotatoCount();
    GiftSliderAction(giftSlider_->value());
  }

  void DoPanelAction() override {
    // The shared part runs first, so the gift is sent with the amount from the last slide.
    Diplomacy_Panel::DoPanelAction();
    saltinessDecrease_ = false;  // moving the slider offers another gift
    ShowDone("You have sent the gift!");
  }

 private:
  void GiftSliderAction(float value) {
    // Has to come first, because the lines below read the amounts for the new position.
    SendGiftDAction::ChangeSlider(ToInt(value));
    saltLoss_->SetText(Format("-{0}", saltinessDecrease_ ? SendGiftDAction::SaltDecreaseAmount : 0));
    potatoLoss_->SetText(Format("-{0}", SendGiftDAction::GiftAmount));
    // Judges the price again at each move, so the button follows what the player can pay.
    OfferAtPrice(SendGiftDAction::GiftAmount);
  }

  Ref<Slider> giftSlider_;
  Ref<Text> saltLoss_, potatoLoss_;
  bool saltinessDecrease_ = true;
};

// Shows one of two things: the terms of a new loan, or the debt while a loan is open. The same
// button and the same action serve for both borrowing and repaying.
class RequestLoanPanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::RequestLoan; }

  // The button has no label yet, because ShowDebt and ShowOffer each set their own.
  Node Describe() override { return Frame("A Loan", "icons/loan", Node(), PrimaryButton().Name("Loan Button")); }

  void UpdateObject(Factions faction) override {
    // Undoes the hiding at the end of DoPanelAction, for the next time the panel is opened.
    activateButton->SetVisible(true);
    GetData<DiplomacyData>().russetsHaveTakenLoan ? ShowDebt() : ShowOffer(RequestLoanDAction::LoanOffer(faction));
    ShowPotatoCount();
  }

  void DoPanelAction() override {
    Diplomacy_Panel::DoPanelAction();
    // Shows the other side of the deal: the debt after borrowing, or a new offer after repaying.
    // The button is hidden after this, since UpdateObject makes it visible, so a second tap cannot
    // reverse the deal at once.
    UpdateObject(currentFaction);
    activateButton->SetVisible(false);
  }

 private:
  // Shows the amount stored when the loan was taken, not one worked out anew. The price check
  // turns the button off when the player cannot pay, to match the sentence above it.
  void ShowDebt() {
    const int debt = GetData<DiplomacyData>().amountToReturn;
    description->SetText(
        Format("You owe {0} potatoes to your alignment. You still have {1} days left before they ask for the loan. ",
               debt, RequestLoanDAction::DaysLeft()) +
        (PlayerCanPay(debt) ? "Alternatively, you can pay it now."
                            : "Unfortunately, you can't afford to pay the loan now."));
    activateButton->SetLabel("Pay them back!");
    OfferAtPrice(debt);
  }

  void ShowOffer(int loan) {
    description->SetText(
        Format("Your alignment is willing to loan you {0} potatoes. They will ask you to return it in {1} days. With "
               "interest, you will have to pay back {2} potatoes.",
               loan, RequestLoanDAction::DAYS_UNTIL_INITIAL_LOAN_ASK, RequestLoanDAction::WithInterest(loan)));
    activateButton->SetLabel("Request a loan!");
    // A debt the player could not pay may have left the button disabled. Borrowing has no price,
    // so nothing else is checked here.
    activateButton->SetInteractable(true);
  }
};

class PurchaseMapsPanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::PurchaseMaps; }

  Node Describe() override { return Frame("Purchase Maps", "icons/map", Node(), PrimaryButton("Buy Maps")); }

  // The price is the same for every faction; only the name in the text changes.
  void UpdateObject(Factions) override {
    description->SetText(
        Format("Purchasing maps from the {0} faction will let you know where all of their current tiles are, but will "
               "cost {1} potatoes.",
               FactionName(), PurchaseMapsDAction::MAPS_COST));
    OfferAtPrice(PurchaseMapsDAction::MAPS_COST);
    ShowPotatoCount();
  }

  void DoPanelAction() override {
    Diplomacy_Panel::DoPanelAction();
    ShowDone("You have updated your maps!");
  }
};

class NegotiateTrucePanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::NegotiateTruce; }

  Node Describe() override {
    return Frame(
        "Negotiate a Truce", "icons/dove",
        Column(StatTile("icons/potato", "Tribute").Into(tribute_).Into(tributeCost_),
               Inset(Icon("icons/angry", 120).AlignSelf(Alignment::Center), Label().Tint(Palette::kLoss).Into(refusal_))
                   .Into(wontAcceptTruceObject_),
               Inset(Label().Tint(Palette::kGain).Into(peace_)).Into(alreadyInTruce_)),
        PrimaryButton("Sign Truce"));
  }

  // Sets all the texts and the price first, and then chooses what to show. Exactly one of three
  // things appears: the note on a running truce, the refusal, or the tribute together with the
  // button.
  void UpdateObject(Factions faction) override {
    description->SetText(
        Format("Negotiate a truce with the {0} faction: neither side may attack each other for {1} days. They may ask "
               "for a tribute in return.",
               FactionName(), NegotiateTruceDAction::TRUCE_DAYS));
    peace_->SetText("You already have a truce with the " + FactionName() + " faction!");
    refusal_->SetText("Either out of sheer hatred, or a belief that they can take your empire, the " + FactionName() +
                      " faction currently won't consider a truce.");
    const int tribute = NegotiateTruceDAction::TruceTributeRequirement(faction);
    tributeCost_->SetText(Format("-{0}", tribute));
    OfferAtPrice(tribute);
    ShowPotatoCount();

    // A faction the player may not attack counts as being in a truce.
    const bool inTruce = !FactionOf(faction).PlayerAllowedToAttack();
    // The faction is asked for its consent only when there is no truce yet.
    const bool offered = !inTruce && NegotiateTruceDAction::FactionAllowsTruce(faction);
    alreadyInTruce_->SetActive(inTruce);
    wontAcceptTruceObject_->SetActive(!inTruce && !offered);
    tribute_->SetActive(offered);
    activateButton->SetVisible(offered);
  }

  void DoPanelAction() override {
    Diplomacy_Panel::DoPanelAction();
    // Removes the tribute that was just dealt with. UpdateObject is not run again, so the message
    // below stays instead of giving way to the note on a running truce.
    tribute_->SetActive(false);
    ShowDone("You now have a truce with the " + FactionName() + " faction!");
  }

 private:
  Ref<GameObject> tribute_, wontAcceptTruceObject_, alreadyInTruce_;
  Ref<Text> tributeCost_, refusal_, peace_;
};

// The admission is recorded once for the whole campaign and not for each faction, so after it the
// panel shows the note in place of the button whichever faction is open.
class AdmitInferiorityPanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::AdmitInferiority; }

  Node Describe() override {
    using Action = AdmitInferiorityDAction;
    // One line of the list of effects, with its icon and a color for gain or loss. The numbers
    // come from the constants of the action, so they follow a change there.
    const auto effect = [](const char* icon, const std::string& text, Color color) {
      return Row(Icon(icon), Heading(text).Tint(color));
    };
    return Frame(
        "Admit Inferiority", "icons/truce",
        Inset(
            effect("icons/dove", Format("{0} Day Truce", Action::ADMIT_DEFEAT_TRUCE_DAYS), Palette::kGain),
            effect("icons/salt", Format("-{0} Salt", Action::RIVAL_SALTINESS_REDUCTION), Palette::kGain),
            effect("icons/happiness_0", Format("-{0} Happiness", Action::HAPPINESS_REDUCTION), Palette::kLoss),
            Label("You have already admitted it. Nobody wants to hear it twice.").Italic().Into(alreadyAdmittedObject_))
            .Gap(8),
        DangerButton("Admit It"));
  }

  void UpdateObject(Factions) override {
    // The half, the 0 and the lasting strength are written out in this text. Unlike the numbers in
    // the list, they have to be changed by hand if the action changes.
    description->SetText(
        "Kneel to your rival, once and never again. They take <color=red>half of your potatoes</color>, your rivalry "
        "falls to 0, and their armies grow stronger for good.");
    const bool admitted = GetData<DiplomacyData>().inferiorityAdmitted;
    activateButton->SetVisible(!admitted);
    alreadyAdmittedObject_->SetActive(admitted);
    ShowPotatoCount();
  }

  void DoPanelAction() override {
    Diplomacy_Panel::DoPanelAction();
    // Reads the record again instead of showing a message, so that the button gives way to the
    // note once the admission is recorded.
    UpdateObject(currentFaction);
  }

 private:
  Ref<GameObject> alreadyAdmittedObject_;
};

class InsultPanel final : public Diplomacy_Panel {
 public:
  DiplomacyActions ActionType() const override { return DiplomacyActions::Insult; }

  Node Describe() override {
    return Frame("Send an Insult", "icons/insult",
                 Column(Well(Label().Italic().Into(insultDescription_)),
                        EvenRow(StatTile("icons/happiness_3", "Your happiness").Into(happinessGain_),
                                StatTile("icons/salt", "Their saltiness").Into(saltGain_))),
                 DangerButton("Send Insult"));
  }

  // Picks an insult at random each time, so opening the panel again may show another. Happiness is
  // offered only when insultReset has run down to 0; the saltiness is added either way.
  void UpdateObject(Factions) override {
    const bool cheers = GetData<DiplomacyData>().insultReset <= 0;
    description->SetText(
        cheers ? "Send the following insult to gain some happiness within your empire, at the cost of saltiness:"
               : "Send the following insult, at the cost of saltiness. Since you have sent an insult recently, you "
                 "will gain no happiness.");
    happinessGain_->SetText(Format("+{0}", cheers ? InsultDAction::HAPPINESS_GAIN_FROM_INSULT : 0));
    saltGain_->SetText(Format("+{0}", InsultDAction::SALT_GAIN_FROM_INSULT));
    // The chosen line is quoted with the faction's name in place of its placeholder.
    insultDescription_->SetText("\"" + Replace(Random::Pick(PossibleInsults_), "<faction>", FactionName()) + "\"");
    // Needed because DoPanelAction leaves the button disabled after an insult.
    activateButton->SetInteractable(true);
  }

  void DoPanelAction() override {
    Diplomacy_Panel::DoPanelAction();
    // Replaces the insult itself and leaves the description standing, which is why ShowDone is not
    // used here.
    insultDescription_->SetText("You've sent the insult! They must be weeping their eyes out.");
    activateButton->SetInteractable(false);
  }

 private:
  // Loaded when the panel is created, so a file without insults fails while the menu is being
  // built and not at the first tap.
  std::vector<std::string> PossibleInsults_ = LoadPossibleInsults();
  Ref<Text> insultDescription_, happinessGain_, saltGain_;
};

// Creates the panel on the menu's own object and links the two. The link has to be set before the
// button can be used, since DoPanelAction refreshes the menu through it. Describe then returns the
// layout and stores the widgets in the panel.
template <class PanelType>
Node AddPanel(Diplomacy_Menu& menu) {
  Diplomacy_Panel& panel = AddObjectWith<PanelType>(menu.object());
  panel.menu = menu;
  menu.diplomacyPanels.push_back(panel);
  return panel.Describe();
}

}  // namespace

Node AddDiplomacyPanels(Diplomacy_Menu& menu) {
  // The order here is that of the layouts on the page. It need not match the order of the buttons,
  // because panels and buttons are matched by action.
  return std::vector{AddPanel<SendGiftPanel>(menu),     AddPanel<RequestLoanPanel>(menu),
                     AddPanel<PurchaseMapsPanel>(menu), AddPanel<NegotiateTrucePanel>(menu),
                     AddPanel<InsultPanel>(menu),       AddPanel<AdmitInferiorityPanel>(menu)};
}

std::vector<std::string> LoadPossibleInsults() {
  std::vector<std::string> insults;
  for (const DataValue& insult : LoadToml("data/insults.toml")["insults"].Items()) insults.push_back(insult.Text());
  // InsultPanel picks one at random and needs at least one to pick from, so an empty list is an
  // error.
  if (insults.empty()) throw DataError("data/insults.toml: insults: expected at least one");
  return insults;
}

void Diplomacy_Panel::EnablePanel(Factions faction) {
  view->SetActive(true);
  // Set before UpdateObject, because the texts name the faction through FactionName(), which is
  // not given one. DoPanelAction uses it later as the target of the action.
  currentFaction = faction;
  UpdateObject(faction);
}

void Diplomacy_Panel::DoPanelAction() {
  GetSystem<IDiplomacySystem>().DoAction(ActionType(), currentFaction);
  // Refreshes the header, as the action may have changed the faction's saltiness or size.
  menu->UpdateObject(currentFaction);
}

// The layout all six panels share: title, description, picture, the panel's own terms, potato
// count and button. The terms may be an empty node. The whole card starts hidden, and EnablePanel
// shows it.
Node Diplomacy_Panel::Frame(std::string title, std::string picture, const Node& terms, Node button) {
  return Card(Title(std::move(title)), Label().Into(description), GrowingPicture(std::move(picture), 0, 440), terms,
              Space(16), Label().Into(potatoCount),
              button.Into(activateButton).OnTap(*this, &Diplomacy_Panel::DoPanelAction))
      .Gap(14)
      .Grow()
      .Into(view)
      .Hidden();
}

// Reads the count at the moment of the call, so after an action it has to be called again.
void Diplomacy_Panel::ShowPotatoCount() {
  potatoCount->SetText(Format("You currently have\n{0} Potatoes", DataReference::PlayerPotatoCount()));
}

void Diplomacy_Panel::OfferAtPrice(int potatoes) {
  // An empty reason leaves the button usable; otherwise the reason tells the player why it is not.
  activateButton->SetDisabledReason(PlayerCanPay(potatoes) ? "" : "Not enough potatoes");
}

// Ends an action with a message and the new potato count. The button stays off until something
// offers the action again, such as the next opening or, for a gift, a move of the slider.
void Diplomacy_Panel::ShowDone(const std::string& text) {
  description->SetText(text);
  ShowPotatoCount();
  activateButton->SetInteractable(false);
}

}  // namespace Kolvane
