/*
 * Lists the modifiers that the player's faction carries, one row each. The layout is an empty
 * scroll; MenuEnable shows it and builds the rows from the faction's storage, so the list is as
 * fresh as the last time the tab was enabled.
 */
#include "capital/ui/player_modifier_menu.h"

#include "core/api/modifier.h"
#include "factions/api/faction_data.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class MenuManager_PlayerModifiers final : public IMenuManagePlayerModifierInfo {
 public:
  explicit MenuManager_PlayerModifiers(Player_Modifier_Menu& menu) : modMenu_(menu) {}

  void MenuEnable() override {
    modMenu_.modifierSection->SetActive(true);
    // Rows from the last time are still there, since MenuDisable only hides the section. Without
    // this, each visit would add the whole list again.
    modMenu_.modifierRect->Clear();
    const auto& modifiers = FactionOf(Factions::Russet).modifierStorage;
    for (const Shared<Modifier_Class>& modifier : modifiers) {
      ModifierRow(modifier->Picture(), modifier->name, modifier->FactionModifierDescription())
          .Build(modMenu_.modifierRect);
    }
    // Research, skills and policies change the Russets' strengths without a modifier, so an empty list is no
    // promise that nothing helps them.
    if (modifiers.empty()) {
      Inset(Label("The Russets carry no modifiers just now. The Realm tab shows their strengths from every source."))
          .Build(modMenu_.modifierRect);
    }
  }

  void MenuDisable() override { modMenu_.modifierSection->SetActive(false); }

 private:
  Player_Modifier_Menu& modMenu_;
};

}  // namespace

Shared<IMenuManagePlayerModifierInfo> Player_Modifier_Menu::CreateManager() {
  return MakeShared<MenuManager_PlayerModifiers>(*this);
}

// One scroll serves as both Refs: the object that is shown or hidden and the parent of the rows.
// It starts hidden because the page opens on the Realm tab.
Node PlayerModifierTab(Player_Modifier_Menu& menu) {
  return Scroll().Name("Modifier Tab").Into(menu.modifierSection).Into(menu.modifierRect).Hidden();
}

}  // namespace Kolvane
