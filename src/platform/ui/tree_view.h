#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace Kolvane {

class Button;

struct TreeItem {
  std::string title;
  std::string icon;
  std::function<void()> onClick;
  std::vector<TreeItem> children;
  bool expanded = false;
};

// An outline with one row for each item, whose branches fold and unfold.
class TreeView : public Widget {
 public:
  // The buttons of a row: one chooses the item; the other, which only a branch needs, folds it.
  struct RowButtons {
    Ref<Button> choose;
    Ref<Button> fold;
  };

  void SetItems(std::vector<TreeItem> items);

  // Builds the row of an item as the tree's last child.
  std::function<RowButtons(TreeView& tree, const TreeItem& item, int depth)> rowTemplate;

 private:
  void Rebuild();
  void AddRows(std::vector<TreeItem>& items, int depth);

  std::vector<TreeItem> items_;
};

}  // namespace Kolvane
