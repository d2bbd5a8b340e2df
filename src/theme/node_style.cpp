// What can be said of a node's size, place and look.
#include "platform/ui/widgets.h"
#include "theme/node.h"
#include "theme/skins.h"

namespace Kolvane {

// The change is moved into the step handed to Then, so it lives as long as that step. Setters that
// touch nothing but the layout go through here and assign their field outright, so of two steps on
// one field the later wins.
Node& Node::WithLayout(std::function<void(Layout&)> change) {
  return Then([change = std::move(change)](Widget& widget) { change(widget.EditLayout()); });
}

// Edits the style of the text that MainText returns for the widget, so the font, alignment and
// line setters act on that text and not on the widget's own fields.
Node& Node::WithTextStyle(std::function<void(TextStyle&)> change) {
  return Then([change = std::move(change)](Widget& widget) { change(MainText(widget).EditStyle()); });
}

Node& Node::Size(float width, float height) { return Width(width).Height(height); }
Node& Node::Size(float side) { return Size(side, side); }
Node& Node::Padding(float all) { return Padding(all, all); }
// Horizontal serves left and right, vertical top and bottom: Padding(8, 4) becomes Padding(8, 4,
// 8, 4).
Node& Node::Padding(float horizontal, float vertical) { return Padding(horizontal, vertical, horizontal, vertical); }

Node& Node::Width(float width) {
  return WithLayout([=](Layout& layout) { layout.width = width; });
}

Node& Node::Height(float height) {
  return WithLayout([=](Layout& layout) { layout.height = height; });
}

Node& Node::MinWidth(float width) {
  return WithLayout([=](Layout& layout) { layout.minWidth = width; });
}

Node& Node::MinHeight(float height) {
  return WithLayout([=](Layout& layout) { layout.minHeight = height; });
}

Node& Node::MaxWidth(float width) {
  return WithLayout([=](Layout& layout) { layout.maxWidth = width; });
}

Node& Node::MaxHeight(float height) {
  return WithLayout([=](Layout& layout) { layout.maxHeight = height; });
}

Node& Node::Aspect(float widthOverHeight, float tallest) {
  return WithLayout([=](Layout& layout) {
    layout.aspect = widthOverHeight;
    layout.tallest = tallest;
  });
}

// Both directions get the same share, so an earlier difference between growX and growY is lost.
Node& Node::Grow(float share) {
  return WithLayout([=](Layout& layout) { layout.growX = layout.growY = share; });
}

Node& Node::AlignSelf(Alignment alignment) {
  return WithLayout([=](Layout& layout) { layout.alignSelf = alignment; });
}

Node& Node::Margin(float left, float top, float right, float bottom) {
  return WithLayout([=](Layout& layout) { layout.margin = {left, top, right, bottom}; });
}

// Puts the default anchors back, replacing those of DockTop, DockBottom or At. An offset given by
// At stays.
Node& Node::Fill() {
  return WithLayout([](Layout& layout) { layout.anchors = Anchors{}; });
}

// Anchors are fractions with y growing downwards: x from 0 to 1 spans the whole width, and y 0 at
// both corners pins the widget to the top edge. DockBottom differs in its y of 1.
Node& Node::DockTop() {
  return WithLayout([](Layout& layout) { layout.anchors = {{0, 0}, {1, 0}}; });
}

Node& Node::DockBottom() {
  return WithLayout([](Layout& layout) { layout.anchors = {{0, 1}, {1, 1}}; });
}

Node& Node::Padding(float left, float top, float right, float bottom) {
  return WithLayout([=](Layout& layout) { layout.padding = {left, top, right, bottom}; });
}

Node& Node::Gap(float gap) {
  return WithLayout([=](Layout& layout) { layout.gap = gap; });
}

Node& Node::Align(Alignment across) {
  return WithLayout([=](Layout& layout) { layout.align = across; });
}

Node& Node::Justify(Alignment along) {
  return WithLayout([=](Layout& layout) { layout.justify = along; });
}

Node& Node::At(Place place, float x, float y) {
  const int index = static_cast<int>(place);
  // Place must number a grid of three columns row by row. Number 5 has column 5 % 3 = 2 and row 5
  // / 3 = 1, giving the anchor {1, 0.5}. The row relies on integer division before the cast, the
  // halves on the cast before theirs.
  const Vec2 anchor{static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
  return Then([=](Widget& widget) {
    widget.EditLayout().anchors = {anchor, anchor};
    widget.offset = {x, y};
  });
}

Node& Node::Tint(Color color) {
  return Then([color](Widget& widget) {
    widget.SetColor(color);
    // Tested after SetColor, so it sees the fill as that call leaves it. On a match the skin is
    // worn again; a Text stops at SetColor.
    if (widget.skin.fill == color && dynamic_cast<Text*>(&widget) == nullptr) Wear(widget.skin)(widget);
  });
}

Node& Node::Background(Color color, float radius) {
  return Then([=](Widget& widget) {
    // Works on a copy of the current skin, so an outline set earlier by Border is still in the
    // skin that is worn.
    Skin skin = widget.skin;
    skin.fill = color;
    skin.radius = radius;
    Wear(skin)(widget);
  });
}

Node& Node::Clip() {
  return Then([](Widget& widget) { widget.clips = true; });
}

Node& Node::Opacity(float opacity) {
  return Then([=](Widget& widget) { widget.opacity = opacity; });
}

Node& Node::PopIn() {
  return Then([](Widget& widget) { widget.popsIn = true; });
}

Node& Node::BlocksTaps() {
  return Then([](Widget& widget) { widget.blocksTaps = true; });
}

Node& Node::Border(Color color, float width) {
  return Then([=](Widget& widget) {
    widget.skin.outline = color;
    widget.skin.outlineWidth = width;
  });
}

Node& Node::FontSize(float size) {
  return WithTextStyle([=](TextStyle& style) { style.font.size = size; });
}

Node& Node::Heavy() {
  return WithTextStyle([](TextStyle& style) { style.font.weight = FontWeight::Black; });
}

Node& Node::Italic() {
  return WithTextStyle([](TextStyle& style) { style.font.italic = true; });
}

Node& Node::Left() {
  return WithTextStyle([](TextStyle& style) { style.align = Alignment::Start; });
}

Node& Node::Right() {
  return WithTextStyle([](TextStyle& style) { style.align = Alignment::End; });
}

Node& Node::Outlined() {
  return WithTextStyle([](TextStyle& style) { style.outlined = true; });
}

Node& Node::Lines(int lines) {
  return WithTextStyle([=](TextStyle& style) { style.maxLines = lines; });
}

Node& Node::Plain() {
  return WithTextStyle([](TextStyle& style) { style.rich = false; });
}

}  // namespace Kolvane
