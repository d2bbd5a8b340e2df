#pragma once

#include "theme/node.h"

// Nodes that hold others. Each takes any number of children; a std::vector<Node> counts as several.
namespace Kolvane {

namespace Compose {
Node Row(Nodes children);
Node EvenRow(Nodes children);
Node Column(Nodes children);
Node Grid(int columns, Nodes children);
Node Stack(Nodes children);
Node Scroll(Nodes children);
Node ScrollRow(Nodes children);
Node SafeArea(Nodes children);
Node Card(Nodes children);
Node Well(Nodes children);
Node Inset(Nodes children);
Node Bar(Nodes children);
Node Bubble(Nodes children);
Node ListRow(Nodes children);
Node Overlay(Nodes children);
Node Panel(std::string title, Nodes children);
Node TallPanel(std::string title, Nodes children);
Node Page(std::string title, Nodes children);
Node Sheet(std::string title, Nodes children);
}  // namespace Compose

// clang-format off
// ---- Arrangements
// Side by side, centred.
Node Row(const auto&... children) { return Compose::Row({children...}); }
// Side by side in equal widths and heights: buttons, tabs, cards.
Node EvenRow(const auto&... children) { return Compose::EvenRow({children...}); }
// From the top down, each as wide as the column.
Node Column(const auto&... children) { return Compose::Column({children...}); }
Node Grid(int columns, const auto&... children) { return Compose::Grid(columns, {children...}); }
// On top of each other; also the parent for children placed with At.
Node Stack(const auto&... children) { return Compose::Stack({children...}); }
// A column that takes the height left over and scrolls. Build rows straight into it.
Node Scroll(const auto&... children) { return Compose::Scroll({children...}); }
Node ScrollRow(const auto&... children) { return Compose::ScrollRow({children...}); }
// A stack that keeps clear of notches; for a child of a screen's root.
Node SafeArea(const auto&... children) { return Compose::SafeArea({children...}); }

// ---- Surfaces: columns with a look
// Raised and light.
Node Card(const auto&... children) { return Compose::Card({children...}); }
// Sunken and dark, with light text.
Node Well(const auto&... children) { return Compose::Well({children...}); }
// Sunken sand.
Node Inset(const auto&... children) { return Compose::Inset({children...}); }
// The soil of the main screen's top and bottom bars.
Node Bar(const auto&... children) { return Compose::Bar({children...}); }
// A small outlined paper pill with its children in a row, for the map.
Node Bubble(const auto&... children) { return Compose::Bubble({children...}); }
// A card with its children in a row, from the left.
Node ListRow(const auto&... children) { return Compose::ListRow({children...}); }

// ---- Screens. The title is the first text: `.Into(menu.titleText)`. `.OnClose(…)` adds the close button.
// A dimmed stack over everything beneath, which cannot be touched through it.
Node Overlay(const auto&... children) { return Compose::Overlay({children...}); }
// A paper panel under a ribbon, in the middle of an overlay. It is as high as its content, and scrolls if it must.
Node Panel(std::string title, const auto&... children) { return Compose::Panel(std::move(title), {children...}); }
// A panel that stands alone and takes the screen's height, so that a GrowingPicture in it spends a tall screen's room.
Node TallPanel(std::string title, const auto&... children) { return Compose::TallPanel(std::move(title), {children...}); }
// A full screen of paper under a soil header. Give one child Grow(), or use Scroll, to fill it.
Node Page(std::string title, const auto&... children) { return Compose::Page(std::move(title), {children...}); }
// A panel along the bottom edge that leaves the rest of the screen in sight.
Node Sheet(std::string title, const auto&... children) { return Compose::Sheet(std::move(title), {children...}); }
// clang-format on

// A hidden panel with a question (named "Message"), "Cancel" and the confirming button. Either hides it again.
Node ConfirmPopup(std::string title, std::string message, std::string confirmLabel, std::function<void()> onConfirm);

// Takes up the space left over in a row or a column.
Node Spacer();
// A fixed distance.
Node Space(float size);
Node Divider();
// A plain coloured box: a swatch, a highlight, a tint over the screen.
Node Box(Color color, float radius = 0);

}  // namespace Kolvane
