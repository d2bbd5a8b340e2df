#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/render/pictures.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/world_canvas.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using LayoutTest = GameTest;

const std::string kLongText = "A farmer has blunted three hoes on something shiny, and the smiths want it for helmets.";

Node Block(float width, float height) { return Stack().Size(width, height); }

std::string LinesOf(std::string_view text, std::string_view widestLine) {
  std::vector<std::string> lines;
  for (const TextLine& line : WrapText(ParseRichText(text), {}, MeasureText(widestLine, {})).lines) {
    lines.emplace_back();
    for (const TextRun& run : line.runs) lines.back() += run.text;
  }
  return Join(lines, "|");
}

TEST(RichText, ReadsTagsAndLeavesTheRestAlone) {
  const std::vector<TextRun> runs =
      ParseRichText("<color=#ff000080>a<color=GREEN><i>b</i></color>c</color> 1 < 2 <color=nope></color>");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color->onLight, Color::FromBytes(255, 0, 0, 128));
  EXPECT_TRUE(runs[1].italic);
  EXPECT_GT(runs[1].color->onDark.Brightness(), runs[1].color->onLight.Brightness());
  EXPECT_EQ(runs[2].color->onLight, runs[0].color->onLight);
  EXPECT_EQ(runs[3].text, " 1 < 2 <color=nope>");
  EXPECT_FALSE(runs[3].color);
}

TEST(RichText, Wraps) {
  EXPECT_EQ(LinesOf("one two three", "one two"), "one two|three");
  EXPECT_EQ(LinesOf("one\n\ntwo", "one two"), "one||two");
  EXPECT_EQ(LinesOf("one <color=red>two</color>s", "one two"), "one|twos");
  EXPECT_EQ(LinesOf("deep-fried", "deep-fr"), "deep-|fried");
  EXPECT_EQ(LinesOf("lose -35", "lose -3"), "lose|-35");
  EXPECT_EQ(LinesOf("ééééé", "éé"), "éé|éé|é");
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndItsLongestTextGivesWay) {
  std::vector<Ref<Widget>> grown;
  Ref<Text> longText, shortText;
  Column(Row(Block(100, 50), Stack().Grow().Into(grown), Stack(Block(50, 10)).Grow(3).Into(grown)).Gap(50).Width(1000),
         Row(Label(kLongText).Into(longText), Label("Buy it now").Into(shortText)).Width(600))
      .Layer(UiLayer::Hud)
      .Build();
  EXPECT_EQ(grown[0]->rect(), (Rect{150, 25, 200, 0}));
  EXPECT_FLOAT_EQ(grown[1]->rect().width, 600);
  EXPECT_FLOAT_EQ(shortText->rect().width, MeasureText("Buy it now", {}));
  EXPECT_GT(longText->rect().height, 3 * shortText->rect().height);
  EXPECT_NEAR(shortText->rect().xMax(), 600, 0.1);
}

TEST_F(LayoutTest, HiddenAndDestroyedRowsGiveUpTheirRoomAtOnce) {
  std::vector<Ref<Widget>> rows;
  Ref<Widget> list;
  const Node row = Block(100, 100).Into(rows);
  Column(row, row, row).Gap(10).Into(list).Hidden().Layer(UiLayer::Hud).Build();
  EXPECT_FLOAT_EQ(rows[2]->rect().y, 220);
  rows[0]->SetVisible(false);
  EXPECT_FLOAT_EQ(rows[2]->rect().y, 110);
  rows[1]->object().Destroy();
  EXPECT_FLOAT_EQ(rows[2]->rect().y, 0);
  list->Clear();
  row.Build(list);
  EXPECT_FLOAT_EQ(rows[3]->rect().y, 0);
}

// A tree's version moves with every change inside it that its layout may depend on, and with none elsewhere: what
// keeps a pin's measure by it is then measured again exactly when the pin changes.
TEST_F(LayoutTest, ATreesVersionMovesWithWhatChangesInItAlone) {
  Ref<Text> text, other, hud;
  Ref<Widget> inner;
  const Ref<GameObject> pin = Bubble(Column(Label("0:18").Into(text), Stack().Into(inner))).InWorld().Build();
  const Ref<GameObject> next = Bubble(Label("Collect 20").Into(other)).InWorld().Build();
  Label("Gold 20").Into(hud).Layer(UiLayer::Hud).Build();
  GameObject& spare = inner->object().AddChild("Spare");
  const Widget& pinRoot = *pin->GetComponent<Widget>();
  const Widget& nextRoot = *next->GetComponent<Widget>();
  struct Change {
    std::string name;
    std::function<void()> make;
    bool movesPin, movesNext;
  };
  const std::vector<Change> changes{
      {"a text in the pin", [&] { text->SetText("RAID! 1:23:45"); }, true, false},
      {"a text in the other pin", [&] { other->SetText("Collect 40"); }, false, true},
      {"a text of the screen's", [&] { hud->SetText("Gold 40"); }, false, false},
      {"a layout edited deep in it", [&] { inner->EditLayout().minWidth = 300; }, true, false},
      {"a child hidden", [&] { text->SetVisible(false); }, true, false},
      {"a child shown", [&] { text->SetVisible(true); }, true, false},
      {"a component added", [&] { spare.AddComponent<Image>().SetPicture("icons/spyglass"); }, true, false},
      {"a component removed", [&] { spare.GetComponent<Image>()->DestroyComponent(); }, true, false},
      {"a child moved to the other pin", [&] { text->object().SetParent(*next); }, true, true},
      {"a child destroyed", [&] { text->object().Destroy(); }, false, true},
      {"a child added", [&] { Label("+5").Build(*inner); }, true, false},
      {"a change told of no object", [] { LayoutPass::Invalidate(); }, true, true},
  };
  for (const Change& change : changes) {
    const unsigned pinBefore = LayoutPass::VersionOf(pinRoot);
    const unsigned nextBefore = LayoutPass::VersionOf(nextRoot);
    change.make();
    EXPECT_EQ(LayoutPass::VersionOf(pinRoot) != pinBefore, change.movesPin) << change.name;
    EXPECT_EQ(LayoutPass::VersionOf(nextRoot) != nextBefore, change.movesNext) << change.name;
    EXPECT_EQ(LayoutPass::VersionOf(*inner), LayoutPass::VersionOf(pinRoot)) << change.name;
  }
}

TEST_F(LayoutTest, GridsAndAnchorsFollowTheScreen) {
  std::vector<Ref<Widget>> cells;
  Ref<Widget> corner;
  const Node cell = Stack().Height(100).Into(cells);
  Stack(Grid(2, cell, cell, cell).Gap(40), Block(100, 100).At(Place::BottomRight, -10, -20).Into(corner))
      .Layer(UiLayer::Hud)
      .Build();
  EXPECT_EQ(cells[2]->screenRect(), (Rect{0, 140, 520, 100}));
  EXPECT_EQ(corner->screenRect(), (Rect{970, 1800, 100, 100}));
  game.Resize({1440, 1920});
  EXPECT_EQ(cells[1]->screenRect(), (Rect{740, 0, 700, 100}));
  EXPECT_EQ(corner->screenRect(), (Rect{1330, 1800, 100, 100}));
}

TEST_F(LayoutTest, ALongListInAPanelScrollsAndLeavesTheButtonInView) {
  Ref<ScrollView> list;
  Ref<Widget> button;
  Panel("Modifiers", Scroll(std::vector<Node>(40, Label(kLongText))).Into(list), PrimaryButton("Done").Into(button))
      .Build();
  for (const WindowSize size : {WindowSize{900, 2100}, {1080, 1920}, {1200, 1600}}) {
    game.Resize(size);
    EXPECT_GT(list->maxScroll().y, 0);
    EXPECT_EQ(button->object().GetComponentInParent<ScrollView>()->maxScroll().y, 0);
    EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>{});
  }
}

// A panel that stands alone gives a tall screen to its picture; an ordinary one stays as high as what it holds.
TEST_F(LayoutTest, ATallPanelSpendsATallScreenOnItsPicture) {
  Ref<Widget> tall, plain;
  TallPanel("Alone", GrowingPicture("icons/trophy", 240, 2400).Into(tall), PrimaryButton("Done")).Build();
  Panel("Plain", GrowingPicture("icons/trophy", 240, 2400).Into(plain)).Build();
  game.Resize({1080, 1920});
  const float usual = tall->rect().height;
  game.Resize({1080, 2520});
  EXPECT_GT(usual, 240);
  EXPECT_GT(tall->rect().height, usual + 200);
  EXPECT_EQ(plain->rect().height, 240);
}

// A scene keeps its middle in view when room is short, and stops growing where its picture ends.
TEST_F(LayoutTest, AGrowingSceneTakesTheRoomLeftUpToItsWholePicture) {
  const Vec2 own = Pictures::Size("endings/defeat");
  // The height that the rest of the column takes, and the scene's.
  const std::pair<float, float> cases[] = {{2300, 1000 / 2.2f}, {1400, 2520 - 1400}, {200, 1000 * own.y / own.x}};
  std::vector<Ref<Widget>> scenes;
  for (const auto& [taken, height] : cases) {
    Column(GrowingScene("endings/defeat").Into(scenes), Block(10, taken))
        .Gap(0)
        .Width(1000)
        .Layer(UiLayer::Hud)
        .Build();
  }
  game.Resize({1080, 2520});
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(scenes[i]->rect().height, cases[i].second, 0.5) << i;
}

TEST_F(LayoutTest, FaultsAreReported) {
  Stack(Label("shrinks to fit").Size(190, 44).At(Place::TopLeft), Label(kLongText).Size(200, 40).At(Place::Top, 0, 500),
        Label("over").At(Place::Left), Label("under").At(Place::Left, 10),
        PrimaryButton().Name("Lost").At(Place::Right, 50))
      .Layer(UiLayer::Hud)
      .Build();
  const std::vector<std::string> faults = Ui::LayoutFaults();
  ASSERT_EQ(faults.size(), 3u) << Join(faults, "\n");
  EXPECT_TRUE(faults[0].ends_with("is cut off."));
  EXPECT_EQ(faults[1], "The text \"over\" overlaps \"under\".");
  EXPECT_EQ(faults[2], "The control \"Lost\" is off the screen.");
}

// A text is cut where the player cannot see the rest: under a mask, under what is drawn after it, or at the edge of a
// scroll view that leaves out whole lines, so that nothing shows that it goes on.
TEST_F(LayoutTest, TextCutByAMaskALaterSiblingOrAScrollViewIsReported) {
  Ref<Widget> lead;
  Ref<Text> description;
  Column(Stack(Label("Half under a mask").At(Place::Right, 120)).Size(400, 80).Clip(),
         Stack(Label("Half under a box"), Box(Palette::kInk).Size(100, 60)).Size(400, 80),
         Scroll(Block(400, 0).Into(lead), Label(kLongText).Width(400).Into(description)).Size(400, 300))
      .Layer(UiLayer::Hud)
      .Build();
  const std::vector<Rect> lines = description->LineBounds();
  ASSERT_GE(lines.size(), 2u);
  const float betweenLines = (lines[0].yMax() + lines[1].y) / 2;
  const float throughLine = lines[1].y + lines[1].height / 2;
  for (const auto& [edge, unseen] : {std::pair{betweenLines, true}, {throughLine, false}}) {
    lead->EditLayout().height = 300 - description->layout().margin.top - edge - Palette::kGap;
    std::vector<std::string> faults = Ui::LayoutFaults();
    ASSERT_EQ(faults.size(), unseen ? 3u : 2u) << Join(faults, "\n");
    EXPECT_EQ(faults[0], "The text \"Half under a mask\" is cut off by \"Stack\".");
    EXPECT_EQ(faults[1], "The text \"Half under a box\" is covered by \"Box\".");
    if (unseen) {
      EXPECT_EQ(faults[2], "The text \"" + kLongText.substr(0, 60) + "\" ends unseen at the edge of \"Scroll\".");
    }
  }
}

// A card that the edge of a list cuts shows that the list goes on, even where the edge falls between two lines of its
// text.
TEST_F(LayoutTest, ACardCutByTheEdgeOfAListIsNoFault) {
  Ref<Widget> lead;
  Ref<ScrollView> list;
  Ref<Text> description;
  Scroll(Block(400, 0).Into(lead), Card(Label(kLongText).Into(description)), Card(Label(kLongText)))
      .Size(400, 300)
      .Into(list)
      .Layer(UiLayer::Hud)
      .Build();
  ASSERT_EQ(Ui::LayoutFaults(), std::vector<std::string>{});
  const std::vector<Rect> lines = description->LineBounds();
  ASSERT_GE(lines.size(), 2u);
  const float betweenLines = WidgetTree::ToScreen(*description).Apply({0, (lines[0].yMax() + lines[1].y) / 2}).y;
  lead->EditLayout().height = list->screenRect().yMax() - betweenLines;
  EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>{});
}

// A picture that grows into the room left over was meant to fit its screen; a list that scrolls past it squeezes it.
TEST_F(LayoutTest, APictureSqueezedByAScrollingListIsReported) {
  Ref<Widget> below;
  Scroll(GrowingScene("endings/defeat"), Block(10, 100).Into(below)).Size(1000, 1500).Layer(UiLayer::Hud).Build();
  EXPECT_EQ(Ui::LayoutFaults(), std::vector<std::string>{});
  below->EditLayout().height = 1400;
  EXPECT_EQ(Ui::LayoutFaults(),
            std::vector<std::string>{"The picture \"Growing Scene\" is squeezed while \"Scroll\" scrolls."});
}

// A box with a figure on its stage that shows none of it looks empty; a hand reaching in is not the figure.
TEST_F(LayoutTest, AFigureOutOfItsBoxIsReported) {
  Ref<FigureView> view;
  Stack(Figure(170).Clip().Into(view)).Name("Box").Size(170, 170).Layer(UiLayer::Hud).Build();
  SpriteRenderer& body = AddSprite(view->stage(), "Body", "icons/potato");
  body.SetSize({1, 1});
  for (const auto& [x, out] : {std::pair{0.f, false}, {0.8f, false}, {1.5f, true}, {-2.2f, true}}) {
    body.object().SetLocalPosition({x, 0.5f});
    EXPECT_EQ(Ui::LayoutFaults(),
              out ? std::vector<std::string>{"The figure in \"Box\" is out of sight."} : std::vector<std::string>{})
        << x;
  }
}

// A locked page shows faintly through its veil, and the notice on the veil hides each of its lines whole, and all of
// them, or none, the tops and tails of the letters included.
TEST_F(LayoutTest, ANoticeOnAVeilThatCutsTheLinesBelowItIsReported) {
  Ref<Text> page;
  Ref<Widget> lead, notice;
  Stack(Column(Block(600, 300), Label(kLongText).Width(600).Into(page)),
        Column(Block(600, 0).Into(lead), Card(Block(560, 100)).Into(notice))
            .Background(Palette::kSand.WithAlpha(0.82f))
            .BlocksTaps()
            .Fill())
      .Size(600, 900)
      .Layer(UiLayer::Hud)
      .Build();
  const std::vector<Rect> lines = page->InkLineBounds();
  ASSERT_GE(lines.size(), 2u);
  const float top = WidgetTree::ToScreen(*page).Apply({0, lines.front().y}).y;
  const float bottom = WidgetTree::ToScreen(*page).Apply({0, lines.back().yMax()}).y;
  // From the top of the veil to that of the notice, less the room that the veil gives before it.
  const float before = notice->screenRect().y - lead->screenRect().y;
  const auto faultsWithTheNoticeFrom = [&](float y) {
    lead->EditLayout().height = y - lead->screenRect().y - before;
    return Ui::LayoutFaults();
  };
  const std::vector<std::string> cut{"Part of \"" + kLongText.substr(0, 60) + "\" is hidden by \"Card\"."};
  const float height = notice->screenRect().height;
  EXPECT_EQ(faultsWithTheNoticeFrom(top - height - 10), std::vector<std::string>{});
  EXPECT_EQ(faultsWithTheNoticeFrom(top - height + 8), cut) << "the tops of the first line";
  EXPECT_EQ(faultsWithTheNoticeFrom(bottom - 8), cut) << "the tails of the last line";
  EXPECT_EQ(faultsWithTheNoticeFrom(bottom + 10), std::vector<std::string>{});
}

// A card over a text of three lines, the last the shortest, hides all of it or none: no letter shows above, below or
// beside it.
TEST(CardOverText, HidesWholeTextsOrNone) {
  const Ui::SeenText text{{{100, 100, 600, 40}, {100, 150, 600, 40}, {250, 200, 300, 40}}, "three lines"};
  struct Case {
    const char* what;
    Rect card;
    bool hidesPart;
  };
  const Case cases[] = {
      {"none of it, above", {0, 0, 800, 95}, false},
      {"all of it", {0, 0, 800, 245}, false},
      {"the whole height of each line, but their ends show beside it", {0, 0, 650, 245}, true},
      {"the starts of the long lines, though its side misses the short one", {0, 0, 240, 245}, true},
      {"none of it, its side clear of the short last line", {0, 195, 240, 100}, false},
      {"all but the last line", {0, 0, 800, 195}, true},
      {"through the middle of a line", {0, 0, 800, 170}, true},
      {"the last line only, from below", {0, 195, 800, 200}, true},
  };
  for (const Case& given : cases) EXPECT_EQ(Ui::HidesPartOf(given.card, text), given.hidesPart) << given.what;
}

// An icon or a badge of the screen below shows beside the card's edge as plainly as the end of a word, and a sliver
// of it as if the card had been laid on it by mistake; one under a panel is out of sight already.
TEST_F(LayoutTest, ACardHidesTheIconsAndBadgesOfTheScreenBelowWholeOrNone) {
  Ref<Widget> icon, badge, hidden, tabBadge, card;
  Column(Icon("icons/potato", 80).Into(icon), Stack(Block(80, 80), Badge().Hidden(false).Into(badge)),
         Stack(Icon("icons/potato", 80).Into(hidden), Block(120, 120).Background(Palette::kSand)),
         TabButton("Tab").Add(Badge().Hidden(false).Into(tabBadge)))
      .Gap(200)
      .At(Place::TopLeft, 300, 200)
      .Layer(UiLayer::Hud)
      .Build();
  Card(Block(200, 200)).At(Place::TopLeft).Layer(UiLayer::Tutorial).Into(card).Build();
  game.Wait(0.1);
  const auto faultsWithTheCardTo = [&](Widget& thing, float share) {
    const Rect area = thing.screenRect();
    const Rect at = card->screenRect().Moved(-card->offset);
    card->offset = Vec2{area.x + area.width * share - at.width - at.x, area.center().y - at.height / 2 - at.y};
    return Ui::TextsCutBy(*card);
  };
  EXPECT_EQ(faultsWithTheCardTo(*icon, 1.2f), std::vector<std::string>{});
  EXPECT_EQ(faultsWithTheCardTo(*icon, -0.2f), std::vector<std::string>{});
  EXPECT_EQ(faultsWithTheCardTo(*icon, 0.5f), std::vector<std::string>{"Part of \"Icon\" is hidden by \"Card\"."});
  EXPECT_EQ(faultsWithTheCardTo(*badge, 1.5f), std::vector<std::string>{});
  const std::vector<std::string> sliver = faultsWithTheCardTo(*badge, 0.8f);
  EXPECT_TRUE(std::ranges::count(sliver, "Part of \"Badge\" is hidden by \"Card\".")) << Join(sliver, "\n");
  EXPECT_EQ(faultsWithTheCardTo(*hidden, 0.5f), std::vector<std::string>{});
  // A badge pinned to a tab's corner, as the research page's, whose figure the card hides while its rim shows.
  EXPECT_EQ(faultsWithTheCardTo(*tabBadge, 0.8f), std::vector<std::string>{"Part of \"Badge\" is hidden by \"Card\"."});
}

// The ring's buttons stand on the map: a card whose edge crosses one leaves half a circle in sight beside it.
TEST_F(LayoutTest, ACardHidesAButtonOnTheMapWholeOrNone) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  const Ref<GameObject> spy = RoundButton("icons/spyglass", "Spy").Name("Spy Button").InWorld().Build();
  Ref<Widget> card;
  Card(Block(300, 300)).At(Place::TopLeft).Layer(UiLayer::Tutorial).Into(card).Build();
  game.Wait(0.1);
  const auto faultsWithTheCardTop = [&](float below) {
    const Rect area = spy->GetComponent<Widget>()->screenRect();
    const Rect at = card->screenRect().Moved(-card->offset);
    card->offset = Vec2{area.center().x - at.width / 2 - at.x, area.y + below - at.y};
    return Ui::TextsCutBy(*card);
  };
  const float height = spy->GetComponent<Widget>()->screenRect().height;
  EXPECT_EQ(faultsWithTheCardTop(height / 2),
            std::vector<std::string>{"Part of \"Spy Button\" is hidden by \"Card\"."});
  EXPECT_EQ(faultsWithTheCardTop(-card->screenRect().height - 10), std::vector<std::string>{});
}

// On the map a board or a bubble shows as one thing, whatever it holds: a card whose edge runs across a battle's board
// leaves its rim in sight though its words are hidden whole, and one across the icons of a province's terrain under
// the ring leaves half a bubble of pictures. A province's name makes its bubble as wide as the name, and its rim shows
// as plainly.
TEST_F(LayoutTest, ACardHidesABoardOrABubbleOfPicturesOnTheMapWholeOrNone) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  const Ref<GameObject> board = Column(Heading("302 HP"), ProgressBar(Palette::kGo).Height(22).Width(110))
                                    .Name("Health Board")
                                    .Background(Palette::kPaper, 16)
                                    .Padding(10, 4, 10, 10)
                                    .InWorld()
                                    .Build();
  const Ref<GameObject> terrain =
      Bubble(Icon("icons/potato", 48), Icon("icons/potato", 48)).Name("Modifiers").InWorld().Build();
  terrain->SetPosition({0, -4});
  const Ref<GameObject> tag = Bubble(Heading("Mashwood Hill").FontSize(36)).Name("Name Tag").InWorld().Build();
  tag->SetPosition({0, 3});
  Ref<Widget> card;
  Card(Block(600, 300)).At(Place::TopLeft).Layer(UiLayer::Tutorial).Into(card).Build();
  game.Wait(0.1);
  // Where the card's bottom edge crosses the thing, at this share of its height.
  const auto faultsWithTheCardEndingAcross = [&](const GameObject& thing, float share) {
    const Rect area = thing.GetComponent<Widget>()->screenRect();
    const Rect at = card->screenRect().Moved(-card->offset);
    card->offset = Vec2{area.center().x - at.width / 2 - at.x, area.y + area.height * share - at.yMax()};
    return Ui::TextsCutBy(*card);
  };
  const struct {
    const GameObject& thing;
    float share;
    bool cut;
    const char* what;
  } cases[] = {
      {*board, 0.8f, true, "its words hidden whole, its rim and bar in sight"},
      {*board, 1.1f, false, "all of it hidden"},
      {*board, -0.1f, false, "all of it in sight"},
      {*terrain, 0.5f, true, "through its icons"},
      {*terrain, 0.9f, true, "its icons hidden whole, the bottom of the bubble in sight"},
      {*terrain, 1.1f, false, "all of it hidden"},
      {*tag, 0.9f, true, "a name wider than a small board hidden whole, the bottom of its bubble in sight"},
      {*tag, 1.1f, false, "all of the name's bubble hidden"},
  };
  for (const auto& [thing, share, cut, what] : cases) {
    const std::vector<std::string> faults = faultsWithTheCardEndingAcross(thing, share);
    const std::string fault = "Part of \"" + thing.name() + "\" is hidden by \"Card\".";
    // Its bar or icons cut with it may be named too; nothing is when it is whole.
    EXPECT_EQ(std::ranges::count(faults, fault) == 1, cut) << what << "\n" << Join(faults, "\n");
    EXPECT_TRUE(cut || faults.empty()) << what << "\n" << Join(faults, "\n");
  }
}

TEST_F(LayoutTest, LabelsOnTheMapLeaveTimersAndPicturesInSight) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  SpriteRenderer& capital = AddSprite(Scenes::ActiveRoot(), "Capital", "icons/potato");
  capital.SetSize({1, 1});
  capital.keptInSight = true;
  RoundButton("icons/spyglass", "Report").InWorld().Build()->SetPosition({2, -2});
  Bubble(Label("RAID! 0:18")).InWorld().Build()->SetPosition({0, 2.5f});
  const Ref<GameObject> pin = Bubble(Label("Collect 20")).InWorld().Build();
  const Ref<GameObject> board = Card(Label("NEXT WAVE: 0:56")).Size(300, 200).InWorld().Build();
  Bubble(Label("+20")).InWorld().Build()->GetComponent<WorldCanvas>()->passing = true;
  const auto faultsWith = [&](Vec3 pinAt, Vec3 boardAt) {
    pin->SetPosition(pinAt);
    board->SetPosition(boardAt);
    return Ui::MapLabelFaults();
  };
  EXPECT_EQ(faultsWith({0, -2.5f}, {-1.5f, -2}), std::vector<std::string>{});
  const std::vector<std::string> faults = faultsWith({0, 2.5f}, {0, 0});
  ASSERT_EQ(faults.size(), 3u) << Join(faults, "\n");
  EXPECT_EQ(faults[0], "The text \"RAID! 0:18\" on the map is covered by \"Bubble\".");
  EXPECT_EQ(faults[1], "The text \"RAID! 0:18\" on the map overlaps \"Collect 20\".");
  EXPECT_EQ(faults[2], "The picture \"Capital\" on the map is hidden under its labels.");
  EXPECT_EQ(faultsWith({0, -2.5f}, {1.5f, -2}), std::vector<std::string>{});
  EXPECT_EQ(faultsWith({2.7f, -2.5f}, {-1.5f, -2}),
            std::vector<std::string>{"The text \"Collect 20\" on the map is cut by the window's side."});
}

// The letter box of a line ends a little above the tails of "p" and "y", which a board just below still hides.
TEST_F(LayoutTest, ABoardOnTheMapThatHidesTheTailsOfANameAboveItCoversIt) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  Ref<Text> name;
  Bubble(Label("Spy Outpost").FontSize(90).Into(name)).InWorld().Build()->SetPosition({0, 2});
  const Ref<GameObject> board = Card(Label("0:22")).Size(500, 120).InWorld().Build();
  const Rect letters = BoundsOf(WidgetTree::ToScreen(*name), name->LetterBounds());
  for (const auto& [below, covers] : {std::pair{-1.f, true}, {8.f, false}}) {
    const float top = board->GetComponent<Widget>()->screenRect().y;
    const Vec3 shift{0, Camera::CanvasToWorld({0, letters.yMax() + below}).y - Camera::CanvasToWorld({0, top}).y};
    board->SetPosition(board->position() + shift);
    EXPECT_EQ(Ui::MapLabelFaults(),
              covers ? std::vector<std::string>{"The text \"Spy Outpost\" on the map is covered by \"Card\"."}
                     : std::vector<std::string>{})
        << below;
  }
}

// A ripe harvest's pin beside a province being colonized, on the end of the board's name and on its time, or clear of
// them both; whichever of the two is painted over the other, the player loses a part of what the board says.
TEST_F(LayoutTest, APinOnTheMapThatLiesOnABoardBesideItIsFound) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  const Ref<GameObject> board = Column(Label("Colonizing..."), Label("1:12")).InWorld().Build();
  const Ref<GameObject> pin = IconButton("icons/research", 116).Name("Research Collection Button").InWorld().Build();
  const Rect name = board->GetComponent<Widget>()->screenRect();
  for (const auto& [x, lies] : {std::pair{0.9f, true}, {3.f, false}}) {
    pin->SetPosition(board->position() +
                     Vec3{Camera::CanvasToWorld({name.width * x / 2, 0}).x - Camera::CanvasToWorld({0, 0}).x, 0});
    const std::vector<std::string> lying{
        "The text \"Colonizing...\" on the map is covered by \"Research Collection Button\".",
        "The text \"1:12\" on the map is covered by \"Research Collection Button\".",
        "The pin \"Research Collection Button\" on the map lies on the text \"Colonizing...\".",
        "The pin \"Research Collection Button\" on the map lies on the text \"1:12\"."};
    EXPECT_EQ(Ui::MapLabelFaults(), lies ? lying : std::vector<std::string>{}) << x;
  }
}

TEST_F(LayoutTest, AnOutlineOnTheMapCutsOnlyTheTextsThatItsLineCrosses) {
  Scenes::ActiveRoot().AddChild("Camera").AddComponent<Camera>();
  const Ref<GameObject> board = Bubble(Label("NEXT WAVE: 0:55")).InWorld().Build();
  Box(kClear, 180).Border(kWhite, 7).Size(360).Name("Circle").InWorld().Build();
  for (const auto& [at, cut] : {std::pair{Vec3{0, 0}, false}, {Vec3{0, 1.5f}, true}, {Vec3{0, 4}, false}}) {
    board->SetPosition(at);
    const std::vector<std::string> faults = Ui::MapLabelFaults();
    EXPECT_EQ(faults,
              cut ? std::vector<std::string>{"The text \"NEXT WAVE: 0:55\" on the map is crossed by the outline "
                                             "of \"Circle\"."}
                  : std::vector<std::string>{})
        << at.y;
  }
}

}  // namespace
}  // namespace Kolvane
