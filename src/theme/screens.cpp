// The frames of whole screens: overlay, panel, page, sheet and the confirming pop-up.
#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/widgets.h"
#include "theme/containers.h"
#include "theme/controls.h"
#include "theme/labels.h"
#include "theme/skins.h"

namespace Kolvane {

using namespace Palette;

namespace {

constexpr float kPanelWidth = 1000;
constexpr float kRibbonWidth = 750;
constexpr float kRibbonOverhang = 56;
constexpr float kTallPanelMost = 2200;  // on the tallest screen it still looks like a card

// Darkens what lies under a panel. Of several panels only the topmost does, or a pile of them would black the game out.
class Shade final : public Component {
 public:
  // Of the panels shown, the one on top.
  static const Shade* Topmost() {
    const std::vector<Widget*> roots = WidgetTree::Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
      std::vector<Ref<Shade>> shades = (*root)->object().GetComponentsInChildren<Shade>();
      std::erase_if(shades, [](const Ref<Shade>& shade) { return !shade->object().activeInHierarchy(); });
      if (!shades.empty()) return shades.back().Get();
    }
    return nullptr;
  }

 private:
  void OnEnable() override { ++shown_; }
  void OnDisable() override { --shown_; }
  void OnLateFrame() override { object().GetComponent<Widget>()->opacity = shown_ == 1 || Topmost() == this ? 1 : 0; }

  static inline int shown_ = 0;
};

// Where the screen that holds it lies among those shown, bottom first.
std::ptrdiff_t ScreenIndexOf(const Component& part) {
  const Ref<Canvas> canvas = part.object().GetComponentInParent<Canvas>();
  const std::vector<Canvas*> shown = Canvas::Shown();
  return std::ranges::find(shown, canvas.Get()) - shown.begin();
}

// A panel or sheet steps out of sight while a panel shown after it is open, and comes back when that one closes: its
// title and close button would otherwise stand around the later card as if they were that card's own.
class GivesWayToLaterPanels final : public Component {
  void OnLateFrame() override {
    const Shade* top = Shade::Topmost();
    const bool covered = top != nullptr && ScreenIndexOf(*top) > ScreenIndexOf(*this);
    object().GetComponent<Widget>()->opacity = covered ? 0 : 1;
  }
};

// Node::OnClose shows it.
Node DormantCloseButton() { return CloseButton().Hidden(); }

// Scrolls when all else has given way. Its padding lies inside the scrolling, so that badges are not cut off.
Node Body(Nodes children) { return Compose::Scroll(children).Name("Body").Gap(24); }

// The paper reaches `bleed` beyond the frame's sides and foot.
Node PaperUnderRibbon(std::string title, const Node& body, float closeInset, Vec2 bleed = {}) {
  const Node paper =
      Stack().Name("Paper").Then(Wear(Skins::Paper())).Fill().Margin(-bleed.x, kRibbonOverhang, -bleed.x, -bleed.y);
  return Column(paper, Ribbon(std::move(title)).Width(kRibbonWidth), body,
                DormantCloseButton().At(Place::TopRight, -closeInset, 14))
      .Name("Frame")
      .Then([](Widget& frame) { frame.ink = kInk; })
      .With<GivesWayToLaterPanels>()
      .Gap(6)
      .BlocksTaps()
      .PopIn();
}

Node PanelOverlay(const std::string& title, const Node& frame) {
  return Compose::Overlay({Box(kDim).Name("Shade").With<Shade>(),
                           Kolvane::Column(frame).Justify(Alignment::Center).Padding(0, kMargin)})
      .Background(kClear)
      .Name(title.empty() ? "Panel" : title + " Panel");
}

Node PanelFrame(std::string title, Nodes children) {
  const Node body = Body(children).Padding(kMargin, 22, kMargin, 16).Margin(0, 0, 0, 28);
  return PaperUnderRibbon(std::move(title), body, 10).Width(kPanelWidth);
}

}  // namespace

Node Compose::Overlay(Nodes children) {
  return Stack(children).Name("Overlay").Background(kDim).BlocksTaps().Layer(UiLayer::Menus);
}

Node Compose::Panel(std::string title, Nodes children) { return PanelOverlay(title, PanelFrame(title, children)); }

Node Compose::TallPanel(std::string title, Nodes children) {
  return PanelOverlay(title, PanelFrame(title, children).Grow().MaxHeight(kTallPanelMost));
}

Node Compose::Page(std::string title, Nodes children) {
  const Node header = Kolvane::Stack(OutlinedLabel(title, 60).Name("Title").Lines(1),
                                     DormantCloseButton().At(Place::Right, -kMargin + 10))
                          .Name("Header")
                          .Then(Wear(Skins::Flat(kSoil, 0)))
                          .Padding(150, 0)
                          .Height(150);
  const Node watermark =
      Picture("backdrops/watermark").Tint(kRusset.WithAlpha(0.09f)).Size(1440, 520).At(Place::Bottom);
  return Column({watermark, header, Body(children).Padding(kMargin, 30, kMargin, kMargin)})
      .Name(title.empty() ? "Page" : title + " Page")
      .Gap(0)
      .Background(kPaper)
      .BlocksTaps()
      .Layer(UiLayer::Menus);
}

Node Compose::Sheet(std::string title, Nodes children) {
  const Node body = Body(children).Padding(kMargin, 22, kMargin, kMargin);
  const Node frame = PaperUnderRibbon(title, body, kMargin - 10, {10, 120});
  // The padding leaves the counters at the top of the screen in sight.
  return Column({frame})
      .Name(title.empty() ? "Sheet" : title + " Sheet")
      .Justify(Alignment::End)
      .Padding(0, 240, 0, 0)
      .Layer(UiLayer::Menus);
}

Node ConfirmPopup(std::string title, std::string message, std::string confirmLabel, std::function<void()> onConfirm) {
  const Node answers = EvenRow(SecondaryButton("Cancel"), PrimaryButton(std::move(confirmLabel))).Name("Answers");
  return Panel(std::move(title), Label(std::move(message)).Name("Message"), answers)
      .Hidden()
      .Then([onConfirm](Widget& popup) {
        const auto hide = [popup = Ref<Widget>(popup)] { popup->SetVisible(false); };
        const std::vector<Ref<Button>> buttons =
            Node::Part(popup, "Answers").object().GetComponentsInChildren<Button>();
        for (const Ref<Button>& button : buttons) button->onClick.Connect(hide);
        if (onConfirm) buttons.back()->onClick.Connect(onConfirm);
      });
}

}  // namespace Kolvane
