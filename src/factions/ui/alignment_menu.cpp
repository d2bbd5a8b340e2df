/*
 * Shows the alignment page, which has two faces: choosing an ally, or viewing the standing with
 * the one chosen. AddTo builds the widgets and ties them to the menu's fields, and the manager
 * works through those fields. UpdateObject picks the face afresh from PlayerAlignment, while
 * localChosenFaction_ remembers the faction on show. Aligning and reforming are passed on to the
 * alignment service; the manager itself only updates the screen.
 */
#include "factions/ui/alignment_menu.h"

#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "core/api/popup.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/player_alignment.h"
#include "factions/ui/faction_widgets.h"
#include "platform/base/log.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using DataReference::PlayerAlignment;

// Empty for no line, and nothing to leave the line as it is.
std::optional<std::string> EffectLine(int value, int original) {
  // Applies on reaching 100 only. Staying at 100 falls through to the next test, which clears the
  // line.
  if (value == 100 && original != 100)
    return "You will no longer be attacked by the " + NameOfFaction(PlayerAlignment());
  if (value >= 25) return "";
  // In the middle band the line depends on where the value came from: 30 to 10 is lost trust, -30
  // to -10 is restitution, and 5 to 10 is still too little to matter.
  if (value > -25) {
    if (original >= 25) return "All trust you've gained has been lost; you're a stranger again.";
    if (original <= -25) return "There's been enough restitution to consider you neutrally again.";
    return "You haven't aligned enough to affect your nation.";
  }
  // From here the value is -25 or lower. The line is cleared on passing -25 or -50, and whenever
  // the value is -75 or below. So -30 to -55 gives an empty text, but -30 to -40 gives nothing and
  // the old line stays.
  if (original > -25 || (original > -50 && value <= -50) || value <= -75) return "";
  return std::nullopt;
}

class MenuManager_PlayerAlignment final : public IMenuManagePlayerAlignment {
 public:
  explicit MenuManager_PlayerAlignment(Menu_PlayerAlignment& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.alignmentPage->SetActive(true);
    // Once an ally is chosen the page shows that one; before that it returns to the last local
    // choice, Red at first.
    UpdateObject(AlignmentChosen() ? PlayerAlignment() : localChosenFaction_);
  }

  void MenuDisable() override {
    // The popup is built apart from the page, so it has to be hidden separately.
    menu_.reformPopup->SetActive(false);
    menu_.alignmentPage->SetActive(false);
  }

  bool AlignmentChosen() const override { return PlayerAlignment() != Factions::NoFaction; }
  Factions LocalChosenFaction() const override { return localChosenFaction_; }
  void SetLocalChosenFaction(Factions faction) override { localChosenFaction_ = faction; }

  void UpdateObject(Factions faction) override {
    localChosenFaction_ = faction;
    menu_.alignBanner->SetPicture(FactionDescriptions().Banner(faction));
    ShowOnly(menu_.factionLeaderObjects, faction);
    menu_.chooseAlignmentPage->SetActive(!AlignmentChosen());
    menu_.viewAlignmentPage->SetActive(AlignmentChosen());
    if (!AlignmentChosen()) return ShowCandidate(faction);
    menu_.greetingText->SetText("Hello friend! How are you doing today?");
    ShowStanding(GetData<WorldData>().alignmentValue);
  }

  void ChangeAlignmentValueOnScreen(int alignmentValue, int originalValue) override {
    // An empty line hides the widget, while no line leaves both its text and its visibility alone.
    // The standing is refreshed in either case.
    if (const auto line = EffectLine(alignmentValue, originalValue)) {
      menu_.justEffectTextDescription->SetText(*line);
      menu_.justEffectTextDescription->SetVisible(!line->empty());
    }
    ShowStanding(alignmentValue);
  }

  void FinalizeAlignment() override {
    // The service goes first because UpdateObject asks again whether an ally is chosen and picks
    // the page by the answer.
    GetSystem<IManagePlayerAlignment>().FinalizeAlignment(localChosenFaction_);
    UpdateObject(localChosenFaction_);
  }

  void EnableReformWarning() override {
    menu_.reformPopup->SetActive(true);
    Text& effect = Node::Part<Text>(*menu_.reformPopup->GetComponent<Widget>(), "Effect Text");
    // Goes by localChosenFaction_, which MenuEnable sets to the ally through UpdateObject when the
    // page opens.
    if (localChosenFaction_ == Factions::Purple) effect.SetText("You will gain 15 research points of each type.");
    if (localChosenFaction_ == Factions::Red) effect.SetText("You will lose 40 saltiness from each faction.");
  }

  void Reform() override {
    GetSystem<IManagePlayerAlignment>().Reform();
    menu_.reformPopup->SetActive(false);
  }

 private:
  void ShowCandidate(Factions faction) {
    menu_.alignEffectDescription->SetText(FactionDescriptions().AlignmentDescription(faction));
    ShowInFactionColor(*menu_.factionTitle, NameOfFaction(faction), faction);
    const bool isRival = faction == DataReference::PlayerRival();
    // The button and the note are opposites: for the rival the note stands in place of the button,
    // so this page offers no way to align with it.
    menu_.alignButton->SetActive(!isRival);
    menu_.rivalNote->SetActive(isRival);
  }

  void ShowStanding(int value) {
    menu_.valueSliderAlign->SetValue(static_cast<float>(value));
    // Uses the same bounds as EffectLine: -25 is already danger, -24 to 24 are gold, and 25 is
    // kGo.
    menu_.valueSliderAlign->SetColor(value <= -25 ? Palette::kDanger : value < 25 ? Palette::kGold : Palette::kGo);
    menu_.sliderTextAlign->SetText(ToText(value));
    menu_.reformButton->SetActive(CanReform());
    ShowModifierRows(*menu_.alignModifierTransform, GetData<FactionOverarchingData>().PlayerAlignmentModifiers);
  }

  // The menu creates this manager and passes itself in, so it must outlive the manager.
  Menu_PlayerAlignment& menu_;
  Factions localChosenFaction_ = Factions::Red;
};

Node ChoosingPage(Menu_PlayerAlignment& menu) {
  return FactionChooser(menu, menu.factionTitle, menu.alignEffectDescription,
                        "An ally is chosen once, for the whole campaign.")
      .Add(RefusalNote("We cannot align with our rival.").Into(menu.rivalNote))
      .Add(PrimaryButton("Align", "icons/alignment")
               .Into(menu.alignButton)
               .OnTap(menu, &Menu_PlayerAlignment::FinalizeAlignment))
      .Into(menu.chooseAlignmentPage);
}

Node ViewingPage(Menu_PlayerAlignment& menu) {
  return Column(Card(Label().Italic().Into(menu.greetingText)),
                Meter(Palette::kGo, -100, 100).Into(menu.valueSliderAlign).Into(menu.sliderTextAlign),
                Row(Caption("-100: Betrayal"), Spacer(), Caption("100: Friendship")),
                Label().Into(menu.justEffectTextDescription), Scroll().Into(menu.alignModifierTransform),
                GoldButton("Reform", "icons/scales")
                    .Into(menu.reformButton)
                    .OnTap(menu, &Menu_PlayerAlignment::ReformWarning))
      .Grow()
      .Into(menu.viewAlignmentPage);
}

// On the menu stack while it asks, so that the back key is its Cancel and leaves the page open.
Node ReformPopup(Menu_PlayerAlignment& menu) {
  // The name Effect Text must match the one EnableReformWarning looks up, or the warning cannot
  // find its label.
  return ClosedByBackKey(Panel("Reform the Nation?", Label().Name("Effect Text"),
                               Label(Format("<color=red>-{0} Alignment</color>", kReformCost)),
                               EvenRow(SecondaryButton("Cancel").OnTap([&menu] { menu.reformPopup->SetActive(false); }),
                                       PrimaryButton("Enact").Silent().OnTap(menu, &Menu_PlayerAlignment::Reform)))
                             .Into(menu.reformPopup));
}

}  // namespace

Menu_PlayerAlignment& Menu_PlayerAlignment::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<Menu_PlayerAlignment>(scene);
  // The page starts hidden and MenuEnable shows it. The Into calls tie the widgets to the fields
  // that the manager dereferences, so the page and the popup must both be built before the manager
  // is used.
  Page("Alignment", LeaderInHall(menu.factionLeaderObjects, menu.alignBanner, PotatoMood::Happy), ChoosingPage(menu),
       ViewingPage(menu))
      .OnClose(menu, &Menu_PlayerAlignment::DisableMenu)
      .Into(menu.alignmentPage)
      .Hidden()
      .Build(menu);
  ReformPopup(menu).Build(menu);
  return menu;
}

Shared<IMenuManagePlayerAlignment> Menu_PlayerAlignment::CreateManager() {
  Log::Info("Faction Modifier Menu Manager made.");
  return MakeShared<MenuManager_PlayerAlignment>(*this);
}

}  // namespace Kolvane
