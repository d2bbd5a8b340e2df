/*
 * Lets the player raid the targeted province for supplies instead of fighting for it. Opening the
 * window fixes the target and hides the attack panel; each refresh rewrites the gains and offers
 * either the button or the refusal, depending on whether the province can be seized at that
 * moment. A confirmed seizure is handed to ISeizeSuppliesSystem, and then this window closes first
 * and the attack menu after it.
 */
#include "military/ui/seize_menu.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/tutorial_helper.h"
#include "map/api/hex_info.h"
#include "map/api/tapping.h"
#include "military/api/military_data.h"
#include "military/api/seize_supplies.h"
#include "military/ui/attack_menu.h"
#include "platform/base/format.h"
#include "platform/ui/text.h"

namespace Kolvane {
namespace {

class SeizeMenuManager final : public IMenuManageSeizeSupplies {
 public:
  explicit SeizeMenuManager(Seize_Menu& menu) : seizeMenu_(menu) {}

  // It takes the attack menu's place, which comes back when it closes unless the seizure has begun.
  void MenuEnable() override {
    // Read once per opening, so that the refreshes and the seizure itself all speak of the same
    // province.
    target_ = GetSystem<ITapSystem>().Target();
    seizeMenu_.attackMenu->panel->SetActive(false);
    seizeMenu_.panel->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override {
    seizeMenu_.panel->SetActive(false);
    // Only the attack menu's panel was hidden, so the menu itself still counts as open unless
    // something closed it meanwhile; in that case its panel must stay hidden.
    if (seizeMenu_.attackMenu->IsOpen()) seizeMenu_.attackMenu->panel->SetActive(true);
  }

  void UpdateObject() override {
    seizeMenu_.targetName->SetText(target_->provinceName());
    seizeMenu_.seizeTimeText->SetText("1:00 Seize Time");
    seizeMenu_.potatoGainText->SetText(Format("+{0} Potatoes", GetData<MilitaryData>().looting));
    seizeMenu_.saltinessGainText->SetText(
        Format("+{0} Saltiness", Extension_Methods::SaltinessGainFromRussetAggression()));
    // Exactly one of the two shows, since both follow the same test.
    seizeMenu_.submitButton->SetActive(CanSeize());
    seizeMenu_.refusalText->SetActive(!CanSeize());
  }

  void ActivateSeize() override {
    // The game goes on behind the menu, so someone else may have attacked meanwhile.
    if (!CanSeize()) {
      Sounds().PlayDenySound();
      return UpdateObject();
    }
    GetSystem<ISeizeSuppliesSystem>().StartSeizeSupplies(*target_);
    seizeMenu_.DisableMenu();
    seizeMenu_.attackMenu->Close();
  }

 private:
  bool CanSeize() const { return GetSystem<ISeizeSuppliesSystem>().CanSeize(*target_); }

  Seize_Menu& seizeMenu_;
  Ref<Hex_Info> target_;
};

}  // namespace

void Seize_Menu::EnableMenu() {
  if (!TutorialOn()) Menu::EnableMenu();
}

Shared<IMenuManageSeizeSupplies> Seize_Menu::CreateManager() { return MakeShared<SeizeMenuManager>(*this); }

}  // namespace Kolvane
