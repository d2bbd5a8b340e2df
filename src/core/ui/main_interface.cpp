/*
 * Lays out the game screen as a top bar, a bottom bar and the space over the map between them, and
 * lets other code fill its named slots. BuildMainInterface() must run first, as it sets the frame
 * that the slot and measuring functions read. UIConfigFunctionality later switches parts of that
 * same frame on and off when a panel opens or closes.
 */
#include "core/ui/main_interface.h"

#include "theme/theme.h"

namespace Kolvane {
namespace {

using Frame = MainUIConfigurationSystemContainer;

constexpr float kLeaderSize = 176;
constexpr float kTileHeight = 152;
constexpr float kEdge = 20;
constexpr float kGap = 12;
constexpr float kLabelledGap = 30;  // under a round button, whose label hangs below it
constexpr Color kPanelShade = Palette::kDim.WithAlpha(0.4f);
constexpr Color kSky = Color::FromRgb(0x8fd3dc);

// The scene's one frame, known from the moment that it is built: the others fill it before any service has started.
Ref<Frame> currentFrame;

class UIConfigFunctionality final : public IMainUIConfigure {
 public:
  explicit UIConfigFunctionality(Frame& container) : container_(container) {}

  // The two pairs are always set to opposite states. Opening a panel brings in the backdrop and
  // the grey bar and takes away the bottom bar and map buttons; closing it does the reverse.
  void TurnBottomPanel(bool enable) override {
    container_->bottomBackground->SetActive(enable);
    container_->greyBottomBar->SetActive(enable);
    container_->bannerInfo->SetActive(!enable);
    container_->timerInfo->SetActive(!enable);
  }

  void TopNotificationCameraEnable(bool active) override { container_->MainUICanvas->SetActive(active); }

 private:
  Ref<Frame> container_;
};

// Records the built object under its slot, which is how HudSlotObject() finds it later. The holder
// decides how whatever is added will be arranged.
Node Slot(HudSlot slot, Node holder = EvenRow()) {
  return holder.Name(EnumName(slot) + " Slot").Into(currentFrame->slots[slot]);
}

Node TopBar() {
  Node leader =
      Slot(HudSlot::Leader, Stack()).Size(kLeaderSize).Background(kSky, kLeaderSize / 2).Border(Palette::kInk);
  Node upper =
      EvenRow(Slot(HudSlot::Potatoes), Row(Slot(HudSlot::Clock).Grow(), Slot(HudSlot::Settings).Size(Palette::kTarget))
                                           .Align(Alignment::Stretch)
                                           .Gap(kGap));
  Node lower = EvenRow(Slot(HudSlot::Lives), Slot(HudSlot::Happiness), Slot(HudSlot::Builders),
                       Slot(HudSlot::Development), Slot(HudSlot::Spies));
  return Bar(Row(leader, Column(upper.Gap(kGap), lower.Gap(kGap).MinHeight(68)).Gap(kGap).Grow()).Gap(16))
      .Name("Top Bar");
}

Node BottomBar() {
  return Bar(EvenRow(Slot(HudSlot::Military), Slot(HudSlot::Research), Slot(HudSlot::Factions),
                     Slot(HudSlot::Sacrifice), Slot(HudSlot::Overview))
                 .Gap(kGap)
                 .MinHeight(kTileHeight))
      .Name("Bottom Bar");
}

Node MapButtons() {
  return Stack(
             Slot(HudSlot::Alerts, Column()).Gap(kLabelledGap).Align(Alignment::End).At(Place::TopRight, -kEdge, kEdge),
             Slot(HudSlot::MapViews, Column()).Gap(kGap).At(Place::BottomLeft, kEdge, -kEdge),
             Slot(HudSlot::Tools, Column()).Gap(kGap).At(Place::BottomRight, -kEdge, -kEdge))
      .Name("Map Buttons");
}

}  // namespace

Shared<IMainUIConfigure> Frame::CreateNewSystem() { return MakeShared<UIConfigFunctionality>(*this); }

void BuildMainInterface(Frame& frame) {
  // Has to come before any Slot() call, since each one writes into this frame.
  currentFrame = frame;
  // The map buttons are stored as timerInfo and vanish while a panel is open. The Court slot lies
  // beside them in the stack, so it stays.
  Node overMap = Stack(MapButtons().Fill().Into(frame.timerInfo),
                       Slot(HudSlot::Court, Row()).Gap(kGap).At(Place::TopLeft, kEdge, kEdge));
  // The backdrop and the grey bar start hidden, which matches the state after
  // TurnBottomPanel(false). The grey bar's space is as high as the bottom bar's minimum, so that
  // the layout between the bars keeps its place when they are swapped.
  Stack(Box(kPanelShade).Name("Panel Backdrop").Fill().BlocksTaps().Hidden().Into(frame.bottomBackground),
        Column(TopBar(), overMap.Grow(), BottomBar().Into(frame.bannerInfo),
               Bar(Space(kTileHeight)).Hidden().Into(frame.greyBottomBar))
            .Gap(0)
            .Fill())
      .Name("Main UI")
      .Layer(UiLayer::Hud)
      .Into(frame.MainUICanvas)
      .Build();
}

Ref<GameObject> AddToHud(HudSlot slot, const Node& node) { return node.Build(HudSlotObject(slot)); }

// The slot must have been laid out by BuildMainInterface().
GameObject& HudSlotObject(HudSlot slot) { return *currentFrame->slots.at(slot); }

GameObject& MainInterface() { return *currentFrame->MainUICanvas; }

// Measures timerInfo, which fills the area left between the two bars.
Rect MapBetweenBars() { return currentFrame->timerInfo->GetComponent<Widget>()->screenRect(); }

}  // namespace Kolvane
