/*
 * Keeps the recipe of a widget in a shared description and turns it into objects on Build.
 * Refining methods change the recipe through Edit, and Then queues work for build time. Building
 * an object attaches its widget, then makes its children, then runs its steps in the order they
 * were added, so a step can rely on everything inside the node. A step that looks for a missing
 * part or component throws an ArgumentError.
 */
#include "theme/node.h"

#include <deque>

#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane {

// The factory is a plain function pointer, which lets BecomeButton tell the widget's class by
// comparing it.
struct Node::Description {
  std::string name;
  Factory factory = nullptr;  // none for mere siblings
  std::vector<Node> children;
  std::vector<std::function<void(Widget&)>> steps;
  std::optional<UiLayer> layer;
  bool hidden = false;
};

namespace {

// The button that is put around a picture or a text stands in for it in its parent.
void TakeOverPlace(Widget& wrapper) {
  // The wrapped node is the button's first child and already exists, because steps run after the
  // children are made.
  Widget& inner = *wrapper.object().Child(0).GetComponent<Widget>();
  Layout& from = inner.EditLayout();
  Layout& to = wrapper.EditLayout();
  to.anchors = std::exchange(from.anchors, {});
  to.alignSelf = std::exchange(from.alignSelf, {});
  to.margin = std::exchange(from.margin, {});
  // Growth is copied and not moved: the button needs it to claim space in the parent, and the
  // inner widget still needs it to fill the button.
  to.growX = from.growX;
  to.growY = from.growY;
  wrapper.offset = std::exchange(inner.offset, {});
}

// Redraws a screen's figures every frame while it is shown.
class KeptUp final : public Component {
 public:
  std::function<void()> redraw;

 private:
  void OnFrame() override { redraw(); }
};

}  // namespace

Node::Node() : description_(std::make_shared<Description>()) {}
Node::Node(const std::vector<Node>& siblings) : Node() { description_->children = siblings; }
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;
Node::~Node() = default;

Node::Node(std::string name, Factory factory) : Node() {
  description_->name = std::move(name);
  description_->factory = factory;
}

// Copies share a description until one of them changes.
Node::Description& Node::Edit() {
  // Thanks to this copy, Node(a).Name("x") leaves `a` as it was. The children in the copy still
  // share their own descriptions until they are edited.
  if (description_.use_count() > 1) description_ = std::make_shared<Description>(*description_);
  return *description_;
}

Ref<GameObject> Node::Build(GameObject& parent) const {
  Ref<GameObject> built;
  BuildTogether([&] { built = Make(parent); });
  return built;
}

Ref<GameObject> Node::Build(Component& parent) const { return Build(parent.object()); }

Ref<GameObject> Node::Build() const { return Build(Scenes::ActiveRoot()); }

Ref<GameObject> Node::Make(GameObject& parent) const {
  Ref<GameObject> made;
  if (description_->factory == nullptr) {
    // Siblings go straight into the parent without an object of their own. The result is that of
    // the last one, and it is empty when there are none or the last is an empty Node().
    for (const Node& sibling : description_->children) made = sibling.Make(parent);
  } else {
    made = parent.AddChild(description_->name);
    BuildOn(*made);
  }
  return made;
}

void Node::BuildOn(GameObject& object) const {
  const Description& description = *description_;
  if (description.factory == nullptr) throw ArgumentError("Only a single node can be built on " + object.Path() + ".");
  BuildTogether([&] {
    // An object that already has a name keeps it; one without takes the node's.
    if (object.name().empty()) object.SetName(description.name);
    if (description.hidden) object.SetActive(false);
    Widget& widget = description.factory(object);
    // The canvas is added before the steps run, because the step from BecomeButton checks for it.
    if (description.layer) object.AddComponent<Canvas>().order = static_cast<int>(*description.layer);
    for (const Node& child : description.children) child.Make(object);
    for (const auto& step : description.steps) step(widget);
  });
}

Widget& Node::NamedPart(Widget& whole, std::string_view name) {
  // Searches breadth first, so the nearest level wins and, within a level, the earlier part. The
  // whole itself is not tested, only what is inside it.
  for (std::deque<GameObject*> open{&whole.object()}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->childList()) {
      if (child->name() == name) return *child->GetComponent<Widget>();
      open.push_back(child.get());
    }
  }
  throw ArgumentError(Format("{0} has no part named \"{1}\".", whole.object().Path(), name));
}

Text& Node::MainText(Widget& widget) {
  // A child named "Value" takes precedence, so a StatRow yields its number although its label
  // comes first.
  const Ref<GameObject> value = widget.object().FindChild("Value");
  const Ref<Text> text = (value ? *value : widget.object()).GetComponentInChildren<Text>();
  if (!text) ThrowMissing(widget, typeid(Text));
  return *text;
}

void Node::ThrowMissing(Widget& widget, const std::type_info& type) {
  throw ArgumentError(Format("There is no {0} on or inside {1}.", TypeName(type), widget.object().Path()));
}

Node& Node::Then(std::function<void(Widget&)> step) {
  Edit().steps.push_back(std::move(step));
  return *this;
}

Node& Node::Add(const Node& child) {
  // The stored copy shares the description for now; refining the caller's node afterwards gives
  // that node its own, and this tree stays unchanged.
  Edit().children.push_back(child);
  return *this;
}

Node& Node::Name(std::string name) {
  Edit().name = std::move(name);
  return *this;
}

Node& Node::Tag(std::string tag) {
  return Then([tag](Widget& widget) { widget.object().SetTag(tag); });
}

Node& Node::Hidden(bool hidden) {
  Edit().hidden = hidden;
  return *this;
}

Node& Node::Disabled() {
  return Set<Control>([](Control& control) { control.SetInteractable(false); });
}

void Node::BecomeButton() {
  if (description_->factory == &Attach<Button>) return;
  // A plain widget, such as a card or a row, becomes a button by swapping the factory, so its
  // children and earlier steps stay. Its `dips` is off when the object has a canvas of its own.
  if (description_->factory == &Attach<Widget>) {
    Edit().factory = &Attach<Button>;
    Set<Button>([](Button& button) { button.dips = !button.object().GetComponent<Canvas>(); });
  } else {
    // Any other widget is put inside a new button of the same name. The hidden state is read first
    // and moves to the button: for Label("x").Hidden().OnTap(f) the button starts hidden and the
    // text does not, so showing the button shows both. Calls chained after this refine the button.
    const bool hidden = description_->hidden;
    *this = Node(Of<Button>(description_->name).Add(Hidden(false)).Hidden(hidden).Then(TakeOverPlace));
  }
}

Node& Node::OnTap(std::function<void()> handler) {
  BecomeButton();
  // An empty handler still makes it a button, which BuildTreeRow uses to let the tree connect its
  // own.
  return handler ? Set<Button>([handler](Button& button) { button.onClick.Connect(handler); }) : *this;
}

Node& Node::OnClose(std::function<void()> handler) {
  return Then([handler](Widget& screen) {
    // The lookup happens at build time and throws if nothing inside is named "Close".
    Button& close = Part<Button>(screen, "Close");
    close.SetVisible(true);
    close.onClick.Connect(handler);
  });
}

Node& Node::KeepsUp(std::function<void()> redraw) {
  return With<KeptUp>([redraw](KeptUp& kept) { kept.redraw = redraw; });
}

Node& Node::OnSlide(std::function<void(float)> handler) {
  return Set<Slider>([handler](Slider& slider) { slider.onValueChanged.Connect(handler); });
}

Node& Node::OnToggle(std::function<void(bool)> handler) {
  return Set<Toggle>([handler](Toggle& toggle) { toggle.onValueChanged.Connect(handler); });
}

Node& Node::OnEdit(std::function<void(const std::string&)> handler) {
  return Set<TextInput>([handler](TextInput& input) { input.onValueChanged.Connect(handler); });
}

Node& Node::OnSubmit(std::function<void(const std::string&)> handler) {
  return Set<TextInput>([handler](TextInput& input) { input.onEndEdit.Connect(handler); });
}

Node& Node::Silent() {
  return Set<Button>([](Button& button) { button.silent = true; });
}

Node& Node::Layer(UiLayer layer) {
  Edit().layer = layer;
  return *this;
}

Node& Node::Inline() {
  // Without a layer BuildOn adds no canvas.
  Edit().layer.reset();
  return *this;
}

Node& Node::InWorld(int sortingOrder) {
  return With<WorldCanvas>([sortingOrder](WorldCanvas& canvas) { canvas.sortingOrder = sortingOrder; });
}

}  // namespace Kolvane
