#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/widget.h"

namespace Kolvane {

class Text;
struct TextStyle;

// The stacking of screens, bottom first. Within one layer the screen shown last is on top. Alarms are what must be
// answered at once, in front of the menus that leave the clock running.
enum class UiLayer {
  Map,
  Hud,
  Menus,
  Alarms,
  Dialogue,
  Notifications,
  Endgame,
  Rewards,
  Tutorial,
  Guide,
  Loading,
  Debug
};

// Places in a parent, for Node::At.
enum class Place { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The description of a widget and what is inside it; `Build` makes the objects. The functions of theme.h return
// nodes, and each method here refines one and returns it. See docs/screens.md.
class Node {
 public:
  // Nothing, for `condition ? Label("…") : Node()`.
  Node();
  // Several siblings, where one node is expected.
  Node(const std::vector<Node>& siblings);
  Node(const Node&);
  Node& operator=(const Node&);
  ~Node();

  // A bare widget of any class, such as a subclass of Text.
  template <class W>
  static Node Of(std::string name) {
    return Node(std::move(name), &Attach<W>);
  }

  // Makes the objects, as the parent's last child. All fields are set and all `Into`s filled before any creation call.
  Ref<GameObject> Build(GameObject& parent) const;
  Ref<GameObject> Build(Component& parent) const;
  template <class T>
  Ref<GameObject> Build(const Ref<T>& parent) const {
    return Build(*parent);
  }
  // At the top of the active scene.
  Ref<GameObject> Build() const;
  // Makes an existing object the node's widget: `Instantiate([](GameObject& o) { Bubble(…).BuildOn(o); }, tile)`.
  void BuildOn(GameObject& object) const;

  // The nearest widget of that name inside a built one.
  template <class W = Widget>
  static W& Part(Widget& whole, std::string_view name) {
    return dynamic_cast<W&>(NamedPart(whole, name));
  }

  // ---- Wiring
  // Stores the first T on it or inside it: a button gives its Ref<Button>, and its label to a Ref<Text>.
  template <class T>
  Node& Into(Ref<T>& ref) {
    return Then([&ref](Widget& widget) { ref = Find<T>(widget); });
  }
  template <class T>
  Node& Into(std::vector<Ref<T>>& refs) {
    return Then([&refs](Widget& widget) { refs.emplace_back(Find<T>(widget)); });
  }
  // Sets fields of the first T on it or inside it: `.Set<Slider>([](Slider& s) { s.wholeNumbers = true; })`.
  template <class T, class Setup>
  Node& Set(Setup setup) {
    return Then([setup](Widget& widget) { setup(Find<T>(widget)); });
  }
  // Adds a component to its object.
  template <class T>
  Node& With() {
    return Then([](Widget& widget) { widget.object().AddComponent<T>(); });
  }
  template <class T, class Setup>
  Node& With(Setup setup) {
    return Then([setup](Widget& widget) { setup(widget.object().AddComponent<T>()); });
  }
  // Runs when it and its children have been made.
  Node& Then(std::function<void(Widget&)> step);
  Node& Add(const Node& child);
  Node& Name(std::string name);
  Node& Tag(std::string tag);
  Node& Hidden(bool hidden = true);
  Node& Disabled();

  // ---- Handlers: a function, or an object (a reference or a Ref), its method and the method's arguments.
  // Anything can be tapped: what is no button becomes one.
  Node& OnTap(std::function<void()> handler);
  template <class T, class Method, class... Args>
  Node& OnTap(T&& target, Method method, Args... args) {
    return OnTap([held = Hold(target), method, args...] { ((*held).*method)(args...); });
  }
  // Gives a Panel, Page or Sheet its close button.
  Node& OnClose(std::function<void()> handler);
  template <class T, class Method, class... Args>
  Node& OnClose(T&& target, Method method, Args... args) {
    return OnClose([held = Hold(target), method, args...] { ((*held).*method)(args...); });
  }
  // Runs every frame while it is shown, also behind a later card, for a screen whose figures the game changes while
  // it is open (troops, happiness, costs): they then show as they are, and as they are when the card goes. The
  // handler only redraws, and costs little.
  Node& KeepsUp(std::function<void()> redraw);
  template <class T, class Method, class... Args>
  Node& KeepsUp(T&& target, Method method, Args... args) {
    return KeepsUp([held = Hold(target), method, args...] { ((*held).*method)(args...); });
  }
  // Of the first slider, toggle or text field on it or inside it.
  Node& OnSlide(std::function<void(float)> handler);
  Node& OnToggle(std::function<void(bool)> handler);
  Node& OnEdit(std::function<void(const std::string&)> handler);
  Node& OnSubmit(std::function<void(const std::string&)> handler);
  // No click, for a handler that plays its own sound.
  Node& Silent();

  // ---- Its size and place
  Node& Width(float width);
  Node& Height(float height);
  Node& Size(float width, float height);
  Node& Size(float side);
  Node& MinWidth(float width);
  Node& MinHeight(float height);
  Node& MaxWidth(float width);
  Node& MaxHeight(float height);
  // The height is the width over `widthOverHeight`; told to Grow(), it takes more, but never beyond the proportions
  // `tallest` when that is above 0.
  Node& Aspect(float widthOverHeight, float tallest = 0);
  // Takes a share of the space left over in its row or column.
  Node& Grow(float share = 1);
  // Across its row or column. Center keeps a button or a pill from stretching.
  Node& AlignSelf(Alignment alignment);
  Node& Margin(float left, float top, float right, float bottom);
  // Floats it at a place in its parent, moved by (x, y) with y down. It then takes no space there.
  Node& At(Place place, float x = 0, float y = 0);
  // Floats it over the whole parent, or along its top or bottom edge.
  Node& Fill();
  Node& DockTop();
  Node& DockBottom();

  // ---- Its children
  Node& Padding(float all);
  Node& Padding(float horizontal, float vertical);
  Node& Padding(float left, float top, float right, float bottom);
  Node& Gap(float gap);
  Node& Align(Alignment across);
  Node& Justify(Alignment along);
  Node& Clip();

  // ---- Its look
  // A text's letters, a picture's tint, a slider's fill, or the face of anything else.
  Node& Tint(Color color);
  // A rounded box behind it. Texts inside turn light on a dark one.
  Node& Background(Color color, float radius = 0);
  Node& Border(Color color, float width = 5);
  Node& Opacity(float opacity);
  Node& PopIn();
  Node& BlocksTaps();

  // ---- Of the first text on it or inside it
  Node& FontSize(float size);
  Node& Heavy();
  Node& Italic();
  Node& Left();
  Node& Right();
  Node& Outlined();
  // The letters shrink to keep within this many lines.
  Node& Lines(int lines);
  // Tags show as written: for what a player or a server wrote.
  Node& Plain();

  // ---- Where it is shown
  // Makes it a screen of its own, over the whole display. Panel, Page and Sheet are on UiLayer::Menus unless told.
  Node& Layer(UiLayer layer);
  // Makes a Panel, Page or Sheet an ordinary child, stacked by sibling order.
  Node& Inline();
  // Puts it on the map, on SortingLayer::Interface, centred on its object's position. 120 units make one of the world.
  Node& InWorld(int sortingOrder = 0);

 private:
  struct Description;
  using Factory = Widget& (*)(GameObject&);

  Node(std::string name, Factory factory);
  Description& Edit();
  Ref<GameObject> Make(GameObject& parent) const;
  Node& WithLayout(std::function<void(Layout&)> change);
  Node& WithTextStyle(std::function<void(TextStyle&)> change);
  void BecomeButton();
  static Widget& NamedPart(Widget& whole, std::string_view name);
  // The child named "Value" if there is one, else the first text.
  static Text& MainText(Widget& widget);
  [[noreturn]] static void ThrowMissing(Widget& widget, const std::type_info& type);

  template <class W>
  static Widget& Attach(GameObject& object) {
    return object.AddComponent<W>();
  }
  template <class T>
  static T& Find(Widget& widget) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return widget.object();
    } else if constexpr (std::is_same_v<T, Text>) {
      return MainText(widget);
    } else {
      Ref<T> found = widget.object().GetComponentInChildren<T>();
      if (!found) ThrowMissing(widget, typeid(T));
      return *found;
    }
  }
  template <class T>
  static auto Hold(T& target) {
    if constexpr (std::is_base_of_v<Tracked, std::remove_pointer_t<T>>) {
      return Ref<std::remove_pointer_t<T>>(target);
    } else if constexpr (requires { *target; }) {
      return target;
    } else {
      return &target;
    }
  }

  std::shared_ptr<Description> description_;
};

using Nodes = std::initializer_list<Node>;

}  // namespace Kolvane
