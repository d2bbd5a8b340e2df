/*
 * Lays out the war menus and connects them to each other and to the map's ring. Small builders
 * return nodes that, once built, fill the reference fields of the menu they were given, and the
 * menus later write their figures through those fields. Attacking and besieging share one layout
 * and one class, while reinforcing reuses the troop sliders and the surrounding panel.
 * InstallWarMenus runs the installers in an order that lets the seize and attack menus refer to
 * each other.
 */
#include "core/api/menu_manager.h"
#include "core/api/service_container.h"
#include "map/api/province_info.h"
#include "map/api/ring_menus.h"
#include "military/api/defend_menu.h"
#include "military/ui/reinforcement_menu.h"
#include "military/ui/screens.h"
#include "military/ui/seize_menu.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The portraits lie on top of one another, all hidden, so showing a leader means revealing just
// the one filed under that faction in FactionImages.
Node LeaderAndTaunt(Attack_Menu& menu) {
  std::vector<Node> portraits;
  for (Factions faction : EnumValues<Factions>()) {
    // These two values of the enumeration have no leader, so no portrait is built or entered for
    // them.
    const bool holdsLand = faction != Factions::RivalryModifiers && faction != Factions::AlignmentModifiers;
    if (holdsLand)
      portraits.push_back(
          Icon("portraits/leader_" + EnumName(faction), 230).Into(menu.FactionImages[faction]).Hidden());
  }
  return Row(Stack(portraits).Size(230), Card(Label().Italic().Into(menu.SplashText)).Grow());
}

Node TroopSliders(Attack_Menu& menu) {
  std::vector<Node> rows;
  for (TroopType type : kTroopTypes) {
    const Attack_Menu::TroopRow row = menu.RowOf(type);
    const Node counts = Row(Heading(EnumName(type)), Spacer(), Heading("0").Into(row.selected), Caption("of"),
                            Label("0").Into(row.total))
                            .Gap(12);
    // The slider's new value is ignored: moving one slider refreshes the whole menu, because the
    // totals depend on every troop type.
    const Node slider = WholeSliderBar(0, 0).Name(EnumName(type) + " Slider").Into(row.slider).OnSlide([&menu](float) {
      menu.UpdateObject();
    });
    rows.push_back(
        Row(Icon(TroopIcon(type), 104), Column(counts, slider).Name(EnumName(type) + " Choice").Gap(0).Grow()));
  }
  return Inset(rows).Gap(8).Name("Troop Sliders");
}

// The value is taken by reference because the node fills it when it is built. It has to be the
// menu's own field; a copy would leave the menu without its text.
Node Stat(std::string name, std::string icon, Ref<Text>& value) {
  return Column(Caption(std::move(name)), StatPill(std::move(icon)).Into(value)).Gap(4);
}

// The third place is optional: the attack and siege menus put the happiness there, the others
// leave it out.
Node Strength(Ref<Text>& attack, Ref<Text>& health, const Node& more = {}) {
  return EvenRow(Stat("Attack (AP)", "icons/sword", attack), Stat("Health (HP)", "icons/heart", health), more);
}

Node TroopCountRow(Ref<Text>& infantry, Ref<Text>& ranged, Ref<Text>& artillery) {
  return EvenRow(Stat("Infantry", "icons/infantry", infantry), Stat("Ranged", "icons/ranged", ranged),
                 Stat("Artillery", "icons/artillery", artillery));
}

Node InfoButton(Attack_Menu& menu) { return SecondaryButton("Info", "icons/info").OnTap(menu, &Attack_Menu::GoToInfo); }

// Hides the panel of a war menu while the province's description is open over it, and shows it again after.
class InPlaceOfPanel final : public Component {
 public:
  Ref<MenuBase> menu;
  Ref<GameObject> panel;

 private:
  // Runs when the province's description opens, since this component sits on that description.
  void OnEnable() override { SetActive(panel, false); }
  void OnDisable() override {
    // Also as the scene ends, when the menus may be gone.
    if (menu && FindController<IMenuController>() != nullptr && menu->IsOpen()) SetActive(panel, true);
  }
};

// The callback copies the panel reference when the description is built, so the menu's panel has
// to be built first. Both callers keep that order.
Node InfoInPlaceOf(MenuBase& menu, Ref<GameObject>& panel, Ref<ProvinceInfo_Script>& info) {
  return ProvinceInfoPanel().Into(info).With<InPlaceOfPanel>([&menu, &panel](InPlaceOfPanel& place) {
    place.menu = menu;
    place.panel = panel;
  });
}

void BuildAttackPanel(Attack_Menu& menu, Node body) {
  Panel("", body)
      .Into(menu.nameOfAttackTarget)
      .OnClose(menu, &Attack_Menu::DisableMenu)
      .KeepsUp(menu, &Attack_Menu::UpdateObject)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  // Built after the panel, because InfoInPlaceOf reads menu.panel, which the statement above
  // fills.
  InfoInPlaceOf(menu, menu.panel, menu.MoreInfoMenu).Build(menu);
}

// Lies over the confirming button until the tutorial's player has picked enough troops.
Node TutorialMask(Attack_Menu& menu) {
  // Fill stretches the mask over its container and BlocksTaps stops taps there, so it must share a
  // Column with nothing but the button it covers, as it does in InstallAssault.
  return Stack(Label("Send at least 30 troops"))
      .Name("Tutorial Mask")
      .Background(Palette::kSoil, 24)
      .BlocksTaps()
      .Fill()
      .Into(menu.TutorialMask)
      .Hidden();
}

// The attack and siege menus are both plain Attack_Menu objects and differ only in what is passed
// here; an empty node leaves its place unused. The confirming button arrives without a tap handler
// and gets it here, so both end in affirmativeAction.
Attack_Menu& InstallAssault(GameObject& scene, const std::string& name, const Node& note, const Node& alternative,
                            Node confirm) {
  auto& menu = scene.AddChild(name).AddComponent<Attack_Menu>();
  BuildAttackPanel(
      menu, Column(LeaderAndTaunt(menu), note, TroopSliders(menu),
                   Strength(menu.totalAttack, menu.totalHP, Stat("Happiness", "icons/happiness_1", menu.happyLoss)),
                   EvenRow(InfoButton(menu), alternative),
                   Column(confirm.OnTap(menu, &Attack_Menu::affirmativeAction), TutorialMask(menu))));
  return menu;
}

// Leaves attackMenu unset, since that menu does not exist yet; InstallWarMenus must set it before
// this window is first opened. The button and the refusal are both built, and SeizeMenuManager
// shows one of them.
Seize_Menu& InstallSeizeMenu(GameObject& scene) {
  auto& menu = AddObjectWith<Seize_Menu>(scene);
  Panel("Seize Supplies", Heading().Into(menu.targetName), Picture("notifications/Supplies"),
        Label("Skip the battle and raid the pantry. Now and then some of the capital's troops do not come back."),
        Inset(Cost("icons/clock").Into(menu.seizeTimeText), Cost("icons/potato").Into(menu.potatoGainText),
              Cost("icons/salt").Into(menu.saltinessGainText)),
        PrimaryButton("Seize!", "icons/seize").Into(menu.submitButton).OnTap(menu, &Seize_Menu::ActivateSeize),
        Label("<color=red>We can seize from one province at a time, once each, and only from one of the six factions "
              "while nobody is fighting there.</color>")
            .Into(menu.refusalText))
      .OnClose(menu, &Seize_Menu::DisableMenu)
      .KeepsUp(menu, &Seize_Menu::UpdateObject)
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  return menu;
}

// The current figures describe the army already at the siege, while the inherited totalAttack and
// totalHP describe the troops about to be sent. The leader's portrait, the taunt, the happiness
// and the tutorial mask are not part of this layout, so this menu's fields for them are not filled
// here.
Node SiegeDetails(Reinforcement_Menu& menu) {
  return Column(Card(Heading("Our Siege Army"),
                     TroopCountRow(menu.currentInfantry, menu.currentRanged, menu.currentArtillery),
                     Strength(menu.currentAttack, menu.currentHP))
                    .Gap(8),
                Card(Heading("Their Garrison, Roughly"), Strength(menu.enemyAttack, menu.enemyHP)).Gap(8),
                TroopSliders(menu),
                Row(Label("We send:"), StatPill("icons/sword").Into(menu.totalAttack).Grow(),
                    StatPill("icons/heart").Into(menu.totalHP).Grow()),
                EvenRow(InfoButton(menu),
                        SecondaryButton("Barrage", "icons/artillery").OnTap(menu, &Reinforcement_Menu::ShowArtillery)),
                PrimaryButton("Reinforce!", "icons/reinforce").OnTap(menu, &Attack_Menu::affirmativeAction))
      .Gap(14)
      .Into(menu.detailsSection);
}

// Starts hidden beside the visible details section; ShowArtillery and ShowDetails switch between
// the two. The texts take their numbers from the constants of ReinforcementMenuManagement, so they
// follow a change there. The placeholders go by position: {0} is the 30 seconds and {1} the 75
// artillery, whichever comes first in the sentence.
Node ArtilleryBarrage(Reinforcement_Menu& menu) {
  using Rules = ReinforcementMenuManagement;
  return Column(Title("Artillery Barrage"), Icon("props/cannon", 300).AlignSelf(Alignment::Center),
                Label(Format(
                    "Load the gunners in after the shot. <color=green>The next wave comes {0} seconds sooner,</color> "
                    "<color=red>-{1} Artillery</color>",
                    Rules::kBarrageSeconds, Rules::kBarrageArtillery)),
                Caption(Format("Needs {1} artillery at the siege, and over {0} seconds to go.", Rules::kBarrageSeconds,
                               Rules::kBarrageArtillery)),
                DangerButton("Open Fire!", "icons/artillery")
                    .Into(menu.artilleryBarrageButton)
                    .OnTap(menu, &Reinforcement_Menu::ActivateArtilleryBarrage),
                SecondaryButton("Back", "icons/back").OnTap(menu, &Reinforcement_Menu::ShowDetails))
      .Into(menu.artillerySection)
      .Hidden();
}

// Unlike the other menus here, the regular refresh calls no method of the menu but emits its
// updateEvent, so the figures depend on whoever listens to that event.
Defend_Menu& InstallDefendMenu(GameObject& scene) {
  auto& menu = AddObjectWith<Defend_Menu>(scene);
  Panel(
      "Raiders!",
      Row(Icon("icons/raid", 160),
          Label("If we do not meet them in time, the province is theirs. The capital's whole army will march.").Grow()),
      Card(Heading("The Raiders"),
           EvenRow(Stat("Time Left", "icons/clock", menu.RaidTimeLeft),
                   Stat("Health (HP)", "icons/heart", menu.EnemyHP)),
           Caption("Another raid is on its way.").Tint(Palette::kLoss).Into(menu.anotherRaid).Hidden()),
      Card(Heading("Our Army"), TroopCountRow(menu.InfantryCount, menu.RangedCount, menu.ArtilleryCount),
           Strength(menu.TotalAP, menu.TotalHP)),
      SecondaryButton("Info", "icons/info").OnTap(menu, &Defend_Menu::ViewInfoDetails),
      PrimaryButton("Defend!", "icons/shield").OnTap(menu, &Defend_Menu::StartDefending))
      .OnClose(menu, &Defend_Menu::DisableMenu)
      .KeepsUp([held = Ref(menu)] { held->updateEvent.Emit(); })
      .Into(menu.panel)
      .Hidden()
      .Build(menu);
  InfoInPlaceOf(menu, menu.panel, menu.MoreInfoMenu).Build(menu);
  return menu;
}

}  // namespace

// The picture names follow the enumerators in lower case, so renaming a troop type also changes
// the icon that is looked up.
std::string TroopIcon(TroopType type) { return "icons/" + ToLower(EnumName(type)); }

// The seize menu comes first because the attack menu's Seize button needs it as its target. The
// returned attack menu is then stored in the seize menu, which hides and restores its panel, and
// this closes the circle.
void InstallWarMenus(GameObject& scene) {
  RingMenus& ring = RingMenus::OfScene();
  Seize_Menu& seize = InstallSeizeMenu(scene);
  seize.attackMenu = InstallAssault(scene, "Attack Menu", {},
                                    SecondaryButton("Seize", "icons/seize").OnTap(seize, &Seize_Menu::EnableMenu),
                                    PrimaryButton("Attack!", "icons/attack"));
  ring.attackMenu = seize.attackMenu;
  ring.siegeMenu =
      InstallAssault(scene, "Siege Menu",
                     Caption("A city falls after three to seven waves, a minute apart. Each wave costs happiness."), {},
                     PrimaryButton("Lay Siege!", "icons/siege"));
  auto& reinforce = AddObjectWith<Reinforcement_Menu>(scene);
  // Both sections go into one Column of the same panel, where the hidden one waits for its turn.
  BuildAttackPanel(reinforce, Column(SiegeDetails(reinforce), ArtilleryBarrage(reinforce)));
  ring.reinforceMenu = reinforce;
  ring.defendMenu = InstallDefendMenu(scene);
}

}  // namespace Kolvane
