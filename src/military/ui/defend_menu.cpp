/*
 * Runs the menu in which the player weighs a raid on a province and marches out against it.
 * EnableMenuWithRaidSetup gives the raid to the manager before it opens the menu, because
 * MenuEnable refuses to open without one. The enemy's health and the time left come from the raid,
 * the defenders from the capital's army.
 */
#include "military/api/defend_menu.h"
#include <algorithm>

#include "core/api/audio_helper.h"
#include "core/api/extension_methods.h"
#include "core/api/menu_cover.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/raids.h"
#include "military/military_value_store.h"
#include "military/ui/attack_menu.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

class DefendMenuScript final : public IMenuManageDefendMenu {
 public:
  explicit DefendMenuScript(Defend_Menu& menu) : defendMenu_(menu) {
    // The army and the clock are refreshed at each event, while the enemy's health is written only
    // when a raid is handed over. Both helpers return at once without a raid, so the event may
    // fire before the first one is set.
    menu.updateEvent.Connect(*this, [this] {
      ShowArmy();
      ShowTimeLeft();
    });
  }

  void UpdateObject(Ref<RaidContainer> raid) override {
    if (!raid) return Refuse();
    localRaid_ = raid;
    // The raiders' health is shown exactly as their battle begins with it; the health bars cut it to whole points.
    defendMenu_.EnemyHP->SetText(ToText(raid->BattleInfo()->attackerValues.HP));
    ShowArmy();
    ShowTimeLeft();
  }

  void MenuEnable() override {
    if (!localRaid_) return Refuse();
    cover_.Open(defendMenu_.panel);
    Log::Info("menu is turning on plz");
  }

  void MenuDisable() override { cover_.Close(); }

  void StartDefending() override {
    if (!localRaid_) return Refuse();
    // Closing the menu does not clear localRaid_, so the raid is still at hand for the next line.
    defendMenu_.DisableMenu();
    localRaid_->ConfrontRaid();
  }

  void ViewInfoDetails() override {
    if (!localRaid_) return Refuse();
    ShowProvinceInfo(*defendMenu_.MoreInfoMenu, *localRaid_->raidTarget);
  }

 private:
  void Refuse() {
    defendMenu_.DisableMenu();
    Sounds().PlayDenySound();
  }

  // The whole army of the capital marches, as many as it has when the player confirms.
  void ShowArmy() {
    if (!localRaid_) return;
    const ArmyClass& garrison = *CapitalProvince().army();
    defendMenu_.InfantryCount->SetText(ToText(garrison.Infantry()));
    defendMenu_.RangedCount->SetText(ToText(garrison.Ranged()));
    defendMenu_.ArtilleryCount->SetText(ToText(garrison.Artillery()));
    // Strength is reckoned for the raided province, where the battle will be, and not for the
    // capital the troops come from.
    const ArmyStrength strength = StrengthOn(*localRaid_->raidTarget, garrison, Factions::Russet, BattleSide::Defender);
    defendMenu_.TotalAP->SetText(ToText(ToInt(strength.attack)));
    defendMenu_.TotalHP->SetText(ToText(ToInt(strength.health)));
  }

  void ShowTimeLeft() {
    if (!localRaid_) return;
    defendMenu_.RaidTimeLeft->SetText(localRaid_->TimeLeft()->TimeText());
    // One raid is the one on show, so the notice needs a count of at least 2.
    defendMenu_.anotherRaid->SetActive(RaidsOn(*localRaid_->raidTarget) > 1);
  }

  // Counts entries of the list, not distinct places, so a province listed twice gives 2.
  static int RaidsOn(const Hex_Info& province) {
    const std::vector<Hex_Coordinate> raided = GetSystem<IRaidHandler>().currentRaidPositionList();
    return static_cast<int>(std::ranges::count_if(
        raided, [&province](const Hex_Coordinate& place) { return Extension_Methods::SimilarTo(place, province); }));
  }

  Defend_Menu& defendMenu_;
  Ref<RaidContainer> localRaid_;
  PanelCover cover_;
};

}  // namespace

void Defend_Menu::EnableMenuWithRaidSetup(Ref<RaidContainer> raid) {
  // Without a raid nothing happens at all: no menu and no deny sound.
  if (!raid) return;
  Manager().UpdateObject(raid);
  EnableMenu();
}

Shared<IMenuManageDefendMenu> Defend_Menu::CreateManager() { return MakeShared<DefendMenuScript>(*this); }

}  // namespace Kolvane
