/*
 * Builds the theme's components on a running engine, works them with taps, drags and waits, and
 * checks their state and the texts on the screen. The swipe tests share a fixture with a
 * four-panel selector, which reports its choices to a recording component; the others build what
 * they need themselves. The references filled through `Into` are how a test reaches the widgets
 * once they are built.
 */
#include "platform/base/date_time.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/inspection.h"
#include "platform/ui/ui_system.h"
#include "support/game_test.h"
#include "theme/gliding_hint.h"
#include "theme/pie_graph.h"
#include "theme/screen_fitting.h"
#include "theme/section_dropdown.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"
#include "theme/time_until_text.h"
#include "theme/unlock_component.h"

namespace Kolvane {
namespace {

// Keeps each reported index in order, repeats included, so a swipe that falls back to its panel
// still leaves a trace.
class Picker : public Component, public ISwipeReactable {
 public:
  void SwipeResult(int index) override { results.push_back(index); }

  std::vector<int> results;
};

class SwipeTest : public GameTest {
 protected:
  SwipeTest() {
    Ui::SetClickSound([this] { ++clicks; });
    Page("Pick", SwipeSelector(picker, {Label("Zero"), Label("One"), Label("Two"), Label("Three")}, 400).Into(swipe))
        .Build();
    // The game stays paused throughout these tests, so the menu has to glide without game time.
    pause.Take();
  }

  void Swipe(float distance, Vec2 from = {540, 1000}) {
    game.Drag(from, from + Vec2{distance, 0});
    game.Wait(1);
  }

  // Made by its initializer, before the constructor's body hands it to the selector.
  Picker& picker = Scenes::ActiveRoot().AddChild("Picker").AddComponent<Picker>();
  Ref<SwipeMenuComponent> swipe;
  PauseHold pause;
  int clicks = 0;
};

TEST_F(SwipeTest, MoreThanAQuarterPanelStepsOnce) {
  // A quarter of 400 is 100, so -90 stays at 0 and -110 goes to 1. -530 is longer than a panel but
  // still steps once, to 2. Then 110 and 300 lead back to 0, where the last 300 finds no panel
  // before it and reports 0 again.
  for (const float distance : {-90, -110, -530, 110, 300, 300}) Swipe(distance);
  EXPECT_EQ(picker.results, (std::vector<int>{0, 1, 2, 1, 0, 0}));
  Swipe(-200);
  EXPECT_EQ(Ui::VisibleTexts(), (std::vector<std::string>{"Pick", "One"}));
}

TEST_F(SwipeTest, ArrowsStepUntilTheEndAndADragFromOneMovesNothing) {
  game.Tap("Previous");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(swipe->leftButton->tint, swipe->DisabledColor);
  // The drag is long enough to step if it began on a panel, so only its start on the button holds
  // it back.
  Swipe(-400, swipe->rightButton->screenRect().center());
  EXPECT_EQ(swipe->currentSelection, 0);

  // Three taps lead from 0 to 3; the fourth finds the button at its end, and neither steps nor
  // clicks.
  for (int i = 0; i < 4; ++i) game.Tap("Next");
  EXPECT_EQ(swipe->currentSelection, 3);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(swipe->leftButton->tint, swipe->ActivatedColor);
}

TEST_F(SwipeTest, SteppingGlidesPanelByPanelAndEndsBeyondTheLast) {
  // The last panel is 3, so a target of 9 tests that the routine ends there instead of waiting for
  // a panel that never comes.
  const RoutineHandle stepping = swipe->StartRoutine(swipe->WaitSwipeToPoint(9));
  game.RunFrames(3);
  // The first step is reported within three frames, while the later ones are still to come.
  EXPECT_EQ(picker.results, std::vector<int>{1});
  game.Wait(2);
  EXPECT_EQ(picker.results, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(stepping.IsRunning());
}

using ComponentsTest = GameTest;

TEST_F(ComponentsTest, WedgesFollowEachOtherAndOnlyPositiveValuesAreListed) {
  Ref<PieGraph> pie;
  PieChart({kWhite, kBlack, kWhite}, {"Red", "White", "Green"}).Into(pie).Layer(UiLayer::Hud).Build();
  // A total of zero comes first, and the next call has to replace its wedges: three are found
  // afterwards, not six.
  pie->MakeGraph({0, 0, 0});
  pie->MakeGraph({2, 0, 1});
  const auto wedges = pie->object().FindChild("Pie Chart Object")->GetComponentsInChildren<Image>();
  ASSERT_EQ(wedges.size(), 3u);
  EXPECT_FLOAT_EQ(wedges[0]->fillAmount(), 2.0f / 3);
  // Red takes 2 of 3 parts and White none, so Green starts two thirds of the way round, at 240
  // degrees, turned the negative way.
  EXPECT_FLOAT_EQ(wedges[2]->object().localRotation(), -240);
  EXPECT_EQ(Ui::VisibleTexts(), (std::vector<std::string>{"Red: 2", "Green: 1"}));
}

TEST_F(ComponentsTest, ASectionFoldsAndOpens) {
  Ref<Widget> section;
  Page("Help", Section("Rules", Label("Dig.")).Into(section)).Build();
  // A section starts open, so the first tap folds it to 100 and the second brings back the full
  // 500.
  game.Tap("Rules");
  EXPECT_EQ(section->rect().height, 100);
  EXPECT_FALSE(game.Shows("Dig."));
  game.Tap("Rules");
  EXPECT_EQ(section->rect().height, 500);
  EXPECT_TRUE(game.Shows("Dig."));
}

TEST_F(ComponentsTest, TheScaleFollowsTheScreenUpToALimit) {
  const Ref<GameObject> scaled = Stack().With<UIComponentScale>().Build();
  const Ref<GameObject> capped =
      Stack().With<UIComponentScale>([](auto& scale) { scale.OnlyScaleDown = true; }).Build();
  game.Resize({1536, 2048});
  game.RunFrames();
  // The expected scale is about 1.148, an enlargement, which is why the one that may only scale
  // down has to stay at 1.
  EXPECT_FLOAT_EQ(scaled->localScale().x, 0.6458333f / 0.5625f);
  EXPECT_EQ(capped->localScale().x, 1);
}

TEST_F(ComponentsTest, AHintGlidesInGameTimeAndJumpsBack) {
  Ref<Widget> hint;
  Stack().Into(hint).With<MoveDirectionUIComponent>([](auto& glide) { glide.LerpPosition = {100, 0}; }).Build();
  game.Wait(1.5);
  const float x = hint->offset.x;
  EXPECT_NEAR(x, 52, 6);
  PauseHold pause;
  pause.Take();
  // Frames still run during the pause, so a glide that went by real time would move here; the
  // offset must stay exactly the same.
  game.Wait(0.3);
  EXPECT_EQ(hint->offset.x, x);
}

TEST_F(ComponentsTest, ACountdownCountsUpAgainAfterItsDate) {
  DateTime::SetClock([] { return DateTime::From({2030, 5, 10}); });
  Ref<Text> text;
  TimeUntilTextComponent& countdown = Label().Into(text).Build()->AddComponent<TimeUntilTextComponent>();
  countdown.countdownText = text;
  countdown.parseString = "in {time_until}";
  // With the clock held at midnight on May 10, the first date lies 1 day, 2:03:04 ahead and the
  // second as far behind, so both give the same text.
  for (const char* date : {"05/11/2030 02:03:04", "05/08/2030 21:56:56"}) {
    countdown.timeUntilDate = date;
    game.RunFrames();
    EXPECT_EQ(text->text(), "in 01:02:03:04");
  }
  // Named beforehand, since the error listener fails a test for any logged error that it did not
  // expect. The unreadable date leaves the last text standing.
  ExpectError("is not a date");
  countdown.timeUntilDate = "soon";
  game.RunFrames();
  EXPECT_EQ(text->text(), "in 01:02:03:04");
}

TEST_F(ComponentsTest, ACelebrationClosesOnlyOnceItMay) {
  Ref<Button> close;
  Ref<Unlock_Component> unlock;
  Overlay(CloseButton().Into(close))
      .With<Unlock_Component>([&](auto& component) { component.close = close; })
      .Into(unlock)
      .Build();
  game.Tap("Close");
  // The first tap must do nothing. The assertion also ends the test before the reference is used
  // if the component has already gone.
  ASSERT_TRUE(unlock);
  unlock->setEndable();
  game.Tap("Close");
  // The reference turns false once its component is destroyed, which shows that the second tap
  // closed it.
  EXPECT_FALSE(unlock);
}

}  // namespace
}  // namespace Kolvane
