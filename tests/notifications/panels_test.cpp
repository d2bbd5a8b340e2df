/*
 * Drives notes, choices and faction dialogues as a player would, and checks that what is on screen
 * agrees with the game's pause. Notify puts up panels from a pool, Speak queues pages that come
 * one at a time, and both share the pause with the menus. A choice runs its action with the
 * option's index, and that action may open more, close the page or throw.
 */
#include <algorithm>

#include "core/api/data_handler.h"
#include "core/api/hud.h"
#include "core/api/menu_cover.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/map_views.h"
#include "notifications/api/dialogue.h"
#include "notifications/ui/dialogue_page.h"
#include "notifications/ui/notification_component.h"
#include "platform/scene/time.h"
#include "playtest/error_watch.h"
#include "support/event_test.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

constexpr NotificationImages kPicture = NotificationImages::Welp;

Notification_Class Question(std::vector<std::string> options, ChoiceAction action) {
  // One effect for each option, sized here because the options are moved away in the next
  // statement.
  const std::vector<std::string> effects(options.size(), "An effect");
  return {"Question", "Well?", kPicture, std::move(options), effects, std::move(action)};
}

using Panels = EventTest;

// Four notes are open at once, and the pool holds a panel for each. The pause must outlast the
// first three closings and end with the fourth.
TEST_F(Panels, StackOldestOnTopAndHoldTheGameUntilTheLastIsClosed) {
  const std::vector<std::string> texts = {"First note", "Second note", "Third note", "Fourth note"};
  for (const std::string& text : texts) Notify(text, "Note", kPicture);
  EXPECT_EQ(notifications().FireNotificationManager().notificationObjects().size(), 4u);
  for (const std::string& text : texts) {
    EXPECT_TRUE(Time::IsPaused());
    game.Expect(text);
    game.Tap("Dismiss");
    EXPECT_FALSE(game.Shows(text));
  }
  EXPECT_FALSE(Time::IsPaused());
}

// The indexes arrive as 2, 1 and 0. The lone option is already recorded before its panel is
// dismissed, and dismissing it does not record it again.
TEST_F(Panels, AChoiceWaitsForItsTapAndALoneOptionIsTakenAtOnce) {
  std::vector<int> chosen;
  const ChoiceAction note = [&](int option) { chosen.push_back(option); };
  Notify(Question({"One", "Two", "Three"}, note));
  EXPECT_TRUE(chosen.empty());
  game.Tap("Three");

  Notify(Question({"Yes", "No"}, note));
  game.Expect("Yes");
  EXPECT_FALSE(game.CanTap("Option 3")) << "left over from the panel's last use";
  game.Tap("No");

  Notify(Question({"Only"}, note));
  EXPECT_EQ(chosen, (std::vector{2, 1, 0}));
  game.Tap("Dismiss");
  EXPECT_EQ(chosen.size(), 3u);
}

// The action opens a note and then throws. The note must still appear, and the failed panel must
// not keep its hold on the pause.
TEST_F(Panels, AResultMayOpenMoreAndMayFail) {
  ExpectError("the result broke");
  Notify(Question({"Yes", "No"}, [](int) {
    Notify("What came of it", "Outcome", kPicture);
    throw Error("the result broke");
  }));
  Play("tap Yes\nexpect What came of it\ntap Dismiss");
  EXPECT_FALSE(Time::IsPaused());
}

// Opens a note, a dialogue and a menu, then closes them in each of the six orders. The array
// starts sorted so that next_permutation reaches them all. The pause lasts until the third
// closing, and the map's overlay stays for as long as the menu is open.
TEST_F(Panels, ShareThePauseWithDialoguesAndMenusInAnyOrder) {
  FullScreenCover menu;
  const std::function<void()> open[] = {[] { Notify("Text", "Title", kPicture); },
                                        [] { Speak(Factions::Red, {"Hello."}); }, [&] { menu.Open(); }};
  const std::function<void()> close[] = {[&] { game.Tap("Dismiss"); }, EndDialogue, [&] { menu.Close(); }};
  std::array order = {0, 1, 2};
  do {
    for (int step = 0; step < 3; ++step) open[step]();
    for (int which : order) {
      game.RunFrames(2);
      EXPECT_TRUE(Time::IsPaused());
      close[which]();
      if (menu.IsOpen()) {
        EXPECT_TRUE(GetSystem<IMapGraphicSystem>().MenuOverlay());
      }
    }
    EXPECT_FALSE(Time::IsPaused());
    EXPECT_FALSE(GetSystem<IMapGraphicSystem>().MenuOverlay());
  } while (std::ranges::next_permutation(order).found);
}

// Runs with the alerts shown and hidden beforehand, since closing a panel must bring back the
// earlier state and not simply switch them on.
TEST_F(Panels, HideTheAlertsAndLeaveThemAsTheyFoundThem) {
  GameObject& alerts = HudSlotObject(HudSlot::Alerts);
  for (const bool shown : {true, false}) {
    alerts.SetActive(shown);
    Notify("Text", "Title", kPicture);
    game.RunFrames(1);
    EXPECT_FALSE(alerts.activeSelf());
    Play("tap Dismiss\nwait 0.1");
    EXPECT_EQ(alerts.activeSelf(), shown);
  }
}

// militaryDelete raises tapCount for the target as well as removing the panel. Two panels remain
// in the pool, and the next note must find one of them.
TEST_F(Panels, ADestroyedOneLeavesThePoolAndLetsTheGameGoOn) {
  const IManageNotificationFire& pool = notifications().FireNotificationManager();
  Notify("Go home", "Title", kPicture);
  const Ref<NotificationComponent> panel = pool.notificationObjects().front();
  panel->aTarget = CapitalProvince().object();
  panel->militaryDelete();
  EXPECT_EQ(GetData<WorldData>().tapCount, 1);
  EXPECT_FALSE(Time::IsPaused());
  EXPECT_EQ(pool.notificationObjects().size(), 2u);
  Notify("Another", "Title", kPicture);
  Play("expect Another\ntap Dismiss");
}

// A lone option is normally taken at once, so the flag shows that the note was dropped and not
// just hidden. The wait after the tutorial gives anything held back time to appear.
TEST_F(Panels, NothingIsShownOrKeptDuringATutorial) {
  bool ran = false;
  GetSystem<ITutorialHelper>().TurnOnTutorial();
  game.WaitUntil("the tutorial", TutorialOn);
  Notify({"Title", "Lost note", kPicture, [&](int) { ran = true; }});
  Speak(Factions::Red, {.message = "Lost words", .onShown = [&] { ran = true; }});
  GetSystem<ITutorialHelper>().EndTutorial();
  game.Wait(1);
  EXPECT_FALSE(ran || game.Shows("Lost note") || game.Shows("Lost words"));
}

using Dialogues = EventTest;

// The first page offers three of its four replies and no way to leave until one is taken. "Here"
// has index 1 and so brings "Wise.", which clears the replies and allows leaving. A queued page
// calls onShown when its turn comes, not when it is queued.
TEST_F(Dialogues, QueueInOrderAndTakeAReply) {
  int shown = 0;
  Speak(Factions::Red, {.message = "Pay up.",
                        .replies = {"Never", "Here", "Later", "A fourth"},
                        .onReply = [](int reply) { AnswerWith(reply == 1 ? "Wise." : "Foolish."); },
                        .mustReply = true});
  Speak("dave", "Dave", {.message = "Wares?", .replies = {"No"}, .onReply = [](int) { EndDialogue(); }});
  Speak(Factions::Green, {.message = "Last of all.", .onShown = [&] { ++shown; }});

  game.Expect("Pay up.");
  EXPECT_FALSE(game.CanTap("Leave") || game.CanTap("A fourth"));
  Play("tap Here\nexpect Wise.\nexpect-no Never\ntap Leave\nexpect Dave");
  EXPECT_EQ(shown, 0);
  Play("tap No\nexpect Last of all.");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Time::IsPaused());
  game.Tap("Leave");
  EXPECT_FALSE(Time::IsPaused());
}

// The first capture ends with its block, so the second hears only the page that is enabled without
// any words.
TEST_F(Dialogues, WarnOnlyOfAPageOpenedEmpty) {
  constexpr std::string_view kWarning = "requires SetUpCommunicationMenu";
  {
    LogCapture log;
    Speak(Factions::Red, {.message = "Hello."});
    game.Expect("Hello.");
    EXPECT_FALSE(log.Has(kWarning));
    EndDialogue();
  }
  LogCapture log;
  GetSystem<IManageFactionCommunication>().CommunicationControls().MenuEnable();
  EXPECT_TRUE(log.Has(kWarning));
  GetSystem<IManageFactionCommunication>().CommunicationControls().MenuDisable();
  EXPECT_FALSE(Time::IsPaused());
}

// The page demands a reply, so a reply that throws must still count as given, or the player could
// never leave and the game would stay paused.
TEST_F(Dialogues, AFailingReplyStillLetsThePlayerLeave) {
  ExpectError("the reply broke");
  const auto fail = [](int) { throw Error("the reply broke"); };
  Speak(Factions::Red, {.message = "Well?", .replies = {"Yes"}, .onReply = fail, .mustReply = true});
  Play("tap Yes\ntap Leave");
  EXPECT_FALSE(Time::IsPaused());
}

// Several words may share an expression, as "Question", "questioning" and "confused" all give 3.
TEST(MoodWords, IgnoreCase) {
  const std::pair<const char*, int> words[] = {{"angry", 1},    {"Happy", 2}, {"Question", 3}, {"questioning", 3},
                                               {"confused", 3}, {"SAD", 4},   {"null", 0},     {"", 0}};
  for (const auto& [word, expression] : words) EXPECT_EQ(GetExpressionInt(word), expression) << word;
}

}  // namespace
}  // namespace Kolvane
