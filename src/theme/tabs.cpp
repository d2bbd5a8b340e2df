/*
 * Pairs a row of buttons with a stack of pages by position. Tabs adds a button and a page for each
 * tab, WireTabs collects both in that order, and TabGroup::Select shows the chosen page.
 */
#include "theme/tabs.h"

#include "platform/ui/button.h"
#include "theme/containers.h"
#include "theme/controls.h"
#include "theme/palette.h"

namespace Kolvane {
namespace {

void WireTabs(Widget& tabs) {
  TabGroup& group = tabs.object().AddComponent<TabGroup>();
  for (const Ref<GameObject>& page : tabs.object().Child(1).Children())
    group.pages.push_back(page->GetComponent<Widget>());
  for (const Ref<Button>& button : tabs.object().Child(0).GetComponentsInChildren<Button>()) {
    // The size is read before the push, so the first button gets index 0.
    button->onClick.Connect(group, [&group, index = static_cast<int>(group.buttons.size())] { group.Select(index); });
    group.buttons.push_back(button);
  }
  // At least one tab is needed, since Select throws when there are no pages.
  group.Select(0);
}

}  // namespace

void TabGroup::Select(int index) {
  // An index out of range throws here, before any state changes.
  const Ref<Widget> page = pages.at(index);
  selected_ = index;
  for (size_t i = 0; i < pages.size(); ++i) {
    buttons.at(i)->SetColor(pages[i] == page ? Palette::kTabOn : Palette::kTabOff);
    if (pages[i] != page) pages[i]->SetVisible(false);
  }
  page->SetVisible(true);
  onSelected.Emit(index);
}

Node Tabs(const std::vector<Tab>& tabs) {
  Node buttons = EvenRow().Gap(12);
  Node pages = Stack().Name("Pages").Grow();
  for (const Tab& tab : tabs) {
    buttons.Add(TabButton(tab.label));
    pages.Add(tab.page);
  }
  return Column(buttons, pages).Name("Tabs").Gap(24).Grow().Then(WireTabs);
}

}  // namespace Kolvane
