/*
 * Shows the Blighted faction's modifiers as a list of rows in a panel. AddTo() builds the panel
 * hidden and stores its parts in the menu object, and the manager then works on those parts. The
 * rows are rebuilt from the faction's stored modifiers on each opening and each update.
 */
#include "special_events/ui/blighted_menu.h"

#include "core/api/modifier_descriptions.h"
#include "core/api/service_container.h"
#include "factions/api/faction_data.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class BlightFactionMenuManager final : public IMenuManageBlightFaction {
 public:
  // Keeps a reference to the menu, which must outlive the manager.
  explicit BlightFactionMenuManager(BlightedFaction_Menu& menu) : menu_(menu) {}

  void MenuEnable() override {
    menu_.blightMenuPanel->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { menu_.blightMenuPanel->SetActive(false); }

  void UpdateObject() override {
    // Without clearing first, each update would add the whole list again below the old rows.
    menu_.modifiersRect->Clear();
    for (const Shared<Modifier_Class>& modifier : FactionOf(Factions::Blighted).modifierStorage) {
      ModifierRow(ModifierIcon(modifier->image), modifier->name, modifier->FactionModifierDescription())
          .Build(menu_.modifiersRect);
    }
  }

 private:
  BlightedFaction_Menu& menu_;
};

}  // namespace

BlightedFaction_Menu& BlightedFaction_Menu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<BlightedFaction_Menu>(scene);
  Panel("The Blighted", Picture("notifications/BlightKing"),
        Label("The sick have crowned a king, and he is at war with everyone. This is what we know of his strength."),
        Column().Gap(12).Into(menu.modifiersRect))
      .OnClose(menu, &MenuBase::DisableMenu)
      .Into(menu.blightMenuPanel)
      .Hidden()
      .Build(menu);
  return menu;
}

Shared<IMenuManageBlightFaction> BlightedFaction_Menu::CreateManager() {
  return MakeShared<BlightFactionMenuManager>(*this);
}

}  // namespace Kolvane
