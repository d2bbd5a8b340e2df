/*
 * Runs the page on which advanced weapons are ordered and the panel on which one is chosen for a
 * strike. A refresh reads the stock, the queue and the free development from the game's data, adds
 * rows for new orders and lets finished rows remove themselves. Orders and withdrawals go through
 * IManageNuclearWeaponry and are followed by another refresh. A strike takes three steps: open the
 * panel, choose a weapon in stock, then leave the menu for the map with IManageMissiles in target
 * mode.
 */
#include "military/ui/weaponry_menu.h"
#include <algorithm>
#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/world_data.h"
#include "map/api/map_views.h"
#include "military/api/military_data.h"
#include "military/api/missiles.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using enum WeaponryTypes;

constexpr Color kHighlight{1, 1, 1, 0.078f};

// The names also become part of the object names of the cards and buttons. The text after the
// switch is reached only by a value that has no case, such as a newly added weapon.
std::string NameOf(WeaponryTypes type) {
  switch (type) {
    case PotomicBomb:
      return "Potomic Bomb";
    case AntimatterMissile:
      return "Antimatter Missile";
    case BlightBioweapon:
      return "Blight Bioweapon";
  }
  return "MISSING WEAPON TYPE. EDIT IN AdvancedArmsUIComponent";
}

// The picture files are named after the enumerators, so the two have to be renamed together.
std::string PictureOf(WeaponryTypes type) { return "missiles/" + EnumName(type); }

void AddQueueRow(NuclearWeaponry_Menu& menu, Shared<AdvancedWeaponryQueueData> order) {
  Ref<Text> time;
  Ref<Button> withdraw;
  // The callback refers to local variables, which works because it runs within Build below, before
  // this function returns and after the label and the button have been filled in.
  const auto wire = [&](AdvancedArmsUIComponent& row) {
    row.TimeLeftText = time;
    row.QueueReference = order;
    row.menu = menu;
    withdraw->onClick.Connect(row, [&row] { row.RemoveFromQueue(); });
  };
  ListRow(Icon(PictureOf(order->WeaponType), 80), Label().Left().Grow().Into(time),
          IconButton("icons/trash").Name("Withdraw").Into(withdraw))
      .Padding(20, 8)
      .With<AdvancedArmsUIComponent>(wire)
      .Build(menu.ArmsConstructionQueue);
}

class MenuManager_Weaponry final : public IMenuManageNuclearWeaponry {
 public:
  explicit MenuManager_Weaponry(NuclearWeaponry_Menu& menu) : WeaponMenu_(menu) {}

  void MenuEnable() override {
    GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(true);
    UpdateObject();
    WeaponMenu_.NuclearWeaponrySection->SetActive(true);
    SelectMissileForAirStrike(PotomicBomb);
  }

  void MenuDisable() override {
    WeaponMenu_.NuclearWeaponrySection->SetActive(false);
    // The strike panel is not part of the section hidden above, so it has to be closed separately.
    WeaponMenu_.strikePanel->SetActive(false);
  }

  void UpdateObject() override {
    MilitaryData& military = GetData<MilitaryData>();
    WeaponMenu_.AvailableDevelopment->SetText(DevelopmentText(GetData<BuildingData>().FreeDevelopmentLeft()));
    UpdateQueue(military.WeaponryInQueue);
    // These two lines must precede the loop, since UpdateCard asks whether the order cards are
    // active. The bomb's card is not switched here and so stays as it is.
    WeaponMenu_.MissileCards.at(AntimatterMissile)->SetActive(military.antimatterMissiles);
    WeaponMenu_.MissileCards.at(BlightBioweapon)->SetActive(GetData<WorldData>().blightFired);
    // Summed over all the types, because one weapon of whatever kind is enough to open the strike
    // panel.
    int stock = 0;
    for (WeaponryTypes type : EnumValues<WeaponryTypes>()) {
      UpdateCard(type, military.Stock(type));
      stock += military.Stock(type);
    }
    WeaponMenu_.FireMissileButton->SetDisabledReason(stock > 0 ? "" : "No weapons in stock");
  }

  void AddBombButton(WeaponryTypes BombType) override {
    IManageNuclearWeaponry& production = GetSystem<IManageNuclearWeaponry>();
    // A cost equal to the free development is accepted: 20 passes against 20, and fails against
    // 19.
    if (production.WeaponDevelopCosts().at(BombType) <= static_cast<float>(GetData<BuildingData>().FreeDevelopment())) {
      production.AddToProduction(BombType);
    } else {
      Sounds().PlayDenySound();
    }
    UpdateObject();
  }

  // One highlight at most stays lit. Choosing a weapon that is out of stock clears them all and
  // hides the button that picks a target, so the earlier choice, which LocalSelectedType_ still
  // holds, cannot be launched from the panel.
  void SelectMissileForAirStrike(WeaponryTypes BombType) override {
    const bool inStock = GetData<MilitaryData>().Stock(BombType) > 0;
    for (const auto& [type, highlight] : WeaponMenu_.ChosenMissileForStrikeImage) {
      const bool lit = inStock && type == BombType;
      highlight->SetColor(lit ? kHighlight : kClear);
      // Visibility is switched as well as colour because the highlight also carries a gold border.
      highlight->SetVisible(lit);
    }
    if (inStock) {
      LocalSelectedType_ = BombType;
    } else {
      Sounds().PlayDenySound();
    }
    WeaponMenu_.SecondaryFireMissileButton->SetActive(inStock);
  }

  // The overlay and the menu go first, which leaves the map free for choosing the target.
  void StartAirStrike() override {
    GetSystem<IMapGraphicSystem>().ToggleMenuOverlay(false);
    WeaponMenu_.MilitaryMenu->object().SetActive(false);
    GetSystem<IManageMissiles>().SetMissileTargetMode(true, LocalSelectedType_);
  }

 private:
  // Every order has a row, also one that came from a save.
  void UpdateQueue(const std::vector<Shared<AdvancedWeaponryQueueData>>& orders) {
    // Searches anew on each call, because the loop below adds rows while it runs.
    const auto rows = [this] {
      return WeaponMenu_.ArmsConstructionQueue->GetComponentsInChildren<AdvancedArmsUIComponent>();
    };
    for (const Shared<AdvancedWeaponryQueueData>& order : orders) {
      const auto shown = rows();
      // Orders are compared by identity and not by weapon, so two bombs in production get a row
      // each, and a refresh does not add a second row for the same order.
      if (std::none_of(shown.begin(), shown.end(), [&](const auto& row) { return row->QueueReference == order; })) {
        AddQueueRow(WeaponMenu_, order);
      }
    }
    // Runs after the new rows are in, so that they get their text at once. The loop goes over a
    // list collected beforehand, which lets a finished row destroy itself on the way.
    for (const Ref<AdvancedArmsUIComponent>& row : rows()) row->UpdateTime();
    WeaponMenu_.emptyQueueText->SetActive(orders.empty());
  }

  void UpdateCard(WeaponryTypes type, int stock) {
    const IManageNuclearWeaponry& production = GetSystem<IManageNuclearWeaponry>();
    WeaponMenu_.AmountOfWeaponryOwned.at(type)->SetText(Format("x{0}", stock));
    WeaponMenu_.strikeStockTexts.at(type)->SetText(Format("{0} in stock", stock));
    WeaponMenu_.priceTexts.at(type)->SetText(
        Format("<color=red>-{0} Development Cap</color>, takes {1}", production.WeaponDevelopCosts().at(type),
               Extension_Methods::timeDescription(production.WeaponDevelopTime().at(type))));
    // A weapon in stock can be chosen even if it cannot be ordered: one antimatter missile shows
    // its strike card although its order card is hidden. With none in stock, the strike card
    // follows the order card.
    WeaponMenu_.strikeCards.at(type)->SetActive(stock > 0 || WeaponMenu_.MissileCards.at(type)->activeSelf());
  }

  NuclearWeaponry_Menu& WeaponMenu_;
  WeaponryTypes LocalSelectedType_ = PotomicBomb;
};

// Fills the entries for this type in three of the menu's maps, which the refresh reads with at()
// and so requires. WeaponryPage calls this once per weapon by hand, so a new type needs a card
// there too, while StrikePanel loops over the enumeration by itself.
Node WeaponCard(NuclearWeaponry_Menu& menu, WeaponryTypes type, std::string effect) {
  return ListRow(Column(Icon(PictureOf(type), 140), Heading().Into(menu.AmountOfWeaponryOwned[type])).Gap(0),
                 Column(Heading(NameOf(type)).Left(), Caption(std::move(effect)).Left(),
                        Label().FontSize(30).Left().Into(menu.priceTexts[type]))
                     .Gap(6)
                     .Grow(),
                 GoldButton("Order").Name("Order " + NameOf(type)).OnTap(menu, &NuclearWeaponry_Menu::AddToQueue, type))
      .Into(menu.MissileCards[type]);
}

}  // namespace

Shared<IMenuManageNuclearWeaponry> NuclearWeaponry_Menu::CreateManager() {
  return MakeShared<MenuManager_Weaponry>(*this);
}

std::string AdvancedArmsUIComponent::ArmName() const { return NameOf(QueueReference->WeaponType); }

void AdvancedArmsUIComponent::UpdateTime() {
  // A finished order takes its row away instead of showing a time of zero. Nothing may touch the
  // row's fields after that, hence the return.
  if (QueueReference->ConstructionTimeLeft <= 0) return object().Destroy();
  TimeLeftText->SetText(ArmName() + " - " + Extension_Methods::timeDescription(QueueReference->ConstructionTimeLeft));
}

// The order leaves production first, so that the refresh already sees the shorter queue and does
// not give it a new row. The row goes last because the steps before it use its fields.
void AdvancedArmsUIComponent::RemoveFromQueue() {
  GetSystem<IManageNuclearWeaponry>().RemoveFromProduction(QueueReference);
  menu->Manager().UpdateObject();
  object().Destroy();
}

// The production list is built empty and gets its rows from AddQueueRow. The launch button fires
// nothing itself; it only opens the panel that StrikePanel builds, so both must be built for the
// same menu.
Node WeaponryPage(NuclearWeaponry_Menu& menu) {
  return Column(StatRow("icons/development", "Free Development").Into(menu.AvailableDevelopment),
                Scroll(WeaponCard(menu, PotomicBomb,
                                  "Turns a province and its neighbours into irradiated wasteland: no buildings, a "
                                  "tenth of the troops, -20 Farm Gain and -20% Health for whoever fights there."),
                       WeaponCard(menu, AntimatterMissile,
                                  "Erases the buildings and nine tenths of the troops of a province and its "
                                  "neighbours, and adds 2:00 to building there."),
                       WeaponCard(menu, BlightBioweapon, "Gives a province and its neighbours the blight."),
                       Inset(Heading("In Production"), Caption("The workshops are idle.").Into(menu.emptyQueueText),
                             Column().Gap(10).Into(menu.ArmsConstructionQueue)))
                    .Grow(),
                DangerButton("Launch a Strike", "icons/target").Into(menu.FireMissileButton).OnTap([&menu] {
                  menu.strikePanel->SetActive(true);
                }))
      .Into(menu.NuclearWeaponrySection)
      .Hidden();
}

Node StrikePanel(NuclearWeaponry_Menu& menu) {
  std::vector<Node> cards;
  for (WeaponryTypes type : EnumValues<WeaponryTypes>()) {
    // Placed last in the card and stretched over it, so that it lies above the picture and the
    // texts.
    const Node highlight =
        Box(kClear, 24).Border(Palette::kGold, 8).Fill().Into(menu.ChosenMissileForStrikeImage[type]);
    cards.push_back(Well(Icon(PictureOf(type), 200).AlignSelf(Alignment::Center), Label(NameOf(type)).MinHeight(96),
                         Caption().Into(menu.strikeStockTexts[type]), highlight)
                        .Name("Choose " + NameOf(type))
                        .Into(menu.strikeCards[type])
                        .OnTap(menu, &NuclearWeaponry_Menu::ChooseMissileToStrike, type));
  }
  // Closing this panel hides only the panel and leaves the weaponry page open behind it.
  return Panel("Choose a Weapon", EvenRow(cards),
               Label("The blast also reaches the neighbouring provinces, ours included."),
               DangerButton("Pick a Target", "icons/target")
                   .Into(menu.SecondaryFireMissileButton)
                   .OnTap(menu, &NuclearWeaponry_Menu::ActivateAirStrikeMode))
      .OnClose([&menu] { menu.strikePanel->SetActive(false); })
      .Into(menu.strikePanel)
      .Hidden();
}

}  // namespace Kolvane
