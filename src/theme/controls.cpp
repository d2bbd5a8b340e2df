/*
 * Describes the controls that the player operates; widget settings are queued as steps and applied
 * when a node is built. Text buttons share TextButton, round ones share Disc, and Switch and
 * Checkbox share ToggleRow. Inner parts are tied to their control by name: steps look up "Reason",
 * "On" and "Off" once the children exist. Renaming such a part without its lookup makes the build
 * throw an ArgumentError.
 */
#include "theme/controls.h"

#include "platform/ui/tree_view.h"
#include "platform/ui/widgets.h"
#include "theme/containers.h"
#include "theme/labels.h"
#include "theme/skins.h"

namespace Kolvane {

using namespace Palette;

namespace {

// A button whose children stand in a column in its middle.
Node ButtonOf(const std::string& name, const Skin& skin) {
  return Node::Of<Button>(name.empty() ? "Button" : name).Then(Wear(skin)).Then([](Widget& button) {
    button.EditLayout().flow = Flow::Column;
    button.EditLayout().justify = Alignment::Center;
  });
}

Node TextButton(const std::string& label, const std::string& icon, Color color) {
  // A light face gets plain heading text and a dark one outlined white text; the line for the
  // disabled reason follows the same choice and starts empty.
  const Node text = IsLight(color) ? Heading(label).FontSize(42) : OutlinedLabel(label, 44);
  const Node reason = IsLight(color) ? Label().FontSize(30) : OutlinedLabel("", 30);
  // Node(text) and Node(reason) copy the const nodes, because Name changes a node in place.
  // Without an icon the row receives an empty Node(), which makes no object, so the label stands
  // alone.
  return ButtonOf(label, Skins::Raised(color))
      .Add(Row(icon.empty() ? Node() : Icon(icon, 64), Node(text).Name("Label")).Gap(14))
      .Add(Node(reason).Name("Reason"))
      .Padding(30, 16, 30, 22)
      .MinWidth(kTarget + 30)
      .MinHeight(124)
      .Set<Button>([](Button& button) { button.reasonText = Node::Part<Text>(button, "Reason"); });
}

Node Disc(const std::string& name, const std::string& icon, float size, Color color) {
  // The icon takes 62% of the diameter: a disc of 124 holds an icon of about 77.
  return ButtonOf(name, Skins::Flat(color, Skins::kRound)).Add(Icon(icon, size * 0.62f)).Size(size);
}

Node ToggleRow(const std::string& label, bool on, Nodes children) {
  Node toggle = Node::Of<Toggle>(label.empty() ? "Toggle" : label);
  for (const Node& child : children) toggle.Add(child);
  return toggle.MinHeight(kTarget)
      .MinWidth(kTarget)
      .Gap(kGap)
      .Align(Alignment::Center)
      .Set<Toggle>([on](Toggle& toggle) {
        toggle.EditLayout().flow = Flow::Row;
        // The search covers only what is inside the toggle, and a Label's object is named "Text"
        // whatever it says, so a toggle labelled "On" still finds its face.
        toggle.onFace = Node::Part(toggle, "On");
        toggle.offFace = Node::Part(toggle, "Off");
        // The state is set once both faces are linked. A handler added with OnToggle is connected
        // by a later step, after this starting state.
        toggle.SetIsOn(on);
      });
}

Node SwitchFace(std::string name, Color color, Place knobPlace, float knobInset) {
  // A knob of 56 in a face 72 high leaves 8 above and below when centred. The callers pass an
  // inset of 8 from the side as well: -8 from the right for "On", 8 from the left for "Off".
  const Node knob = Stack().Then(Wear(Skins::Flat(kPaper, Skins::kRound))).Size(56).At(knobPlace, knobInset);
  return Stack(knob).Name(std::move(name)).Then(Wear(Skins::Flat(color, Skins::kRound))).Size(132, 72);
}

Node CheckboxFace(std::string name, const Node& mark) {
  return Stack(mark).Name(std::move(name)).Then(Wear(Skins::Flat(kCream, 16))).Size(72);
}

TreeView::RowButtons BuildTreeRow(TreeView& tree, const TreeItem& item, int depth) {
  // Into keeps references to the fields of this local, and Build fills them, so the row has to be
  // built before the return. For an item without children no fold button is made and `fold` stays
  // unfilled.
  TreeView::RowButtons buttons;
  // OnTap(nullptr) turns the card into a button without connecting a handler; the tree receives
  // that button through `choose`.
  const Node title = ListRow(item.icon.empty() ? Node() : Icon(item.icon, 84), Label(item.title).Left().Grow())
                         .Name(item.title)
                         .Tint(depth == 0 ? kSand : kCream)
                         .OnTap(nullptr);
  const Node fold =
      IconButton(item.expanded ? "icons/minus" : "icons/plus").Name("Fold " + item.title).Into(buttons.fold);
  // Each level is indented by 44, so a row at depth 2 starts 88 from the left.
  Row(Node(title).Grow().Into(buttons.choose), item.children.empty() ? Node() : fold)
      .Gap(12)
      .Margin(44.0f * depth, 0, 0, 0)
      .Build(tree);
  return buttons;
}

}  // namespace

Node PrimaryButton(std::string label, std::string icon) { return TextButton(label, icon, kGo); }
Node SecondaryButton(std::string label, std::string icon) { return TextButton(label, icon, kSand); }
Node DangerButton(std::string label, std::string icon) { return TextButton(label, icon, kDanger); }
Node GoldButton(std::string label, std::string icon) { return TextButton(label, icon, kGold); }

// "icons/menu" gives "menu". Without a slash rfind returns npos, and adding 1 wraps it to 0, so
// the whole string becomes the name.
Node IconButton(std::string icon, float size) { return Disc(icon.substr(icon.rfind('/') + 1), icon, size, kClay); }

// The word floats, so it takes no room from the icon, and the offset of 20 pushes it down over the
// lower edge.
Node RoundButton(std::string icon, std::string label, float size) {
  return Disc(label, icon, size, kPaper).Add(OutlinedLabel(label, 32).Name("Label").At(Place::Bottom, 0, 20));
}

Node TileButton(std::string icon, std::string label) {
  return ButtonOf(label, Skins::Raised(kSand))
      .Add(Icon(std::move(icon), 84))
      .Add(Heading(label).Name("Label").FontSize(32))
      .Padding(10, 16, 10, 20)
      .MinWidth(150);
}

// Node::OnClose finds this button by the name "Close", so the name must stay.
Node CloseButton() { return Disc("Close", "icons/close", kTarget, kDanger); }

Node TabButton(std::string label, std::string icon) {
  return ButtonOf(label, Skins::Raised(kTabOff))
      .Add(icon.empty() ? Node() : Icon(icon, 60))
      .Add(Heading(label).Name("Label").FontSize(36).Lines(1))
      .Padding(12, 16, 12, 20)
      .MinHeight(kTarget + 8);
}

Node SliderBar(float min, float max, float value) {
  return Node::Of<Slider>("Slider").Height(kTarget).MinWidth(240).Set<Slider>([=](Slider& slider) {
    slider.track = Skins::Track();
    slider.fill = Skins::TrackFill(kGo);
    slider.handle = Skins::Flat(kGold, Skins::kRound);
    slider.handle.shadow = 5;
    slider.trackHeight = 40;
    slider.handleSize = 72;
    slider.EditLayout().growX = 1;
    // The range goes in before the value, so that the value is set against the caller's limits and
    // not the slider's defaults.
    slider.SetRange(min, max);
    slider.SetValue(value);
  });
}

// The integers pass through SliderBar as floats, which hold whole numbers exactly up to 16,777,216
// either way. The value is already whole when wholeNumbers is switched on in the later step.
Node WholeSliderBar(int min, int max, int value) {
  return SliderBar(min, max, value).Set<Slider>([](Slider& slider) { slider.wholeNumbers = true; });
}

Node Switch(std::string label, bool on) {
  // The growing label comes first and pushes the face to the right end; Checkbox puts its boxes
  // first instead.
  return ToggleRow(
      label, on,
      {Label(label).Left().Grow(), SwitchFace("On", kGo, Place::Right, -8), SwitchFace("Off", kClay, Place::Left, 8)});
}

Node Checkbox(std::string label, bool on) {
  // Both boxes are alike except for the mark: "Off" receives an empty Node() and so stays blank.
  return ToggleRow(
      label, on,
      {CheckboxFace("On", Icon("icons/check", 56)), CheckboxFace("Off", Node()), Label(label).Left().Grow()});
}

Node TextField(std::string placeholder, int characterLimit) {
  return Node::Of<TextInput>(placeholder.empty() ? "Input" : placeholder)
      .Then(Wear(Skins::Flat(kCream, 20)))
      .Padding(24, 0)
      .Height(kTarget)
      .MinWidth(180)
      .Set<TextInput>([=](TextInput& input) {
        input.placeholder = placeholder;
        input.characterLimit = characterLimit;
        input.font.size = 40;
        input.EditLayout().growX = 1;
      });
}

Node Tree() {
  // The tree calls BuildTreeRow for its rows and gets back the buttons to choose and to fold each
  // one.
  return Node::Of<TreeView>("Tree").Gap(12).Set<TreeView>([](TreeView& tree) {
    tree.EditLayout().flow = Flow::Column;
    tree.rowTemplate = BuildTreeRow;
  });
}

}  // namespace Kolvane
