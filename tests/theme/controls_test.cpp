/*
 * Drives the theme's buttons, panels, lists, sliders, toggles, text fields, tabs and trees with
 * simulated taps, drags and typing, and checks what the player would then see or set off. The
 * tests build screens from the theme's nodes, get hold of a live control through Into, act through
 * game, and read the result from the control or from Ui. Many handlers append to the fixture's
 * taps string, so one comparison at the end shows which of them ran, how often and in what order.
 */
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_tree.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class ControlsTest : public GameTest {
 protected:
  Node Recorded(const std::string& label) {
    // The label is captured by value because the handler runs long after this call has returned.
    // The semicolon keeps the runs apart: two taps on "Dig" would read "Dig;Dig;".
    return PrimaryButton(label).OnTap([this, label] { taps += label + ";"; });
  }

  std::string taps;
};

TEST_F(ControlsTest, OnlyAnEnabledUncoveredButtonTakesATap) {
  int clicks = 0;
  Ui::SetClickSound([&clicks] { ++clicks; });
  Ref<Button> button;
  Page("Farm", Recorded("Dig").Into(button)).Build();
  const Vec2 spot = button->screenRect().center();
  game.TapAt(spot);
  // The press begins on the button but is let go 400 further down, so it must not count as a tap.
  game.Drag(spot, spot + Vec2{0, 400});

  button->SetDisabledReason("No spade");
  game.TapAt(spot);
  EXPECT_TRUE(game.Shows("No spade"));
  EXPECT_EQ(Ui::Reach("Dig").problem, "\"Dig\" is disabled.");
  // Enabling the button must also take the reason for its being disabled off the screen.
  button->SetInteractable(true);
  EXPECT_FALSE(game.Shows("No spade"));

  Panel("Wait!").Build();
  game.TapAt(spot);
  EXPECT_FALSE(game.Shows("Dig"));
  EXPECT_EQ(Ui::Reach("Dig").problem, "\"Dig\" is covered.");
  // Of the four gestures at the button only the first counts: the drag, the tap while disabled and
  // the tap while covered add neither a record nor a click.
  EXPECT_EQ(taps, "Dig;");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ScreensStackByLayerAndThenByWhenTheyWereShown) {
  const Ref<GameObject> notice = Panel("Notice").Layer(UiLayer::Notifications).Build();
  const Ref<GameObject> first = Page("First").Hidden().Build();
  Page("Second").Build();
  // First was built before Second but is shown after it, so it must lie on top of Second once the
  // notice is gone.
  first->SetActive(true);
  EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"Notice"});

  // Built under the notice, so it goes when the notice is destroyed. Cancel only closes it, which
  // is why it can be shown again for "Yes".
  const Ref<GameObject> popup = ConfirmPopup("Sure?", "Really.", "Yes", [this] { taps += "Yes;"; }).Build(notice);
  popup->SetActive(true);
  game.Tap("Cancel");
  popup->SetActive(true);
  game.Tap("Yes");
  notice->Destroy();
  EXPECT_EQ(Ui::VisibleTexts(), std::vector<std::string>{"First"});
  EXPECT_EQ(taps, "Yes;");
}

// What the screens paint, as the player sees it.
std::vector<std::string> DrawnTexts() {
  std::vector<std::string> texts;
  for (Widget* root : WidgetTree::Roots()) {
    // A fresh list for each root keeps the texts in the order of the roots, and within a root in
    // the order they are painted.
    DrawList list;
    list.Reset(Screen::size());
    WidgetTree::DrawRoot(*root, list);
    for (const DrawCommand& command : list.commands()) {
      if (const auto* text = std::get_if<TextShape>(&command.shape)) texts.push_back(text->text);
    }
  }
  return texts;
}

// A panel or a sheet under a later card would stand its title and close button around that card, as if they were the
// card's own; it steps out of sight until the card closes.
TEST_F(ControlsTest, APanelOrSheetGivesWayToALaterPanelUntilItCloses) {
  Panel("Purple Arch", Label("Send the troops")).OnClose([] {}).Build();
  Sheet("Visitor", Label("A scholar")).OnClose([] {}).Build();
  const Ref<GameObject> card = Panel("Doomsday?", Label("The end is nigh")).Layer(UiLayer::Notifications).Build();
  game.Wait(0.5);
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Doomsday?", "The end is nigh"}));
  card->Destroy();
  game.Wait(0.5);
  // The sheet came after the panel, yet both are drawn again: only the later panel had made them
  // give way.
  EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Purple Arch", "Send the troops", "Visitor", "A scholar"}));
}

TEST_F(ControlsTest, AMethodHandlerFailsSafelyOnceItsMenuIsGone) {
  struct Shop : Component {
    void Buy(int amount) { bought += amount; }
    int bought = 0;
  };
  const Ref<Shop> shop = Scenes::ActiveRoot().AddChild("Shop").AddComponent<Shop>();
  // The handler's target is given as a reference, a Ref and a plain pointer. The amounts 1, 10 and
  // 100 give each form its own digit in 111, so a handler that is missed or runs twice can be told
  // from the sum.
  Page("Shop", Card(Label("One")).OnTap(*shop, &Shop::Buy, 1), Label("Ten").OnTap(shop, &Shop::Buy, 10),
       GoldButton("All").OnTap(shop.Get(), &Shop::Buy, 100))
      .Build();
  for (const char* label : {"One", "Ten", "All"}) game.Tap(label);
  EXPECT_EQ(shop->bought, 111);

  shop->object().Destroy();
  game.RunFrames();
  // Must be set before the tap that raises the error. The page outlives the shop, so its button
  // can still be tapped with no component behind it.
  ExpectError("A tap failed");
  game.Tap("One");
}

TEST_F(ControlsTest, AHandlerMayDestroyItsScreenOrFail) {
  Ref<GameObject> page;
  Page("Farm", Icon("icons/potato").Name("Rotten").OnTap([] { throw Error("mould"); }))
      .Into(page)
      .OnClose([&page] { page->Destroy(); })
      .Build();
  ExpectError("mould");
  game.Tap("Rotten");
  game.Tap("Close");
  // With the page destroyed by its own close handler, nothing is left to take the press. That the
  // close button worked at all shows that the earlier error did not break the page.
  EXPECT_FALSE(Ui::PointerDown({500, 500}));
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfTapping) {
  Ref<ScrollView> list;
  Node rows = Scroll().Into(list);
  for (int i = 0; i < 60; ++i) rows.Add(Recorded(Format("Row {0}", i)));
  Page("List", rows).Build();
  game.Drag({500, 1200}, {500, 700});
  EXPECT_GE(list->scroll().y, 500);
  EXPECT_EQ(taps, "");

  list->ScrollToTop();
  list->Fling({0, 1000});
  game.Wait(3);
  // Three seconds let the fling run out; started at 1000 from the top, it must come to rest about
  // 310 down.
  EXPECT_NEAR(list->scroll().y, 310, 30);

  // The last row lies far below the view, and tapping it leaves the list at its end. The
  // normalized position is 0 there and 1 at the top, where the wheel then brings it.
  game.Tap("Row 59");
  EXPECT_FLOAT_EQ(list->normalizedPosition().y, 0);
  game.Wheel(100);
  EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1);
  EXPECT_EQ(taps, "Row 59;");
}

TEST_F(ControlsTest, ASliderKeepsToItsRange) {
  Ref<Slider> slider;
  std::vector<float> reported;
  Page("Attack", WholeSliderBar(0, 10).Into(slider).OnSlide([&](float value) { reported.push_back(value); })).Build();
  const Vec2 middle = slider->screenRect().center();
  game.TapAt(middle + Vec2{15, 0});
  EXPECT_EQ(reported, std::vector<float>{5});
  // The pointer leaves the bar by 200 downwards, but the slider keeps following it sideways and
  // stops at 10.
  game.Drag(middle, {1079, middle.y + 200});
  EXPECT_EQ(slider->wholeValue(), 10);

  reported.clear();
  // Lowering the maximum to 4 pulls the value down from 10 and reports 4. Raising it to 8 leaves
  // the value alone and reports nothing, and the empty range forces it to 0. The fraction must
  // then be 0 too, with no division by the range's zero width.
  slider->SetMaxValue(4);
  slider->SetMaxValue(8);
  slider->SetRange(0, 0);
  EXPECT_EQ(reported, (std::vector<float>{4, 0}));
  EXPECT_EQ(slider->fraction(), 0);
}

TEST_F(ControlsTest, OnlyThePlayerMakesAToggleReport) {
  Ref<Toggle> toggle;
  Page("Settings", Switch("Rain").Into(toggle).OnToggle([this](bool on) { taps += ToText(on); })).Build();
  // Set by code, this must stay silent; if it reported, the record would read "TrueFalse".
  toggle->SetIsOn(true);
  game.Tap("Rain");
  EXPECT_EQ(taps, "False");
}

TEST_F(ControlsTest, TypingEditsWholeCharactersUpToTheLimit) {
  Ref<TextInput> input;
  Page("Join", TextField("Name", 4).Into(input).OnSubmit([this](const std::string& text) {
    taps += text + ";";
  })).Build();
  input->SetText("old");
  game.Tap("Name");
  // Typing replaces "old", and the limit of 4 counts characters: "ü" takes two bytes in UTF-8, so
  // a limit in bytes would stop at "Spü".
  game.Type("Spüdnik");
  EXPECT_EQ(input->text(), "Spüd");
  // The caret moves between "ü" and "d"; one backspace must remove both bytes of "ü", which makes
  // room for the "u".
  game.Press(Key::Left);
  game.Press(Key::Backspace);
  game.Type("u");
  // A tap outside the field submits the text and ends the typing, so the next keys change nothing.
  game.TapAt({500, 1500});
  game.Type("ignored");
  EXPECT_EQ(taps, "Spud;");
  EXPECT_EQ(input->text(), "Spud");
}

TEST_F(ControlsTest, TabsAndTreesShowOnlyWhatIsOpen) {
  Ref<TreeView> tree;
  Page("Guide", Tabs({{"Cover", Label("Welcome")}, {"Contents", Tree().Into(tree)}})).Build();
  // The items are set while the tree's tab is still closed, and must be there when it opens, with
  // their children folded away.
  tree->SetItems({{.title = "War", .children = {{.title = "Sieges", .onClick = [this] { taps += "Sieges;"; }}}}});
  EXPECT_FALSE(game.Shows("War"));
  game.Tap("Contents");
  EXPECT_FALSE(game.Shows("Welcome") || game.Shows("Sieges"));
  game.Tap("Fold War");
  game.Tap("Sieges");
  EXPECT_EQ(taps, "Sieges;");
}

TEST_F(ControlsTest, AButtonInTheWorldIsTappedWhereTheCameraShowsIt) {
  Camera& camera = Scenes::ActiveRoot().AddChild("Camera", {10, 10}).AddComponent<Camera>();
  Recorded("Collect").InWorld().Build()->SetPosition({11, 12});
  // This point is one unit left of the button and four below it, so it must miss; only the second
  // tap lands.
  game.TapAt(camera.WorldToCanvas({10, 8}));
  game.TapAt(camera.WorldToCanvas({11, 12}));
  EXPECT_EQ(taps, "Collect;");
}

}  // namespace
}  // namespace Kolvane
