/*
 * Builds the guide's widgets and ties them to the given Guide_Object. One column holds the default
 * page and a hidden section for each layout, and the references stored while building are what
 * Guide_Object and its sections later fill with text and pictures. The contents are a drawer over
 * the page, moved by an animator that follows the "On" flag, which the guide's EnterMenu and
 * LeaveMenu set.
 */
#include "menu/guide/guide_screen.h"

#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/ui/tree_view.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kContentsWidth = 860;
constexpr float kSlideSeconds = 0.22f;

Node BodyText(Ref<Text>& text) { return Label().Left().FontSize(38).Into(text); }

Node Table(Guide_Section& section) {
  Node table = Card().Gap(0).Padding(12, 12, 12, 18);
  for (int row = 0; row < GuideInfo::kTableRows; ++row) {
    // The heading must reach TextTable before the label of its row, and the rows must come in
    // order, because DisplayInfo works out row and column from the position alone. Four rows give
    // eight entries.
    table.Add(Row(Heading().FontSize(36).Left().Width(310).Into(section.TextTable),
                  Label().Left().Grow().Into(section.TextTable))
                  .Padding(20, 16)
                  .Background(row % 2 == 0 ? Palette::kSand : Palette::kCream, 16));
  }
  return table;
}

// What stands above a page's text.
Node PageHead(Guide_Section& section) {
  const Node title = Title().FontSize(64).Into(section.TitleObject);
  const auto besideIcon = [&](float size) {
    // Changes a copy, so that only the title beside an icon is set left and grows. The other
    // layouts use it as it is.
    return Row(Icon("", size).Into(section.DisplayImage), Node(title).Left().Grow()).Gap(30);
  };
  switch (section.SectionType) {
    case GuideSectionType::LargeIcon:
      return Column(Inset(Icon("", 340).AlignSelf(Alignment::Center).Into(section.DisplayImage)), title);
    case GuideSectionType::Panel:
      return Column(Picture().Into(section.DisplayImage), title);
    case GuideSectionType::TwoColumnTable:
      return Column(besideIcon(200), Table(section));
    // Leaves the switch for the return below, so that the function ends with a return whatever the
    // value.
    case GuideSectionType::SmallIcon:
      break;
  }
  return Column(besideIcon(150), Divider());
}

void AddSection(Guide_Object& guide, GameObject& pages, GuideSectionType type) {
  GameObject& object = pages.AddChild(EnumName(type));
  auto& section = object.AddComponent<Guide_Section>();
  // Must be set before PageHead, which chooses the layout by it. Left at its default, every
  // section would get the small icon's head.
  section.SectionType = type;
  Scroll(PageHead(section), BodyText(section.DescriptionObject))
      .Padding(0, 0, Palette::kGap, 0)
      .Gap(28)
      .Into(section.Scroller)
      .Hidden()
      .BuildOn(object);
  guide.GuideSectionDict[type] = section;
}

Node DefaultPage(Guide_Object& guide) {
  const Node steward = Figure(520, 2.4f).Set<FigureView>([](FigureView& view) {
    const PotatoFigure figure = AddPotato(view.stage(), "farmer");
    figure.animator.unscaledTime = true;
    figure.animator.Play("Greet");
  });
  return Scroll(Inset(steward), Title().FontSize(64).Into(guide.defaultTitle), BodyText(guide.defaultDescription))
      .Gap(28)
      .Into(guide.defaultPage);
}

// The drawer slides in from the left while "On" is set, and the object goes inactive once it has slid out again.
void AnimateContents(Animator& animator) {
  Widget& shade = *animator.object().GetComponent<Widget>();
  Widget& drawer = Node::Part(shade, "Drawer");
  // `share` is how far the drawer is open. At 0 the offset is (0 - 1) * 860 = -860, just off the
  // left edge, and the shade is clear; at 1 the offset is 0 and the shade has its full dimness.
  const auto open = [&shade, &drawer](float share) {
    drawer.offset.x = (EaseOut(share) - 1) * kContentsWidth;
    shade.SetColor(Palette::kDim.WithAlpha(Palette::kDim.a * share));
  };
  // Puts the drawer outside before any state has posed it.
  open(0);
  animator.unscaledTime = true;
  // Closing plays the same pose backwards, so t = 0.25 shows the drawer 0.75 open, and its last
  // event hides the shade. Closing may only follow Opening: "On" is false from the beginning, and
  // a drawer that was never opened must not slide out.
  animator.AddState({.name = "Closed", .pose = [open](float) { open(0); }})
      .AddState({.name = "Opening", .seconds = kSlideSeconds, .pose = open})
      .AddState({.name = "Closing",
                 .seconds = kSlideSeconds,
                 .pose = [open](float t) { open(1 - t); },
                 .events = {{1, [&shade] { shade.SetVisible(false); }}}})
      .WhenBool("On", true, "Opening")
      .WhenBool("On", false, "Closing", "Opening");
}

Node Contents(Guide_Object& guide) {
  // GetStarted sits on the same object as the tree view. Both references are set here because its
  // OnStart needs them to fill the tree.
  const Node tree = Tree().With<GetStarted>([&guide](GetStarted& contents) {
    contents.GuideInfoLocation = guide;
    contents.m_treeView = contents.object().GetComponent<TreeView>();
  });
  const Node drawer = Bar(Row(Title("Contents").Left().Grow(),
                              IconButton("icons/back").Name("Hide Contents").OnTap(guide, &Guide_Object::LeaveMenu)),
                          Scroll(tree).Padding(0, 0, Palette::kGap, 0))
                          .Name("Drawer")
                          .Padding(Palette::kMargin, 28, Palette::kGap, Palette::kMargin)
                          .Width(kContentsWidth);
  // An empty button that fills the width next to the drawer, so that a tap outside the contents
  // closes them.
  const Node beside = Node::Of<Button>("Beside Contents").Grow().OnTap(guide, &Guide_Object::LeaveMenu);
  return Row(drawer, beside)
      .Name("Contents Panel")
      .Align(Alignment::Stretch)
      .Gap(0)
      .BlocksTaps()
      .Layer(UiLayer::Guide)
      .With<Animator>(AnimateContents)
      .Into(guide.MenuAnimator)
      .Hidden();
}

}  // namespace

void BuildGuideScreen(Guide_Object& guide) {
  Ref<GameObject> pages;
  Page("Guide", Column(DefaultPage(guide)).Grow().Into(pages),
       PrimaryButton("Contents", "icons/guide").OnTap(guide, &Guide_Object::EnterMenu))
      .Layer(UiLayer::Guide)
      .OnClose(guide, &Guide_Object::UnloadGuideScene)
      .Build(guide);
  // Has to follow the build above, which fills `pages`. The sections become siblings of the
  // default page, and SetUpMenu leaves one of them showing.
  for (GuideSectionType type : EnumValues<GuideSectionType>()) AddSection(guide, *pages, type);
  Contents(guide).Build(guide);
}

}  // namespace Kolvane
