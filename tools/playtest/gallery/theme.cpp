// The theme's widgets on their own.
#include "theme/theme.h"

#include "platform/ui/tree_view.h"
#include "playtest/gallery.h"
#include "theme/modifier_row.h"
#include "theme/pie_graph.h"
#include "theme/potato_figure.h"
#include "theme/section_dropdown.h"
#include "theme/swipe_menu.h"

namespace Kolvane {
namespace {

// SwipeSelector wants something to report swipes to, and this accepts the result without acting on
// it.
class IdleMenu : public Component, public ISwipeReactable {
 public:
  void SwipeResult(int) override {}
};

// Serves where a widget takes a handler but the picture needs no outcome, as on closing or
// confirming.
void Nothing() {}

// Hidden(false) shows the badge whatever state Badge starts it in.
Node ShownBadge(std::string count) { return Badge(std::move(count)).Hidden(false); }

// The bar's value and its text are independent, so the caller has to keep them in step, as with
// 0.7 and "70/100". An empty text leaves the bar unlabelled. The lambdas copy their values, so
// they do not depend on these parameters still being there when they run.
Node Progress(Color color, float value, std::string text) {
  return ProgressBar(color).Set<Slider>([value](Slider& bar) { bar.SetValue(value); }).Set<Text>([text](Text& label) {
    label.SetText(text);
  });
}

Node Potato(std::string character) {
  // The potato is put on the view's own stage, so it can be added only through the FigureView and
  // not as a child node. The name is copied into the lambda for the same reason as in Progress.
  return Figure(360).Set<FigureView>([character](FigureView& view) { AddPotato(view.stage(), character); });
}

void ShowMainScreen(Driver&) {
  // In the first row the two pills grow to share the width that the menu button leaves. The five
  // pills of the second row are spaced evenly instead.
  const Node top =
      Bar(Row(StatPill("icons/potato", "1240").Grow(), StatPill("icons/calendar", "Day 12").Grow(),
              IconButton("icons/menu")),
          EvenRow(StatPill("icons/heart", "3"), StatPill("icons/happiness_3", "82"), StatPill("icons/builder", "1/2"),
                  StatPill("icons/development", "14"), StatPill("icons/spy", "1/1"))
              .Gap(12));
  const Node bottom = Bar(EvenRow(TileButton("icons/military", "Military"),
                                  TileButton("icons/research", "Research").Add(ShownBadge("2")),
                                  TileButton("icons/factions", "Factions"), TileButton("icons/sacrifice", "Sacrifice"),
                                  TileButton("icons/overview", "Overview"))
                              .Gap(12));
  // `top` and `bottom` are const, so they are copied before docking, which changes the node it is
  // called on.
  Stack(Node(top).DockTop(), Node(bottom).DockBottom(),
        RoundButton("icons/attack", "Attack").At(Place::Center, 120, -500),
        RoundButton("icons/spy", "Spy").At(Place::Center, 270, -400),
        Bubble(Icon("icons/builder", 48), Label("0:48")).At(Place::Center, -200, -450))
      .Background(Palette::kSea)
      .Layer(UiLayer::Hud)
      .Build();
}

void ShowPanel(Driver& game) {
  // Built first, so that the panel has a full screen behind it to cover. ShowSheet does the same.
  ShowMainScreen(game);
  Panel("Surface Metals", FramedPicture("map/sea").Add(Potato("rebel")),
        Label("A farmer has blunted three hoes on something shiny. The smiths want it for helmets, the masons want it "
              "for nails, and both are <i>shouting</i>."),
        PrimaryButton("Arm the garrison!"), Label("<color=green>+75 Infantry in the capital</color>"),
        PrimaryButton("Nails. Lots of nails."),
        Label("<color=green>+2 Development cap</color>, <color=red>-40 Potatoes</color>"))
      .OnClose(Nothing)
      .Build();
}

void ShowSheet(Driver& game) {
  ShowMainScreen(game);
  Sheet("Build",
        Row(Icon("icons/farm", 160),
            Column(Heading("Potato Patch").Left(), Label("Grows a modest crop, and a great deal of gossip.").Left())
                .Gap(4)
                .Grow()),
        Well(Row(Cost("icons/potato", "120"), Cost("icons/clock", "0:45"), Cost("icons/builder", "1")).Gap(60)),
        EvenRow(SecondaryButton("Chop", "icons/chop"), PrimaryButton("Build", "icons/build")))
      .OnClose(Nothing)
      .Build();
}

void ShowControls(Driver&) {
  // This only describes the controls. Nothing appears until the page that holds them is built at
  // the end.
  const Node controls =
      Scroll(EvenRow(PrimaryButton("Primary"), SecondaryButton("Secondary")),
             EvenRow(DangerButton("Danger"), GoldButton("250", "icons/gold_chips")),
             PrimaryButton("Train", "icons/infantry").Set<Button>([](Button& button) {
               // Set on the button itself, which shows the disabled look beside the working
               // buttons above.
               button.SetDisabledReason("Not enough potatoes");
             }),
             Row(Icon("icons/music"), SliderBar(0, 1, 0.6f)), Progress(Palette::kGo, 0.7f, "70/100"),
             Progress(Palette::kDanger, 0.2f, ""), Divider(), Switch("Show the tutorial", true),
             Switch("Rain and snow"), EvenRow(Checkbox("Potatoes", true), Checkbox("Builders")), TextField("Your name"),
             Card(Title("Outlined names"),
                  Row(OutlinedLabel("White"), OutlinedLabel("Russet").Tint(Palette::kWell),
                      OutlinedLabel("Yellow").Tint(Palette::kGold)),
                  Caption("The <color=#ffffff>White</color> potatoes send their <b>regards</b>.")));
  // The other two tabs are empty columns, there to fill out the tab bar. The first one holds all
  // the controls.
  Page("Controls", Tabs({{"Buttons", controls}, {"Lists", Column()}, {"Charts", Column()}})).OnClose(Nothing).Build();
}

void ShowReadouts(Driver&) {
  // SwipeSelector below takes a reference to a live component, so an empty stack is built first to
  // carry it. The page itself is built later.
  IdleMenu& menu = Stack().Build()->AddComponent<IdleMenu>();
  const Node pie = PieChart({Palette::kRusset, Palette::kDanger, Palette::kGold}, {"Russet", "Red", "Yellow"}, 260)
                       .Set<PieGraph>([](PieGraph& graph) {
                         // The values go with the colours and names by position, so the three
                         // lists must have the same length. They add up to 12, which makes Russet
                         // 7/12, Red 2/12 and Yellow 3/12 of the pie.
                         graph.MakeGraph({7, 2, 3});
                       });
  const Node outline = Tree().Set<TreeView>([](TreeView& tree) {
    tree.SetItems({{"Buildings", "icons/build", {}, {{"Farms", "icons/farm"}}, true},
                   {"War", "icons/military", {}, {{"Sieges"}}}});
  });
  // The section's vector repeats one modifier row three times, which is enough to fill a list
  // without writing out three.
  Page("Read-outs",
       SwipeSelector(menu, {Card(Icon("icons/infantry", 140), Heading("Infantry")), Card(Heading("Ranged"))}), pie,
       Well(StatRow("icons/sword", "Attack", "<color=green>+15%</color>"),
            StatRow("icons/shield", "Health", "<color=red>-5%</color>")),
       Section("Modifiers",
               std::vector<Node>(
                   3, ModifierRow("icons/sprout", "Good Harvest", "<color=green>+10% Potatoes</color> for 3 days")),
               420),
       outline)
      .OnClose(Nothing)
      .Build();
}

void ShowDiagram(Driver&) {
  std::vector<Ref<Widget>> nodes;
  std::vector<Ref<LinkLine>> lines;
  // Into adds the built widget to the vector. The node is used twice in the stack, so `lines` ends
  // up with two separate widgets.
  const Node line = Node::Of<LinkLine>("Line").Tint(Palette::kRusset).Into(lines);
  // The order of the buttons decides their index in `nodes`: Swords is 0, Shields 1 and Forts 2.
  // The loop at the end depends on it.
  const Node diagram = Stack(line, line, RoundButton("icons/sword", "Swords").At(Place::Top, 0, 40).Into(nodes),
                             RoundButton("icons/shield", "Shields").At(Place::Top, -200, 300).Into(nodes),
                             RoundButton("icons/fort", "Forts").At(Place::Top, 200, 300).Disabled().Into(nodes));
  const Node card = Card(Icon("icons/gift", 160), Heading("Offer"), Cost("icons/potato", "300")).Width(280);
  // `nodes` and `lines` are filled by this build, so the lines can be joined up only afterwards.
  // The card is copied six times, which comes to 1680 in width before any gaps.
  Page("Diagram", Scroll(Node(diagram).Height(2400)), ScrollRow(std::vector<Node>(6, card))).Build();
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i]->from = nodes[0];
    lines[i]->to = nodes[i + 1];
  }
}

void ShowConfirm(Driver& game) {
  ShowControls(game);
  // Built after the controls so that it lies over them, and explicitly shown, since a popup would
  // otherwise wait to be opened.
  ConfirmPopup("Start afresh?", "Your campaign will be composted.", "New game", Nothing).Hidden(false).Build();
}

// These entries start from an empty stage, because the functions above build all that is to be
// seen, including any screen behind a panel.
const Register<GalleryEntry> kPanel({"theme-panel", EmptyStage, ShowPanel});
const Register<GalleryEntry> kSheet({"theme-sheet", EmptyStage, ShowSheet});
const Register<GalleryEntry> kControls({"theme-controls", EmptyStage, ShowControls});
const Register<GalleryEntry> kReadouts({"theme-readouts", EmptyStage, ShowReadouts});
const Register<GalleryEntry> kDiagram({"theme-diagram", EmptyStage, ShowDiagram});
const Register<GalleryEntry> kConfirm({"theme-confirm", EmptyStage, ShowConfirm});

}  // namespace
}  // namespace Kolvane
