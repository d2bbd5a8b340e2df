/*
 * Turns lists of children into container nodes. Arrangements go through Arranged, which adds the
 * children and queues a step that sets flow and gap. Surfaces such as Card and Bar start from an
 * arrangement and add a name, a look, padding and tap blocking. Nothing is made until the node is
 * built; the queued steps then run in the order they were added, so a later layout step overrides
 * an earlier one.
 */
#include "theme/containers.h"

#include "platform/ui/scroll_view.h"
#include "theme/screen_fitting.h"
#include "theme/skins.h"

namespace Kolvane {

using namespace Palette;

namespace {

Node Arranged(Node node, Flow flow, Nodes children) {
  for (const Node& child : children) node.Add(child);
  return node.Then([flow](Widget& widget) {
    Layout& layout = widget.EditLayout();
    layout.flow = flow;
    layout.gap = kGap;
    // Only rows are centred, on both axes; the other flows keep the alignment that the layout
    // already has.
    if (flow == Flow::Row) layout.align = layout.justify = Alignment::Center;
  });
}

}  // namespace

Node Compose::Row(Nodes children) { return Arranged(Node::Of<Widget>("Row"), Flow::Row, children); }

Node Compose::EvenRow(Nodes children) { return Grid(0, children).Name("Row"); }

Node Compose::Column(Nodes children) { return Arranged(Node::Of<Widget>("Column"), Flow::Column, children); }

Node Compose::Grid(int columns, Nodes children) {
  return Arranged(Node::Of<Widget>("Grid"), Flow::Grid, children).Then([columns](Widget& grid) {
    grid.EditLayout().columns = columns;
  });
}

Node Compose::Stack(Nodes children) { return Arranged(Node::Of<Widget>("Stack"), Flow::Stack, children); }

Node Compose::Scroll(Nodes children) { return Arranged(Node::Of<ScrollView>("Scroll"), Flow::Column, children).Grow(); }

// The view starts as a column-style scroller by class, so both directions are set here: sideways
// on, up and down off.
Node Compose::ScrollRow(Nodes children) {
  return Arranged(Node::Of<ScrollView>("Scroll"), Flow::Row, children).Set<ScrollView>([](ScrollView& view) {
    view.horizontal = true;
    view.vertical = false;
    view.EditLayout().padding.bottom = kGap;  // for the bar
  });
}

Node Compose::SafeArea(Nodes children) { return Stack(children).Name("Safe Area").With<AdjustSafeArea>(); }

Node Compose::Card(Nodes children) {
  const Skin skin{.fill = kCream, .radius = 26, .outline = kInk, .outlineWidth = 4, .lip = 6};
  return Column(children).Name("Card").Then(Wear(skin)).Padding(24, 20, 24, 26).Gap(14).BlocksTaps();
}

Node Compose::Well(Nodes children) {
  return Column(children).Name("Well").Background(kWell, 26).Padding(24, 20).Gap(14).BlocksTaps();
}

// Keeps the padding, gap and tap blocking of Well; only the name and the background are given
// anew.
Node Compose::Inset(Nodes children) { return Well(children).Name("Inset").Background(kSand, 26); }

Node Compose::Bar(Nodes children) {
  return Column(children).Name("Bar").Then(Wear(Skins::Flat(kSoil, 0))).Padding(24).Gap(16).BlocksTaps();
}

Node Compose::Bubble(Nodes children) {
  return Row(children).Name("Bubble").Then(Wear(Skins::Flat(kPaper, 32))).Padding(18, 8).Gap(8);
}

// The card is made without children so that they can be added by Arranged, whose second layout
// step runs after the card's own and turns Column into Row. That step also centres the children
// along the row, which Justify(Start) undoes; across the row they stay centred.
Node Compose::ListRow(Nodes children) {
  return Arranged(Card({}), Flow::Row, children).Name("List Row").Justify(Alignment::Start).MinHeight(kTarget + 14);
}

Node Spacer() { return Node::Of<Widget>("Spacer").Grow(); }

Node Space(float size) { return Node::Of<Widget>("Space").Size(size); }

Node Divider() { return Box(Color::FromRgb(0xa08458).WithAlpha(0.45f), 2).Name("Divider").Height(4); }

Node Box(Color color, float radius) { return Node::Of<Widget>("Box").Background(color, radius); }

}  // namespace Kolvane
