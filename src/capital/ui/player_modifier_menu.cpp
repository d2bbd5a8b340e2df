#include "capital/ui/player_modifier_menu.h"

#include "core/api/modifier.h"
#include "factions/api/faction_data.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class MenuManager_PlayerModifiers final : public IMenuManagePlayerModifierInfo {
 public:
  explicit MenuManager_PlayerModifiers(Player_Modifier_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.modifierSection->SetActive(true);
    menu_.modifierRect->Clear();
    const auto& modifiers = FactionOf(Factions::Russet).modifierStorage;
    for (const Shared<Modifier_Class>& modifier : modifiers) {
      ModifierRow(modifier->Picture(), modifier->name, modifier->FactionModifierDescription())
          .Build(menu_.modifierRect);
    }
    if (modifiers.empty())
      Inset(Label("Nothing is helping or hindering the Russets just now.")).Build(menu_.modifierRect);
  }

  void MenuDisable() override { menu_.modifierSection->SetActive(false); }

 private:
  Player_Modifier_Menu& menu_;
};

}  // namespace

Shared<IMenuManagePlayerModifierInfo> Player_Modifier_Menu::CreateManager() {
  return MakeShared<MenuManager_PlayerModifiers>(*this);
}

Node PlayerModifierTab(Player_Modifier_Menu& menu) {
  return Scroll().Name("Modifier Tab").Into(menu.modifierSection).Into(menu.modifierRect).Hidden();
}

}  // namespace Kolvane
