#pragma once

#include "platform/base/signal.h"
#include "theme/node.h"

namespace Kolvane {

// Shows one of several pages and lights up its button.
class TabGroup : public Component {
 public:
  int selected() const { return selected_; }
  void Select(int index);

  std::vector<Ref<Widget>> buttons;
  std::vector<Ref<Widget>> pages;
  Signal<int> onSelected;

 private:
  int selected_ = 0;
};

struct Tab {
  std::string label;
  Node page;
};

// A row of tab buttons over their pages, with a TabGroup: `Tabs({{"Army", Column(…)}, {"Navy", Scroll(…)}})`.
Node Tabs(const std::vector<Tab>& tabs);

}  // namespace Kolvane
