/*
 * Turns the sizes that widgets ask for into rectangles. Measuring works from the children up and
 * settles widths before heights, because a height depends on the width that the widget gets.
 * Arranging works from the root down, and each widget places its children relative to its own top
 * left corner. Both leave their results in the widget's `placement_`, stamped with `Version()`, so
 * that a change puts them out of date. Rows and grids share their slots through the same functions
 * in both steps, so that what was measured fits what is arranged.
 */
#include "platform/ui/layout_pass.h"

#include <algorithm>
#include <numeric>

#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_tree.h"

namespace Kolvane {
namespace {

unsigned changes = 1;
unsigned changesEverywhere = 0;  // those that were told of no object

// Below zero means not set: `Layout::kAuto` and the emptied measures in `Children` are both -1. A
// size of 0 is set.
bool IsSet(float size) { return size >= 0; }

// The check on `count` also keeps `count - 1` from wrapping round when there are no children. Four
// children with a gap of 10 give 30.
float Gaps(const Layout& layout, size_t count) { return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0; }

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

// The lower limit wins when the two conflict: 50 within 80 and 60 gives 80.
float Within(float value, float least, float most) { return std::max(least, std::min(value, most)); }

// With `tallest` at 1.5, a width of 300 allows a height of 200, or `maxHeight` if that is less.
float MostHeight(const Layout& layout, float width) {
  return layout.tallest > 0 ? std::min(layout.maxHeight, width / layout.tallest) : layout.maxHeight;
}

// At least one column, even without cells, since `CellWidth` divides by this.
size_t ColumnsOf(const Layout& grid, size_t cells) {
  return grid.columns > 0 ? grid.columns : std::max<size_t>(cells, 1);
}

float CellWidth(const Layout& grid, size_t columns, float width) {
  return (width - Gaps(grid, columns)) / static_cast<float>(columns);
}

Alignment AcrossOf(const Layout& parent, const Widget& child) {
  return child.layout().alignSelf.value_or(parent.align);
}

// The share of the spare room that goes before what is aligned. What cannot stretch stands in the middle.
float Lead(Alignment alignment) { return alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5f; }

// Where a run of children starts, and the distance between them, when `spare` is left over.
std::pair<float, float> Justified(const Layout& layout, size_t count, float spare) {
  // A run that is too long starts at the front with its plain gap. With 40 to spare, a gap of 10
  // and three children, Stretch gives gaps of 30; a single stretched child has no gap to widen and
  // goes in the middle instead.
  spare = std::max(spare, 0.0f);
  if (layout.justify != Alignment::Stretch || count < 2) return {spare * Lead(layout.justify), layout.gap};
  return {0, layout.gap + spare / static_cast<float>(count - 1)};
}

// Gives the growing slots the spare room so that they end in proportion to their shares, but none gets smaller.
void GrowSlots(std::vector<float>& slots, std::vector<float> shares, float spare) {
  // Each round shares out the spare room together with the sizes of the slots that still grow. A
  // slot already above its part keeps its size and drops out, which leaves less for the others, so
  // the parts are worked out again. Slots of 100 and 20 with equal shares and 40 to spare: the
  // pool is 160, 80 each, so the first drops out; the second then gets 20 + 40 = 60. Each round
  // but the last drops at least one slot, so the loop ends.
  for (bool settled = false; !settled;) {
    const float totalShares = Sum(shares);
    if (totalShares <= 0) return;
    float pool = spare;
    for (size_t i = 0; i < slots.size(); ++i) pool += shares[i] > 0 ? slots[i] : 0;
    settled = true;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (shares[i] > 0 && slots[i] > pool * shares[i] / totalShares + 0.01f) shares[i] = 0, settled = false;
    }
    for (size_t i = 0; settled && i < slots.size(); ++i) {
      if (shares[i] > 0) slots[i] = pool * shares[i] / totalShares;
    }
  }
}

// Caps the widest slots until all fit, so that a long text wraps while the short one beside it keeps its line.
void ShrinkSlots(std::vector<float>& slots, const std::vector<float>& least, float room) {
  // Halves the range of caps until it is within 0.05 and takes the lower end, so that the slots do
  // not exceed the room. Slots of 300 and 80 in a room of 200 come to about 120 and 80. If even
  // the least widths do not fit, the cap goes to 0 and each slot gets its least, which runs over.
  const auto capped = [&](size_t i, float cap) { return std::max(least[i], std::min(slots[i], cap)); };
  float low = 0;
  float high = std::max(room, 0.0f);
  while (high - low > 0.05f) {
    const float cap = (low + high) / 2;
    float total = 0;
    for (size_t i = 0; i < slots.size(); ++i) total += capped(i, cap);
    (total > room ? high : low) = cap;
  }
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = capped(i, low);
}

}  // namespace

// Edges wider than the rectangle leave a size of 0, not a negative one: 8 on both sides of a width
// of 10 gives 0.
Rect Edges::Inside(const Rect& rect) const {
  return {rect.x + left, rect.y + top, std::max(0.0f, rect.width - horizontal()),
          std::max(0.0f, rect.height - vertical())};
}

void LayoutPass::Invalidate() {
  ++changes;
  ++changesEverywhere;
}

// Leaves `changesEverywhere` alone, so that `VersionBelow` does not go out of date for every other
// tree as well.
void LayoutPass::Invalidate(GameObject& object) {
  ++changes;
  object.ReportChanged();
}

unsigned LayoutPass::Version() { return changes + GameObject::hierarchyVersion(); }

// A root's layout reads its tree alone, and the screen's size, which those who keep it compare themselves.
unsigned LayoutPass::VersionOf(const Widget& widget) {
  const Widget* root = &widget;
  while (const Widget* parent = WidgetTree::Parent(*root)) root = parent;
  return VersionBelow(root->object());
}

unsigned LayoutPass::VersionBelow(const GameObject& root) { return changesEverywhere + root.treeVersion(); }

// Goes up to the root first, since a widget's place follows from the sizes above it. On the way
// back, an ancestor that its own parent left out is placed before its child, so the parent's
// rectangle is current when it is read here.
void LayoutPass::Update(Widget& widget) {
  Widget* parent = WidgetTree::Parent(widget);
  if (parent == nullptr) return ArrangeRoot(widget);
  Update(*parent);
  if (widget.visible()) return;
  // Its parent has left it out: it gets the place that it would have there alone.
  const Vec2 size = parent->placement_.rect.size();
  if (widget.layout_.anchors) return ArrangeAnchored(widget, size);
  ArrangeInSlot(widget, parent->layout_.padding.Inside({0, 0, size.x, size.y}), Alignment::Stretch, Alignment::Stretch);
}

// Also the place where old measures are dropped: the first call at a new `Version()` empties them.
// Whoever reads `naturalWidth` or `heightsForWidth` must therefore call this first.
const std::vector<Widget*>& LayoutPass::Children(Widget& widget) {
  Widget::Placement& placement = widget.placement_;
  if (placement.measuredAt == Version()) return placement.children;
  placement.measuredAt = Version();
  placement.naturalWidth = placement.heightsForWidth = -1;
  placement.children.clear();
  for (const auto& child : widget.object().childList()) {
    // A canvas below this one is the root of its own layout, so it takes no room here.
    if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
    if (const Ref<Widget> found = child->GetComponent<Widget>()) placement.children.push_back(found.Get());
  }
  return placement.children;
}

LayoutPass::Widgets LayoutPass::FlowChildren(Widget& widget) {
  const Flow flow = widget.layout_.flow;
  // A copy, because the filter below must not remove anything from the list kept in the placement.
  Widgets children = Children(widget);
  std::erase_if(children, [flow](const Widget* child) {
    const Layout& layout = child->layout_;
    // A blank child of a row or column drops out together with its gap, unless it has a size, a
    // least size or a share along the flow. Three children in a column with a gap of 10, one of
    // them blank, then have one gap and not two.
    const bool keepsRoom = flow == Flow::Row ? layout.growX > 0 || IsSet(layout.width) || layout.minWidth > 0
                                             : layout.growY > 0 || IsSet(layout.height) || layout.minHeight > 0;
    return layout.anchors || ((flow == Flow::Row || flow == Flow::Column) && child->IsBlank() && !keepsRoom);
  });
  return children;
}

float LayoutPass::NaturalWidth(Widget& widget) {
  const Layout& layout = widget.layout_;
  if (IsSet(layout.width)) return layout.width;
  // Called only to empty an outdated `naturalWidth` before it is read.
  Children(widget);
  float& width = widget.placement_.naturalWidth;
  if (IsSet(width)) return width;
  // A set height with an aspect decides the width alone, without content or padding: a height of
  // 40 with an aspect of 1.5 gives 60.
  const float content = layout.aspect > 0 && IsSet(layout.height)
                            ? layout.height * layout.aspect
                            : std::max(widget.ContentWidth(), FlowWidth(widget)) + layout.padding.horizontal();
  return width = Within(content, layout.minWidth, layout.maxWidth);
}

float LayoutPass::OuterWidth(Widget& widget) { return NaturalWidth(widget) + widget.layout_.margin.horizontal(); }

float LayoutPass::FlowWidth(Widget& widget) {
  const Layout& layout = widget.layout_;
  const Widgets children = FlowChildren(widget);
  float widest = 0;
  float total = 0;
  for (Widget* child : children) {
    widest = std::max(widest, OuterWidth(*child));
    total += OuterWidth(*child);
  }
  if (layout.flow == Flow::Row) return total + Gaps(layout, children.size());
  // Stacks and columns count as one column, which makes the result the widest child without gaps.
  // A grid of three columns, a widest cell of 50 and a gap of 10 needs 170.
  const size_t columns = layout.flow == Flow::Grid ? ColumnsOf(layout, children.size()) : 1;
  return widest * static_cast<float>(columns) + Gaps(layout, columns);
}

// Gives the height that the widget would like at this width and the least that it can be squeezed
// to. Only the last width asked for is kept, so asking for another one measures again.
LayoutPass::Heights LayoutPass::HeightsFor(Widget& widget, float width) {
  const Layout& layout = widget.layout_;
  if (IsSet(layout.height)) return {layout.height, layout.height};
  Children(widget);
  Widget::Placement& placement = widget.placement_;
  if (placement.heightsForWidth == width) return {placement.preferredHeight, placement.leastHeight};

  const auto* scroll = dynamic_cast<ScrollView*>(&widget);
  float innerWidth = std::max(0.0f, width - layout.padding.horizontal());
  // Content that scrolls sideways is measured at its full width, so that it does not wrap to fit
  // the view.
  if (scroll != nullptr && scroll->horizontal) innerWidth = std::max(innerWidth, FlowWidth(widget));
  const Heights flow = FlowHeights(widget, innerWidth);
  const float own = widget.ContentHeight(innerWidth);
  float preferred = std::max(own, flow.preferred) + layout.padding.vertical();
  float least = std::max(own, flow.least) + layout.padding.vertical();
  if (scroll != nullptr && scroll->vertical) least = std::min(least, scroll->leastHeight);
  // The aspect replaces what the content asks for, and only the limits below can still change it:
  // a width of 320 with an aspect of 1.6 gives 200.
  if (layout.aspect > 0) preferred = least = width / layout.aspect;

  placement.heightsForWidth = width;
  placement.preferredHeight = Within(preferred, layout.minHeight, MostHeight(layout, width));
  placement.leastHeight = Within(least, layout.minHeight, MostHeight(layout, width));
  return {placement.preferredHeight, placement.leastHeight};
}

LayoutPass::Heights LayoutPass::OuterHeights(Widget& widget, float slotWidth, Alignment alignment) {
  const Heights heights = HeightsFor(widget, WidthIn(widget, slotWidth, alignment));
  const float margin = widget.layout_.margin.vertical();
  return {heights.preferred + margin, heights.least + margin};
}

// The result leaves out the margin. In a slot of 200 with margins of 10 on both sides, a natural
// width of 120 stays 120 when centered and becomes 180 when stretched, and one of 250 is cut to
// 180 either way. A width that comes from a set height and an aspect is not stretched, which would
// break the proportions.
float LayoutPass::WidthIn(Widget& widget, float slotWidth, Alignment alignment) {
  const Layout& layout = widget.layout_;
  if (IsSet(layout.width)) return layout.width;
  const float room = slotWidth - layout.margin.horizontal();
  const bool stretches = alignment == Alignment::Stretch && !(layout.aspect > 0 && IsSet(layout.height));
  return Within(stretches ? room : std::min(room, NaturalWidth(widget)), layout.minWidth, layout.maxWidth);
}

float LayoutPass::HeightIn(Widget& widget, float width, float slotHeight, Alignment alignment) {
  const Layout& layout = widget.layout_;
  if (IsSet(layout.height)) return layout.height;
  const float room = slotHeight - layout.margin.vertical();
  // Told to grow, what keeps proportions has them as its least height, and takes what a tall screen leaves over.
  const bool stretches = alignment == Alignment::Stretch && (layout.aspect <= 0 || layout.growY > 0);
  return Within(stretches ? room : std::min(room, HeightsFor(widget, width).preferred), layout.minHeight,
                MostHeight(layout, width));
}

LayoutPass::Heights LayoutPass::FlowHeights(Widget& widget, float innerWidth) {
  const Layout& layout = widget.layout_;
  const Widgets children = FlowChildren(widget);
  std::vector<Heights> parts;
  if (layout.flow == Flow::Grid) {
    parts = GridRows(layout, children, innerWidth);
  } else if (layout.flow == Flow::Row) {
    // The widths are shared out before any height is asked for, since a text in a narrower slot
    // may need more lines.
    const std::vector<float> slots = RowSlots(children, innerWidth - Gaps(layout, children.size()));
    for (size_t i = 0; i < children.size(); ++i)
      parts.push_back(OuterHeights(*children[i], slots[i], Alignment::Stretch));
  } else {
    for (Widget* child : children) parts.push_back(OuterHeights(*child, innerWidth, AcrossOf(layout, *child)));
  }

  const bool stacked = layout.flow == Flow::Column || layout.flow == Flow::Grid;
  const float gaps = stacked ? Gaps(layout, parts.size()) : 0;
  Heights total{gaps, gaps};
  for (const Heights& part : parts) {
    total.preferred = stacked ? total.preferred + part.preferred : std::max(total.preferred, part.preferred);
    total.least = stacked ? total.least + part.least : std::max(total.least, part.least);
  }
  return total;
}

// Slots include the margins, and `room` is already without the gaps. A set width cannot shrink;
// other children go down to their least width. The tolerance of 0.01 keeps rounding from shrinking
// a row that fits.
std::vector<float> LayoutPass::RowSlots(const Widgets& children, float room) {
  std::vector<float> slots, least, shares;
  for (Widget* child : children) {
    const Layout& layout = child->layout_;
    slots.push_back(OuterWidth(*child));
    least.push_back(IsSet(layout.width) ? slots.back() : layout.minWidth + layout.margin.horizontal());
    shares.push_back(layout.growX);
  }
  if (Sum(slots) > room + 0.01f) {
    ShrinkSlots(slots, least, room);
  } else {
    GrowSlots(slots, std::move(shares), room - Sum(slots));
  }
  return slots;
}

std::vector<LayoutPass::Heights> LayoutPass::GridRows(const Layout& grid, const Widgets& cells, float innerWidth) {
  const size_t columns = ColumnsOf(grid, cells.size());
  // Rounded up, so that seven cells in three columns make three rows.
  std::vector<Heights> rows((cells.size() + columns - 1) / columns);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Heights cell = OuterHeights(*cells[i], CellWidth(grid, columns, innerWidth), AcrossOf(grid, *cells[i]));
    Heights& row = rows[i / columns];
    row.preferred = std::max(row.preferred, cell.preferred);
    // Only a grid of a single row can give way; with more rows, each one insists on its preferred
    // height.
    row.least = rows.size() == 1 ? std::max(row.least, cell.least) : row.preferred;
  }
  return rows;
}

// Under a canvas the root gets the screen as its slot. Without one it takes its natural size
// around the origin: 100 by 40 starts at (-50, -20).
void LayoutPass::ArrangeRoot(Widget& widget) {
  if (widget.object().GetComponent<Canvas>()) {
    if (widget.layout_.anchors) return ArrangeAnchored(widget, Screen::size());
    return ArrangeInSlot(widget, {0, 0, Screen::size().x, Screen::size().y}, Alignment::Stretch, Alignment::Stretch);
  }
  const float width = NaturalWidth(widget);
  const float height = HeightsFor(widget, width).preferred;
  Arrange(widget, {-width / 2, -height / 2, width, height});
}

void LayoutPass::Arrange(Widget& widget, const Rect& rect) {
  Widget::Placement& placement = widget.placement_;
  // Has to be worked out before the next two lines overwrite what it compares. Children are placed
  // relative to this widget, so a move without a change of size leaves their rectangles valid.
  const bool unchanged = placement.arrangedAt == Version() && placement.rect.size() == rect.size();
  placement.rect = rect;
  placement.arrangedAt = Version();
  if (unchanged) return;

  const Layout& layout = widget.layout_;
  const Vec2 size = ContentSize(widget, rect.size());
  const Rect inner = layout.padding.Inside({0, 0, size.x, size.y});
  const Widgets children = FlowChildren(widget);
  for (Widget* child : Children(widget)) {
    if (child->layout_.anchors) {
      ArrangeAnchored(*child, size);
    } else if (layout.flow == Flow::Stack) {
      ArrangeInSlot(*child, inner, AcrossOf(layout, *child), AcrossOf(layout, *child));
    } else if (child->IsBlank()) {
      // A blank child that the flow leaves out still gets a current rectangle, without height. One
      // that keeps its room is placed again by the calls below, so this loop has to come before
      // them.
      Arrange(*child, {inner.x, inner.y, inner.width, 0});
    }
  }
  if (layout.flow == Flow::Row) ArrangeRow(layout, children, inner);
  if (layout.flow == Flow::Column) ArrangeColumn(layout, children, inner);
  if (layout.flow == Flow::Grid) ArrangeGrid(layout, children, inner);
}

Vec2 LayoutPass::ContentSize(Widget& widget, Vec2 size) {
  auto* scroll = dynamic_cast<ScrollView*>(&widget);
  if (scroll == nullptr) return size;
  const Edges& padding = widget.layout_.padding;
  Vec2 content = size;
  if (scroll->horizontal) content.x = std::max(size.x, FlowWidth(widget) + padding.horizontal());
  if (scroll->vertical) {
    // The least heights count here, so children that can give way do so before the view has
    // anything to scroll. The width comes first because these heights depend on it.
    content.y = std::max(size.y, FlowHeights(widget, content.x - padding.horizontal()).least + padding.vertical());
  }
  const Vec2 overflow = content - size;
  // Less than half a unit too much is taken as rounding and does not make the view scroll.
  scroll->overflow_ = {overflow.x > 0.5f ? overflow.x : 0, overflow.y > 0.5f ? overflow.y : 0};
  return content;
}

void LayoutPass::ArrangeInSlot(Widget& widget, const Rect& slot, Alignment x, Alignment y) {
  const float width = WidthIn(widget, slot.width, x);
  const float height = HeightIn(widget, width, slot.height, y);
  const Rect room = widget.layout_.margin.Inside(slot);
  // Whatever is larger than its room sticks out: with a width of 120 in a room of 100, Center
  // starts at -10, evenly on both sides, and Start lets it run over at the far end only.
  Arrange(widget, {room.x + (room.width - width) * Lead(x), room.y + (room.height - height) * Lead(y), width, height});
}

void LayoutPass::ArrangeAnchored(Widget& widget, Vec2 parentSize) {
  const auto [min, max] = *widget.layout_.anchors;
  const Edges& margin = widget.layout_.margin;
  const Vec2 span{(max.x - min.x) * parentSize.x, (max.y - min.y) * parentSize.y};
  const bool stretchesX = min.x != max.x;
  const bool stretchesY = min.y != max.y;
  // What floats at a point may stick out of its parent, but wraps before it is wider than the screen.
  const float width = stretchesX ? WidthIn(widget, span.x, Alignment::Stretch)
                                 : WidthIn(widget, Screen::kDesignWidth, Alignment::Center);
  const float height =
      stretchesY ? HeightIn(widget, width, span.y, Alignment::Stretch) : HeightsFor(widget, width).preferred;
  // At a point the span is 0, so the spare room is negative and pulls the widget back by its own
  // size in proportion to the anchor. Anchored at 1 in a parent 400 wide, with a width of 100 and
  // a right margin of 10, it starts at 400 - 110 = 290 and ends 10 before the edge.
  const Vec2 spare{span.x - width - margin.horizontal(), span.y - height - margin.vertical()};
  Arrange(widget, {min.x * parentSize.x + margin.left + spare.x * (stretchesX ? 0.5f : min.x),
                   min.y * parentSize.y + margin.top + spare.y * (stretchesY ? 0.5f : min.y), width, height});
}

void LayoutPass::ArrangeRow(const Layout& row, const Widgets& children, const Rect& inner) {
  const float room = inner.width - Gaps(row, children.size());
  const std::vector<float> slots = RowSlots(children, room);
  // Once a child grows, the slots fill the room and `justify` has nothing left to share out.
  auto [x, gap] = Justified(row, children.size(), room - Sum(slots));
  for (size_t i = 0; i < children.size(); ++i) {
    ArrangeInSlot(*children[i], {inner.x + x, inner.y, slots[i], inner.height}, Alignment::Stretch,
                  AcrossOf(row, *children[i]));
    x += slots[i] + gap;
  }
}

void LayoutPass::ArrangeColumn(const Layout& column, const Widgets& children, const Rect& inner) {
  std::vector<float> slots, slack, shares;
  for (Widget* child : children) {
    const Heights heights = OuterHeights(*child, inner.width, AcrossOf(column, *child));
    slots.push_back(heights.preferred);
    slack.push_back(heights.preferred - heights.least);
    shares.push_back(child->layout_.growY);
  }
  const float room = inner.height - Gaps(column, children.size());
  const float spare = room - Sum(slots);
  // Too little room is taken from the children by how far each can give way, and by no more than
  // that in total, so none goes below its least height. Slots of 200 and 100 with least heights of
  // 100 each and a room of 250 become 150 and 100. Spare room is added on top of the preferred
  // heights by share, unlike in `GrowSlots`, where the final sizes follow the shares.
  const std::vector<float>& weights = spare < 0 ? slack : shares;
  if (const float total = Sum(weights); total > 0) {
    for (size_t i = 0; i < slots.size(); ++i)
      slots[i] += (spare < 0 ? std::max(spare, -total) : spare) * weights[i] / total;
  }
  if (spare < 0) EndOnWholeRows(children, inner.width, slots);

  auto [y, gap] = Justified(column, children.size(), room - Sum(slots));
  // `Justified` takes negative spare room as 0. Here it counts, so a centered column that is too
  // long sticks out evenly: slots of 140 in a room of 100 start at -20.
  if (column.justify == Alignment::Center) y = (room - Sum(slots)) / 2;
  for (size_t i = 0; i < children.size(); ++i) {
    ArrangeInSlot(*children[i], {inner.x, inner.y + y, inner.width, slots[i]}, AcrossOf(column, *children[i]),
                  Alignment::Stretch);
    y += slots[i] + gap;
  }
}

// A scroll view that gives way and asks for whole rows ends at the gap after the last row that it shows whole. What it
// leaves goes to the children that grow, or stays as space.
void LayoutPass::EndOnWholeRows(const Widgets& children, float width, std::vector<float>& slots) {
  float left = 0;
  std::vector<float> shares;
  for (size_t i = 0; i < children.size(); ++i) {
    const auto* scroll = dynamic_cast<ScrollView*>(children[i]);
    const bool snaps = scroll != nullptr && scroll->wholeRows && scroll->vertical;
    // Without a share, the view does not get back the room that it has just given up.
    shares.push_back(snaps ? 0 : children[i]->layout_.growY);
    if (!snaps) continue;
    const float whole = WholeRowsIn(*children[i], WidthIn(*children[i], width, Alignment::Stretch), slots[i]);
    left += slots[i] - whole;
    slots[i] = whole;
  }
  // `left` can fall just below 0, since `WholeRowsIn` lets a row run over by half a unit.
  if (const float total = Sum(shares); total > 0 && left > 0) {
    for (size_t i = 0; i < slots.size(); ++i) slots[i] += left * shares[i] / total;
  }
}

// Counts the height up to the end of the last row that fits, then adds the lower padding and the
// margin back. Rows of 50 with a gap of 10, a padding of 5 above and below and a slot of 140: the
// rows end at 55, 115 and 175, the room ends at 135, so the result is 120. If not even the first
// row fits, the slot stays as it was.
float LayoutPass::WholeRowsIn(Widget& scroll, float width, float slot) {
  const Layout& layout = scroll.layout_;
  const float innerWidth = std::max(0.0f, width - layout.padding.horizontal());
  const float room = slot - layout.margin.vertical() - layout.padding.bottom;
  float end = layout.padding.top, whole = 0;
  for (Widget* row : FlowChildren(scroll)) {
    end += OuterHeights(*row, innerWidth, AcrossOf(layout, *row)).preferred;
    if (end > room + 0.5f) break;
    whole = end;
    end += layout.gap;
  }
  return whole > 0 ? whole + layout.padding.bottom + layout.margin.vertical() : slot;
}

void LayoutPass::ArrangeGrid(const Layout& grid, const Widgets& cells, const Rect& inner) {
  const size_t columns = ColumnsOf(grid, cells.size());
  const float cellWidth = CellWidth(grid, columns, inner.width);
  const std::vector<Heights> rows = GridRows(grid, cells, inner.width);
  float y = inner.y;
  for (size_t row = 0; row < rows.size(); ++row) {
    // The single row of a grid without a column count fills the height, and a row higher than the
    // whole grid is held to it.
    const float height = grid.columns == 0 || rows[row].preferred > inner.height ? inner.height : rows[row].preferred;
    const size_t count = std::min(columns, cells.size() - row * columns);
    // A row that is not full moves by its missing cells: one cell of 100 in three columns with a
    // gap of 10 moves by 2 * 110 * 0.5 = 110 when centered.
    float x = inner.x + static_cast<float>(columns - count) * (cellWidth + grid.gap) * Lead(grid.justify);
    for (size_t i = 0; i < count; ++i, x += cellWidth + grid.gap) {
      Widget& cell = *cells[row * columns + i];
      ArrangeInSlot(cell, {x, y, cellWidth, height}, AcrossOf(grid, cell), AcrossOf(grid, cell));
    }
    y += height + grid.gap;
  }
}

}  // namespace Kolvane
