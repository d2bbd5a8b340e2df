/*
 * Builds the policy page and keeps it in step with the game. AddTo lays out the widgets once and
 * fills the Refs of Policy_Menu; after that PolicyMenuManagement writes the current state into
 * those Refs. Neither list of policies is cached: the manager reads offers and adopted policies
 * from PolicyDataClass on each refresh, and besides its menu it holds just the place of the
 * selected offer. A tap passes from a card or button through Policy_Menu to the manager, and an
 * adoption ends in UpdateObject, which redraws the whole page.
 */
#include "factions/ui/policy_menu.h"

#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "factions/api/faction_menus.h"
#include "factions/policy_catalogue.h"
#include "factions/policy_handler.h"
#include "platform/audio/audio.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/scenes.h"
#include "research/api/research.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// UpdateObject walks the cards and not the offers, so an offer past this count would not appear.
constexpr int kCards = 5;  // three offers, and two more from a deity
constexpr float kSelectedScale = 1.08f;
constexpr Color kShort = Color::FromRgb(0xff7a6e);  // a red that reads on a dark pill

// Offers and Adopted return references to the live lists, whose length can differ from one refresh
// to the next, so a remembered place must be checked against the current count.
const std::vector<PolicyNames>& Offers() { return GetData<PolicyDataClass>().PoliciesToCurrentlyChooseFrom; }
const std::vector<PolicyNames>& Adopted() { return GetData<PolicyDataClass>().UnlockedPolicies; }

// Empty when there is none.
std::string BonusText(const Policy& policy) {
  // Alignment goes first: a bonus of 2 alignment and 5 happiness reads "+2 Alignment" and the
  // happiness is not mentioned. Values of zero or less give no text.
  const PolicyBonus bonus = BonusForAdopting(policy);
  if (bonus.alignment > 0) return Format("+{0} Alignment", bonus.alignment);
  return bonus.happiness > 0 ? Format("+{0} Happiness", bonus.happiness) : "";
}

void FillCard(PolicyItem& card, const Policy& policy) {
  const Color color = ColorOfFaction(policy.PolicyFaction);
  card.background->SetColor(color);
  card.circleParticles->style.color = color;
  // The end colour is the same colour at zero alpha, so the particles fade out without changing
  // hue.
  card.circleParticles->style.endColor = color.WithAlpha(0);
  card.bannerImage->SetPicture(FactionDescriptions().Banner(policy.PolicyFaction));
  card.iconImage->SetPicture(policy.Icon);
  card.titleText->SetText(policy.PolicyName);
  card.effectText->SetText(EffectText(policy));
  card.bonusText->SetText(BonusText(policy));
  // bonusObject is the object of bonusText itself, so the text must be set first; an empty one
  // then hides its own line.
  card.bonusObject->SetActive(!card.bonusText->text().empty());
}

// An empty result means that the selected policy can be adopted, so the text serves both as the
// button's message and as the test in UnlockSelectedPolicy. The order matters: only the first
// reason that applies is given.
std::string ReasonNotToAdopt() {
  if (Offers().empty()) return "Every policy is adopted";
  if (GetData<PolicyDataClass>().availablePolicySlots < 1) return "No free policy slot";
  // Offers and slots have been ruled out by now, so a refusal from CanAdoptPolicy is put down to
  // the points.
  return CanAdoptPolicy() ? "" : "Not enough stability points";
}

class PolicyMenuManagement final : public IMenuManagePolicies {
 public:
  explicit PolicyMenuManagement(Policy_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.page->SetActive(true);
    UpdateObject();
    Sounds().PlayUISound("large_hall");
  }

  void MenuDisable() override {
    menu_.page->SetActive(false);
    // Stops the whole Interface group, so a sound of that group that is still playing is cut off
    // when the page closes.
    Audio::StopGroup(AudioGroup::Interface);
    // Adopting a policy costs stability points, so the research menu is told to refresh its
    // points. A scene without that menu is allowed for.
    if (const auto research = Scenes::FindComponent<Menu<IMenuManageResearch>>()) research->Manager().updatePoints();
  }

  // Redraws everything from the game's data. With three offers and five cards, places 0 to 2 are
  // filled and shown, and places 3 and 4 are hidden without a lookup.
  void UpdateObject() override {
    for (int place = 0; place < Count(menu_.policyDisplays); ++place) {
      PolicyItem& card = *menu_.policyDisplays[place];
      card.object().SetActive(place < Count(Offers()));
      if (place < Count(Offers())) FillCard(card, PolicyOf(Offers()[place]));
    }
    ShowCosts();
    // Keeps the selection while its place still exists: place 2 survives a list of three, but
    // falls back to 0 when two are left. With no offers it is 0 too, which is harmless because
    // ReasonNotToAdopt refuses before the place is used.
    SelectPolicy(localPolicySelected_ < Count(Offers()) ? localPolicySelected_ : 0);
    ShowAdopted();
  }

  void SelectPolicy(int offer) override {
    localPolicySelected_ = offer;
    for (int place = 0; place < Count(menu_.policyDisplays); ++place) {
      PolicyItem& card = *menu_.policyDisplays[place];
      card.object().SetLocalScale(place == offer ? kSelectedScale : 1);
      card.selectedMark->SetActive(place == offer);
      // The emitter sits on a child of the "Selection" object that AddSparkle makes, so it is the
      // parent that is switched.
      card.circleParticles->object().parent()->SetActive(place == offer);
    }
  }

  void UnlockSelectedPolicy() override {
    // This must come before the lookup below, as at() throws on an empty list of offers.
    if (!ReasonNotToAdopt().empty()) return Sounds().PlayDenySound();
    // Looked up before ChoosePolicy, since the same place may hold another offer afterwards.
    const Policy& policy = PolicyOf(Offers().at(localPolicySelected_));
    GetSystem<IPolicySystem>().ChoosePolicy(policy.ID);
    GetSystem<IResearchMaster>().UnlockingObject().DoUnlockingEffectGeneric(policy.PolicyName, EffectText(policy),
                                                                            policy.Icon);
    // Runs after ChoosePolicy so that the cards, costs and adopted row show the result.
    UpdateObject();
    Sounds().PlayUISound("research_unlock");
  }

  // The argument is a place in the list of adopted policies, not a policy's ID; at() throws if it
  // is out of range. The loop then marks that one button and sets the others back to cream.
  void ViewPreviouslyImplementedPolicy(int adopted) override {
    const Policy& policy = PolicyOf(Adopted().at(adopted));
    menu_.pastPolicyTitle->SetText(policy.PolicyName);
    menu_.pastPolicyEffects->SetText(EffectText(policy));
    for (int place = 0; place < Count(Adopted()); ++place) {
      menu_.pastPolicyButtons.at(place)->SetColor(place == adopted ? Palette::kTabOn : Palette::kCream);
    }
  }

 private:
  void ShowCosts() {
    const PolicyDataClass& data = GetData<PolicyDataClass>();
    const int points = GetSystem<IResearchMaster>().sPoints();
    menu_.freePolicyCount->SetText(ToText(data.availablePolicySlots));
    menu_.stabilityPointsCount->SetText(ToText(points));
    // The text of this pill is a fixed "-1" from Purchase, so only its colour changes. Slots and
    // points are coloured separately: both pills can be red while the button names just the slot.
    menu_.policyCost->SetColor(data.availablePolicySlots >= 1 ? kWhite : kShort);
    menu_.stabilityCost->SetText("-" + ToText(data.NextPolicyCost()));
    // Having exactly the cost is enough: at a cost of 50, 50 points show white and 49 show red.
    menu_.stabilityCost->SetColor(points >= data.NextPolicyCost() ? kWhite : kShort);
    menu_.chooseButton->SetDisabledReason(ReasonNotToAdopt());
  }

  void ShowAdopted() {
    menu_.pastPolicies->SetActive(!Adopted().empty());
    menu_.noPastPolicies->SetActive(Adopted().empty());
    for (int place = 0; place < Count(menu_.pastPolicyButtons); ++place) {
      Button& button = *menu_.pastPolicyButtons[place];
      button.SetVisible(place < Count(Adopted()));
      // Hidden buttons have no adopted policy at their place, so the lookup is made for visible
      // ones only.
      if (button.visible())
        button.object().GetComponentInChildren<Image>()->SetPicture(PolicyOf(Adopted()[place]).Icon);
    }
    // Each refresh moves the view to the last policy in the list, place 2 of three, whichever one
    // the player was looking at. With none adopted the lookup is skipped.
    if (!Adopted().empty()) ViewPreviouslyImplementedPolicy(Count(Adopted()) - 1);
  }

  Policy_Menu& menu_;
  int localPolicySelected_ = 0;
};

// Rings out from behind the selected card's icon.
ParticleEmitter& AddSparkle(FigureView& view) {
  view.origin = {0.5f, 0.5f};
  const ParticleStyle style{.picture = "effects/dot",
                            .perSecond = 30,
                            .seconds = {0.8f, 1},
                            .speed = {0.9f, 1},
                            .width = {0.2f, 0.35f},
                            .realTime = true};
  // Two nested objects are needed, because SelectPolicy reaches the outer one through the
  // emitter's parent().
  return view.stage().AddChild("Selection").AddChild("Particles").AddComponent<ParticleEmitter>(style);
}

// Finds the parts by name, so a name changed in OfferCard must be changed here as well. bonusText
// has to be found before bonusObject, which is taken from it.
void WireCard(PolicyItem& card) {
  Widget& whole = *card.object().GetComponent<Widget>();
  card.background = whole;
  card.titleText = Node::Part<Text>(whole, "Policy Name");
  card.effectText = Node::Part<Text>(whole, "Policy Effects");
  card.bonusText = Node::Part<Text>(whole, "Policy Bonus");
  card.bonusObject = card.bonusText->object();
  card.selectedMark = Node::Part(whole, "Selected").object();
  card.iconImage = Node::Part<Image>(whole, "Policy Icon");
  card.bannerImage = Node::Part<Image>(whole, "Policy Banner");
  card.circleParticles = AddSparkle(Node::Part<FigureView>(whole, "Figure"));
}

// The place is bound to the tap when the card is built, so a card stands for whatever offer is at
// its place at the time. Names count from one: place 0 is "Offer 1".
Node OfferCard(Policy_Menu& menu, int place) {
  const Node icon = Stack(Figure(170).Fill(), Icon("", 120).Name("Policy Icon").At(Place::Center)).Size(170);
  const Node words = Column(Heading().Name("Policy Name").Left(), Label().FontSize(34).Name("Policy Effects").Left(),
                            Label().FontSize(30).Heavy().Tint(Palette::kRusset).Name("Policy Bonus").Left());
  return Column(ListRow(icon, Node(words).Gap(4).Grow(), Picture().Name("Policy Banner").Size(80, 120))
                    .Padding(10, 30, 24, 30))
      .Add(Icon("icons/check", 76).Name("Selected").At(Place::TopLeft, 8, 8))
      .Name(Format("Offer {0}", place + 1))
      .Background(Palette::kSand, 36)
      .Border(Palette::kInk)
      .Padding(16)
      .OnTap(menu, &Policy_Menu::SelectPolicy, place)
      .With<PolicyItem>(WireCard)
      .Into(menu.policyDisplays);
}

Node OfferCards(Policy_Menu& menu) {
  Node cards = Scroll().Padding(52, 18).Gap(32);  // room for the selected card to grow
  for (int place = 0; place < kCards; ++place) cards.Add(OfferCard(menu, place));
  return cards;
}

// Makes one button for each value of PolicyNames, enough for every policy to be adopted once;
// ShowAdopted then shows as many as are needed.
Node AdoptedPolicies(Policy_Menu& menu) {
  Node icons = ScrollRow().Gap(12);
  for (int place = 0; place < Count(EnumValues<PolicyNames>()); ++place) {
    icons.Add(IconButton("", 104)
                  .Name(Format("Adopted {0}", place + 1))
                  .Into(menu.pastPolicyButtons)
                  .OnTap(menu, &Policy_Menu::SelectPastPolicy, place));
  }
  return Inset(Row(Heading("In force").FontSize(34), icons.Grow()), Heading().Into(menu.pastPolicyTitle),
               Label().FontSize(32).Into(menu.pastPolicyEffects))
      .Gap(8)
      .Into(menu.pastPolicies);
}

Node Holdings(Policy_Menu& menu) {
  return EvenRow(
      Column(StatPill("icons/policy").Into(menu.freePolicyCount), Caption("Free slots")).Gap(4),
      Column(StatPill("icons/research_stability").Into(menu.stabilityPointsCount), Caption("Stability points")).Gap(4));
}

Node Purchase(Policy_Menu& menu) {
  return Row(StatPill("icons/policy", "-1").Into(menu.policyCost).Width(190),
             StatPill("icons/research_stability").Into(menu.stabilityCost).Width(190),
             PrimaryButton("Adopt").Grow().Into(menu.chooseButton).OnTap(menu, &Policy_Menu::UnlockSelectedPolicy));
}

}  // namespace

Policy_Menu& Policy_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<Policy_Menu>(scene);
  // C++ does not fix the order in which these arguments are evaluated. That does no harm here, as
  // each helper fills Refs that the others leave alone.
  Page("Policies", Holdings(menu), OfferCards(menu), Purchase(menu), AdoptedPolicies(menu),
       ListNote("The policies that you adopt are listed here, and stay in force to the end of the campaign.")
           .Into(menu.noPastPolicies))
      .OnClose(menu, &Policy_Menu::DisableMenu)
      .Into(menu.page)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManagePolicies> Policy_Menu::CreateManager() { return MakeShared<PolicyMenuManagement>(*this); }

// Needs a scene to which AddTo has already added the menu.
void OpenPolicyMenu() { Scenes::FindComponent<Policy_Menu>()->EnableMenu(); }

}  // namespace Kolvane
