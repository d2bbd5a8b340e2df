/*
 * Runs the page on which a rival is named and the feud is then followed. Both stages share one
 * page: UpdateObject shows the choosing part while PlayerRival is NoFaction, and the viewing part
 * afterwards. The candidate is kept in IManagePlayerRivalry and not in the menu, so swiping stores
 * it there and FinalizeRivalry acts on what is stored.
 */
#include "factions/ui/rivalry_menu.h"

#include "core/api/data_handler.h"
#include "core/api/faction_descriptions.h"
#include "core/api/service_container.h"
#include "factions/api/relations.h"
#include "factions/ui/faction_widgets.h"
#include "platform/base/format.h"
#include "theme/stat_tile.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

IManagePlayerRivalry& Rivalry() { return GetSystem<IManagePlayerRivalry>(); }

const char* GreetingTextString(Factions rival) {
  switch (rival) {
    case Factions::Red:
      return "You will kneel to us in time! If you had knees, that is.";
    case Factions::White:
      return "We will construct great statues depicting our triumph over your follies.";
    case Factions::Yellow:
      return "The time to repent is over!";
    case Factions::Purple:
      return "In a few weeks you will go back to our cities, doing manual labor. Just wait.";
    case Factions::Green:
      return "Peace is out of the question, low-born.";
    case Factions::Fingerling:
      return "We shall penetrate your bodies with our might!";
    // Covers each value without a line of its own, so a new faction still gets a greeting.
    default:
      return "You will regret this!";
  }
}

class MenuManager_PlayerRivalry final : public IMenuManagePlayerRivalry {
 public:
  explicit MenuManager_PlayerRivalry(Menu_PlayerRivalry& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.rivalPage->SetActive(true);
    // Once a rival is named, the page opens on it; until then it opens on the stored candidate.
    UpdateObject(RivalryChosen() ? DataReference::PlayerRival() : LocalChosenFaction());
  }

  void MenuDisable() override { menu_.rivalPage->SetActive(false); }

  bool RivalryChosen() const override { return DataReference::PlayerRival() != Factions::NoFaction; }
  Factions LocalChosenFaction() const override { return Rivalry().LocalChosenFaction(); }
  void ButtonChooseRivalry(Factions faction) override { Rivalry().SetLocalChosenFaction(faction); }

  // DecideRival takes no argument and works from the stored candidate. The rival is read back
  // afterwards, and the refresh moves the page from choosing to viewing.
  void FinalizeRivalry() override {
    Rivalry().DecideRival();
    UpdateObject(DataReference::PlayerRival());
  }

  // Shows one faction, as candidate or as rival. A swipe, the opening of the page and the final
  // choice all come through here.
  void UpdateObject(Factions faction) override {
    // Stored on every refresh, so the faction on the screen is the one that the button would
    // declare.
    ButtonChooseRivalry(faction);
    menu_.rivalPageBanner->SetPicture(FactionDescriptions().Banner(faction));
    ShowOnly(menu_.factionLeaderObjects, faction);
    menu_.chooseRivalPage->SetActive(!RivalryChosen());
    menu_.viewRivalPage->SetActive(RivalryChosen());
    // Without a rival there is no greeting or feud to show, so the viewing part is left as it is.
    if (!RivalryChosen()) return ShowCandidate(faction);
    menu_.messageText->SetText(GreetingTextString(faction));
    ChangeRivalryValueOnScreen(Rivalry().RivalryValue());
  }

  // Writes the value of the feud and the bonuses that follow from it. A value of 35 gives "+35%
  // HP", "+35% AP" and "+35%" prestige, while the force limit gets half in whole numbers: 35 / 2
  // is 17, so "+17%". At zero or below each bonus is a plain "0%", without its unit.
  void ChangeRivalryValueOnScreen(int rivalryValue) override {
    const auto bonus = [rivalryValue](int percent, const char* unit) {
      return rivalryValue > 0 ? Format("+{0}{1}", percent, unit) : "0%";
    };
    menu_.valueSliderRival->SetValue(static_cast<float>(rivalryValue));
    menu_.sliderTextRival->SetText(ToText(rivalryValue));
    menu_.rivalHP->SetText(bonus(rivalryValue, "% HP"));
    menu_.rivalAP->SetText(bonus(rivalryValue, "% AP"));
    menu_.rivalPrestigeGain->SetText(bonus(rivalryValue, "%"));
    menu_.rivalForceLimit->SetText(bonus(rivalryValue / 2, "%"));
  }

 private:
  void ShowCandidate(Factions faction) {
    menu_.rivalDescription->SetText(FactionDescriptions().GenericDescription(faction));
    ShowInFactionColor(*menu_.factionTitle, NameOfFaction(faction), faction);
    // The player's own alignment cannot be made a rival, so the note takes the place of the
    // button. Both are set on each call, because the next swipe may lead to a faction that is
    // allowed.
    const bool isAlly = faction == DataReference::PlayerAlignment();
    menu_.rivalButton->SetActive(!isAlly);
    menu_.allyNote->SetActive(isAlly);
  }

  Menu_PlayerRivalry& menu_;
};

// The button and the ally note are both built here, and ShowCandidate shows one of them at a time.
Node ChoosingPage(Menu_PlayerRivalry& menu) {
  return FactionChooser(menu, menu.factionTitle, menu.rivalDescription,
                        "A rival is named once. The hotter the feud, the harder our troops fight.")
      .Add(RefusalNote("We cannot make a rival of our ally.").Into(menu.allyNote))
      .Add(DangerButton("Declare Rival", "icons/rivalry")
               .Into(menu.rivalButton)
               .OnTap(menu, &Menu_PlayerRivalry::ButtonFinalizeRivalry))
      .Into(menu.chooseRivalPage);
}

// The meter fills two Refs, its slider and its text, and ChangeRivalryValueOnScreen has to set
// both. The 3 in the caption is fixed text, so it must be changed by hand if the daily loss
// changes.
Node ViewingPage(Menu_PlayerRivalry& menu) {
  return Column(Card(Label().Italic().Into(menu.messageText)),
                Meter(Palette::kDanger, 0, 100).Into(menu.valueSliderRival).Into(menu.sliderTextRival),
                Caption("The feud cools by 3 every day."),
                Grid(2, StatTile("icons/sword", "Troop attack").Into(menu.rivalAP),
                     StatTile("icons/shield", "Troop health").Into(menu.rivalHP),
                     StatTile("icons/force_limit", "Force limit").Into(menu.rivalForceLimit),
                     StatTile("icons/prestige", "Prestige gain").Into(menu.rivalPrestigeGain)))
      .Grow()  // shares a tall screen's room with the hall, which would otherwise grow too close on the leader
      .Into(menu.viewRivalPage);
}

}  // namespace

Menu_PlayerRivalry& Menu_PlayerRivalry::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<Menu_PlayerRivalry>(scene);
  Page("Rivalry", LeaderInHall(menu.factionLeaderObjects, menu.rivalPageBanner, PotatoMood::Angry), ChoosingPage(menu),
       ViewingPage(menu))
      .OnClose(menu, &Menu_PlayerRivalry::DisableMenu)
      .Into(menu.rivalPage)
      .Hidden()
      .Build(menu);
  return menu;
}

// The manager keeps a reference to this menu, so it must not outlive it.
Shared<IMenuManagePlayerRivalry> Menu_PlayerRivalry::CreateManager() {
  return MakeShared<MenuManager_PlayerRivalry>(*this);
}

}  // namespace Kolvane
