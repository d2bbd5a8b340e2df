/*
 * Exercises single interface widgets in a running campaign: a number row, conditional visibility,
 * a scrolling list and the sounds. Widgets are built from nodes, worked by script or by direct
 * calls, and judged by the values they report, their visibility or how often a sound has played.
 */
#include "core/api/audio_components.h"
#include "core/api/audio_helper.h"
#include "core/api/row_input_int.h"
#include "core/api/scroll_to_place.h"
#include "core/api/set_active_if.h"
#include "platform/base/date_time.h"
#include "platform/storage/preferences.h"
#include "support/campaign_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using WidgetsTest = CampaignTest;

TEST_F(WidgetsTest, ANumberRowKeepsWithinItsBoundsAndRefusesJunk) {
  std::vector<int> told;
  Ref<RowInputInt> row;
  Panel("Options",
        NumberRow("Salt", {.value = 95, .step = 10, .isPercentage = true}, [&](int n) { told.push_back(n); }))
      .Into(row)
      .Build();
  // Building reports 95. More gives 105, cut to 100, and Less gives 90. The typed -3% becomes 0,
  // and the last number, too large for a 32-bit int, becomes 100.
  Play("tap Salt More\ntap Salt Less\ntap Salt Value\ntype -3%\nenter\ntap Salt Value\ntype 99999999999\nenter");
  EXPECT_EQ(told, (std::vector{95, 100, 90, 0, 100}));
  Play("tap Salt Value\ntype lots\nenter");
  // Text that is no number is not reported, and the old value returns to the field.
  EXPECT_EQ(told.size(), 5u);
  EXPECT_EQ(row->valueInput->text(), "100%");
  // Adds 1, not the step of 10, and is not held to 100.
  row->Increment();
  EXPECT_EQ(row->valueInput->text(), "101%");
}

TEST_F(WidgetsTest, ConditionsDecideOnceWhetherAWidgetShows) {
  // Each call builds a new widget, so the same node can be judged again after a preference has
  // changed.
  const auto shows = [this](const Node& node) {
    const Ref<GameObject> widget = node.Build();
    game.RunFrames();
    return widget->activeSelf();
  };
  const auto before = [](std::string date, bool enable = true) {
    // Captures by copy, because the condition is set up when the node is built, after this
    // function has returned.
    return Label().With<SetActiveIfBeforeDate>([=](SetActiveIfBeforeDate& condition) {
      condition.timeUntilDate = date;
      condition.Enable = enable;
    });
  };
  EXPECT_TRUE(shows(before("12/24/2099 18:00:00")));
  // With Enable false the same kind of date hides the widget instead.
  EXPECT_FALSE(shows(before("12/24/2099", false)));
  EXPECT_FALSE(shows(before("2001-01-01")));
  ExpectError("is not a date");
  // An unreadable date is logged and leaves the widget showing.
  EXPECT_TRUE(shows(before("soon")));

  const Node reminder = Label().With<SetActiveIfCloudSaveNeeded>();
  Preferences::DeleteKey("lastCloudSave");
  EXPECT_FALSE(shows(reminder));
  Preferences::SetString("lastCloudSave", ToText(DateTime::UtcNow() + TimeSpan::FromDays(-1.1)));
  EXPECT_TRUE(shows(reminder));
}

TEST_F(WidgetsTest, AListReturnsToItsTopWhenItIsShown) {
  Ref<ScrollView> list;
  const auto toTop = [](ScrollToPlace& place) { place.ScrollToTopOnEnable = true; };
  Page("List", Scroll(Space(9000)).With<ScrollToPlace>(toTop).Into(list)).Build();
  ScrollToPlace::ScrollToBottom(*list);
  // Proves that the list really left its top; otherwise the final 0 would say nothing.
  EXPECT_GT(list->scroll().y, 0);
  list->SetVisible(false);
  list->SetVisible(true);
  EXPECT_EQ(list->scroll().y, 0);
}

TEST_F(WidgetsTest, SoundsGoByNameAndAMissingOneIsOnlyLogged) {
  EXPECT_EQ(Audio::TimesPlayed("music/normal"), 1);
  Sounds().PlayDenySound();
  EXPECT_EQ(Audio::TimesPlayed("interface/deny"), 1);
  // The same name exists among the interface sounds, but the world sounds are looked up
  // separately.
  ExpectError("The world sound of the key deny was not found in the audioRegistrationList");
  Sounds().PlayWorldSound("deny");

  Toggle_Sound_Component toggle;
  toggle.OptionalOnSound = "world/ding";
  toggle.PlayToggleSound(true);
  toggle.PlayToggleSound(false);
  EXPECT_EQ(Audio::TimesPlayed("world/ding"), 1);
  // No sound was set for switching off, so the usual click is played.
  EXPECT_EQ(Audio::TimesPlayed("interface/click_1"), 1);
}

TEST_F(WidgetsTest, ASwitchClicksOneWayOnAndTheOtherOff) {
  Page("Settings", Switch("Rain")).Build();
  const auto clicks = [] {
    return std::pair{Audio::TimesPlayed("interface/click_0"), Audio::TimesPlayed("interface/click_1")};
  };
  // Counts from here, since clicks may already have sounded.
  const auto [on, off] = clicks();
  game.Tap("Rain");
  EXPECT_EQ(clicks(), std::pair(on + 1, off));
  game.Tap("Rain");
  EXPECT_EQ(clicks(), std::pair(on + 1, off + 1));
}

}  // namespace
}  // namespace Kolvane
