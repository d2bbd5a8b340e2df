// Remote keys, news, and every way in which the server can let the game down.

#include "capital/ui/counters.h"
#include "menu/api/profile.h"
#include "online/api/cloud_keys.h"
#include "online/api/main_menu_parts.h"
#include "online/api/tournament.h"
#include "online/news/news_fetcher.h"
#include "online_test.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "playtest/campaign.h"
#include "playtest/player.h"
#include "playtest/special_event_driving.h"
#include "playtest/war_driving.h"
#include "special_events/wanderers/merchant.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

const IControlCloudKeys& Keys() { return GetController<IControlCloudKeys>(); }

TEST_F(OnlineTest, RemoteKeysAreLaidOverTheDefaults) {
  // Each row is an id, a key and a value. A number arrives as text, a later row replaces an
  // earlier one with the same key, and keys that differ in case are different keys, so the 8 does
  // not touch the 7.
  server.Answer("cloudKeyData.php", {R"([[1, "dave_show_interval_key", 7], [2, "Dave_show_interval_key", "8"],
                                         [3, "motto", "dig"], [4, "motto", "mash"]])",
                                     200});
  game.Launch();
  Await("the keys", [] { return Keys().DataRecieved(); });
  EXPECT_EQ(Keys().GetObjectFromKey("dave_show_interval_key"), "7");
  EXPECT_EQ(Keys().GetObjectFromKey("motto"), "mash");
  EXPECT_THROW(Keys().GetObjectFromKey("Motto"), KeyNotFoundError);

  Ref<Text> motto;
  Label("...")
      .Into(motto)
      .With<SetTextFromCloudKey>([&](SetTextFromCloudKey& remote) {
        remote.cloudKey = "motto";
        remote.text = remote.object().GetComponent<Text>();
      })
      .Build(Scenes::ActiveRoot());
  // Gives the component time to replace the dots that the label was built with.
  game.Wait(0.2);
  EXPECT_EQ(motto->text(), "mash");
}

TEST_F(OnlineTest, AnIntervalThatIsNoNumberOnlyKeepsTheMerchantQuiet) {
  server.Answer("cloudKeyData.php", {R"([[1, "dave_show_interval_key", "2 days"]])", 200});
  StartCampaign(game);
  Await("the keys", [] { return Keys().DataRecieved(); });
  DaveWanderer& dave = PlaceMerchant(EnemyNextDoor(Factions::Russet, {}), {});
  dave.Data().daysWithoutMeeting = 30;
  Player(game, PlayerKind::idle).PlayUntilDay(1);
  game.RunFrames(2);
  // The count has gone up by the one day played. The day therefore ran through despite the
  // unreadable interval, and the count was not begun anew.
  EXPECT_EQ(dave.Data().daysWithoutMeeting, 31);
}

TEST_F(OnlineTest, NewsArrivesWithItsPicturesAndOnlyWebLinks) {
  // A screenshot of the game serves as a real PNG for the server to hand out.
  game.Shot(Files::PathOf("picture.png"));
  server.Answer("picture.png", {Files::Read("picture.png")});
  const std::string picture = server.address() + "/picture.png";
  // The ids come once as text and once as a number, and both must be understood. The second row
  // gives a file address both as link and as picture.
  server.Answer("newsData.php",
                {R"([["7", "https://example.org/harvest", "It was <b>big</b>.", "Harvest", ")" + picture +
                 R"("], [6, "file:///etc/passwd", "Nothing here.", "Sneaky", "file:///etc/passwd"]])"});
  // Item 6 counts as seen and 7 does not, so there is something new for the badge to show.
  Preferences::SetInt(kLatestSeenNewsKey, 6);
  game.Launch();
  const auto& news = GetSystem<INewsSystem>().GetNews();
  // The reference must be to the live list, which fills while the game waits. The check for empty
  // comes first, because there is no element 0 until the reply is in.
  Await("the picture", [&] { return !news.empty() && !news[0]->imageTex.empty(); });
  // Both addresses are dropped, but the item itself stays and is still listed below.
  EXPECT_EQ(news.at(1)->Link + news.at(1)->ImageURL, "");

  Ref<GameObject> badge = Scenes::Find("News Badge");
  EXPECT_TRUE(badge->activeSelf());
  // The tags are expected as written, so text from the server is not taken for markup.
  Play("tap News\nexpect It was <b>big</b>.\nexpect Sneaky\ntap Read More");
  EXPECT_EQ(game.host().openedUrls(), std::vector<std::string>{"https://example.org/harvest"});
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(Preferences::GetInt(kLatestSeenNewsKey), 7);
}

TEST_F(OnlineTest, ANewsLinkIsOfferedOnlyWhereItOpens) {
  // An upper-case scheme is still a web link. The other two hold a no-break space and a delete
  // character, which JSON decodes from the escapes, and get no button.
  server.Answer("newsData.php", {R"([[9, "HTTPS://EXAMPLE.ORG/Loud", "", "Loud", ""],
                                     [8, "https://example.org/a\u00a0b", "", "Spaced", ""],
                                     [7, "https://example.org/\u007f", "", "Deleted", ""]])"});
  game.Launch();
  Play("tap News");
  // Deleted is the last row, so once it shows, all three are there to be counted.
  AwaitText("Deleted");
  const auto offers = std::ranges::count(Ui::TapTargets(), "Read More", &Ui::TapTarget::label);
  EXPECT_EQ(offers, 1);
  Play("tap Read More");
  EXPECT_EQ(game.host().openedUrls(), std::vector<std::string>{"HTTPS://EXAMPLE.ORG/Loud"});
}

TEST_F(OnlineTest, NewsOpenedBeforeTheReplyShowsTheRowsBeforeAFaultyOne) {
  // The request is sent and left unanswered, so the screen is opened while the news is still on
  // its way.
  server.Answer("newsData.php", {.held = true});
  game.Launch();
  Play("tap News\nexpect Fetching the news");
  ExpectError("expected at least 5 elements");
  // The second row has four elements of the five it needs. The row before it must still be shown.
  server.Answer("newsData.php", {R"([[2, "", "", "Better late", ""], [1, "", "", "Too short"]])"});
  AwaitText("Better late");
}

TEST_F(OnlineTest, WithoutAnAddressNothingIsSentAndTheScreensSaySo) {
  setenv("KOLVANE_SERVER", "", 1);
  game.Launch();
  Play("tap News\nexpect The game is offline\nback");
  OpenTournamentScreen();
  Play("expect The game is offline\ntap Tables\nexpect no tables to show");
  EXPECT_EQ(Keys().GetObjectFromKey("dave_show_interval_key"), "20");
}

struct Fault {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* name;
  const char* error;
  std::function<void(LoopbackServer&)> cause;
};

class ServerFault : public OnlineTest, public testing::WithParamInterface<Fault> {};

// Each fault is set up before the launch, which sends three requests that all have to fail. The
// screens must then say so, the built-in key must still answer, and gold and weekly best must be
// as they were.
TEST_P(ServerFault, LeavesTheGameUsableAndTheProfileIntact) {
  // Makes the week named in the ErrorStatus body look like a new one with a first place in it. If
  // that body were read despite its status, gold would be paid and the weekly best cleared.
  Preferences::SetString("next_tournament_wipe", "week 0");
  Preferences::SetInt(kWeeklyBestKey, 900);
  GetParam().cause(server);
  ExpectError(GetParam().error);
  int failures = 0;
  // Adds one for each message at error level. The lambda refers to a local variable, so the
  // listener has to be removed before the test ends.
  const int listener =
      Log::AddListener([&](LogLevel level, std::string_view) { failures += level == LogLevel::Error; });
  game.Launch();
  Await("the keys, the news and the standing to fail", [&] { return failures == 3; });
  Log::RemoveListener(listener);

  Play("tap News\nexpect No news\nback");
  OpenTournamentScreen();
  // The tables are fetched only now, a fourth failure that comes after the counting has stopped.
  game.Tap("Tables");
  AwaitText("could not be fetched");
  Play("back\nexpect - - -");
  EXPECT_FALSE(Keys().DataRecieved());
  EXPECT_EQ(Keys().GetObjectFromKey("dave_show_interval_key"), "20");
  EXPECT_EQ(Profile().goldChips, 0);
  EXPECT_EQ(Preferences::GetInt(kWeeklyBestKey), 900);
}

// Without the CA file the server's self-signed certificate is not trusted. The huge body is 5 <<
// 20, or 5,242,880, opening brackets, and has to be turned down for its size.
const Fault kFaults[] = {
    {"Refused", "connect", [](LoopbackServer&) { setenv("KOLVANE_SERVER", "https://127.0.0.1:1", 1); }},
    {"BadCertificate", "certificate", [](LoopbackServer&) { unsetenv("KOLVANE_CA_FILE"); }},
    {"Stalled", "Timeout",
     [](LoopbackServer& server) {
       // A short timeout, so that the held replies do not keep the test waiting.
       setenv("KOLVANE_WEB_TIMEOUT", "0.3", 1);
       server.AnswerEverything({.held = true});
     }},
    {"ErrorStatus", "status 500",
     [](LoopbackServer& server) {
       server.AnswerEverything({R"({"last_tournament": "x", "last_user_place": 1})", 500});
     }},
    {"BrokenJson", "not valid JSON", [](LoopbackServer& server) { server.AnswerEverything({"[[1, <html>"}); }},
    {"HugeJson", "too large", [](LoopbackServer& server) { server.AnswerEverything({std::string(5 << 20, '[')}); }},
};

INSTANTIATE_TEST_SUITE_P(Each, ServerFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Kolvane
