/*
 * Turns nested items into rows, depth first, and rebuilds them all whenever a branch folds or
 * unfolds.
 */
#include "platform/ui/tree_view.h"

#include "platform/ui/button.h"

namespace Kolvane {

void TreeView::SetItems(std::vector<TreeItem> items) {
  items_ = std::move(items);
  Rebuild();
}

void TreeView::Rebuild() {
  Clear();
  AddRows(items_, 0);
}

void TreeView::AddRows(std::vector<TreeItem>& items, int depth) {
  for (TreeItem& item : items) {
    const RowButtons buttons = rowTemplate(*this, item, depth);
    // Holds a reference into `items_`, which must therefore not be resized while these rows stand.
    const auto fold = [this, &item] {
      item.expanded = !item.expanded;
      Rebuild();
    };
    if (buttons.fold) buttons.fold->onClick.Connect(fold);
    // An item without an action of its own folds when chosen.
    buttons.choose->onClick.Connect(item.onClick ? item.onClick : fold);
    if (item.expanded) AddRows(item.children, depth + 1);
  }
}

}  // namespace Kolvane
