/*
 * Keeps the open menus in a list, oldest first, and closes them from the newest down. Menus report
 * their own opening and closing, and the container passes a press of the back key on to
 * CloseCurrentMenu when no card stands in front. Most access goes through OpenMenuManagers, which
 * first drops references to menus that no longer exist.
 */
#include "core/menu_stack.h"

#include "core/api/back_key.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/input/input.h"

namespace Kolvane {
namespace {

std::string TextOf(const IMenuManager& manager) { return TypeName(typeid(manager)); }

}  // namespace

std::vector<Ref<IMenuManager>>& MenuCloserFunctionality::OpenMenuManagers() const {
  std::erase_if(stack_, [](const Ref<IMenuManager>& manager) { return !manager; });
  return stack_;
}

int MenuCloserFunctionality::OpenMenuCount() const { return Count(OpenMenuManagers()); }

bool MenuCloserFunctionality::IsOpen(const IMenuManager& Menu) const {
  // Reads the list unpruned: a dead reference cannot match, as the address of Menu is never null.
  return std::ranges::any_of(stack_, [&](const Ref<IMenuManager>& manager) { return manager.Get() == &Menu; });
}

void MenuCloserFunctionality::IndicateOpenMenu(IMenuManager& Menu) {
  // Keeps a menu to one entry, so that a single removal takes it off the list.
  if (IsOpen(Menu)) return Log::Warning("The {0} is already present within the MenuManager.", TextOf(Menu));
  OpenMenuManagers().push_back(Menu);
  Log::Info("The {0} has been added to the open menus within the MenuCloserFunctionality.", TextOf(Menu));
}

void MenuCloserFunctionality::IndicateCloseMenu(IMenuManager& Menu) {
  if (RemoveFirst(OpenMenuManagers(), Ref(Menu))) {
    Log::Info("The {0} has been removed from the open menus within the MenuCloserFunctionality.", TextOf(Menu));
  } else {
    Log::Info("The {0} is not present within the MenuManager, therefore it cannot be removed.", TextOf(Menu));
  }
}

void MenuCloserFunctionality::CloseCurrentMenu() {
  if (OpenMenuManagers().empty()) return Log::Info("Cannot remove the current menu because there are no open menus.");
  // A copy, not a reference into the list, so that it holds even if MenuDisable changes stack_,
  // for example through IndicateCloseMenu.
  const Ref<IMenuManager> top = stack_.back();
  top->MenuDisable();
  // Removed by value: if the menu has already taken itself off, pop_back would drop the one
  // beneath it.
  RemoveFirst(stack_, top);
}

void MenuCloserFunctionality::CloseAllOpenMenus() {
  // The count is taken once, so the loop ends even if closing a menu opens another.
  for (int left = OpenMenuCount(); left > 0; --left) CloseCurrentMenu();
}

// A card in front of the menus answers the key itself, or the top menu would close behind it, unseen.
void MenuControllerContainer::OnFrame() {
  if (!Input::Pressed(Key::Back)) return;
  if (BackKeyCard* card = BackKeyCard::InFront()) return card->AnswerBackKey();
  ReturnService().CloseCurrentMenu();
}

}  // namespace Kolvane
