/*
 * Runs playtest scripts against a small shop panel and checks their effects and error messages,
 * then checks how jobs run in child processes are judged. The fixture builds the panel once, and
 * scripts act on it as a player would, by visible text or canvas position.
 */
#include <csignal>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/hit_area.h"
#include "platform/scene/scenes.h"
#include "playtest/child_process.h"
#include "support/game_test.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

struct Shop : Component {
  void Buy() { ++bought; }

  int bought = 0;
  Ref<Button> button;
};

class PlaytestTest : public GameTest {
 protected:
  PlaytestTest() {
    Panel("Shop", TextField("Name"), PrimaryButton("Buy").Into(shop.button).OnTap(shop, &Shop::Buy))
        .Into(panel)
        .Build(shop);
  }

  // An empty result means that the script ran to its end.
  std::string FailureOf(std::string_view script) {
    try {
      Play(script);
      return "";
    } catch (const PlayError& error) {
      return error.what();
    }
  }

  Shop& shop = Scenes::ActiveRoot().AddChild("Shop").AddComponent<Shop>();
  Ref<GameObject> panel;
};

TEST_F(PlaytestTest, AScriptTapsAndTypesAndWidgetsComeBeforeTheMap) {
  int mapClicks = 0;
  Scenes::ActiveRoot().AddComponent<HitArea>(HitShape::Circle(99)).clicked.Connect([&] { ++mapClicks; });
  Play("# a comment\ntap Buy\n\ntap Name\ntype Spudd\nerase 1\nexpect Spud\nexpect-no Spudd");
  EXPECT_EQ(shop.bought, 1);
  EXPECT_EQ(mapClicks, 0);
  // With the panel hidden, a tap in the middle of the canvas reaches the circle beneath.
  panel->SetActive(false);
  Play("tap-at 540 960");
  EXPECT_EQ(mapClicks, 1);
}

TEST_F(PlaytestTest, AFailingStepNamesItsLine) {
  shop.button->SetDisabledReason("Too dear");
  for (const char* step : {"tap Buy", "tap Sell", "expect Sell", "expect-no Shop", "wait", "wait soon", "drag 1 2",
                           "back twice", "juggle"}) {
    EXPECT_PRED2(ContainsText, FailureOf(Format("wait 0\n{0}", step)), Format("script:2: {0}: ", step));
  }
  EXPECT_EQ(shop.bought, 0);
}

TEST(ErrorWatchTest, AJobFailsByAnErrorAnUnmetExpectationAThrowOrACrash) {
  const auto passes = [](const std::function<void()>& work) {
    // The job itself always reports true when the work returns, so a failure must come from the
    // error watch, the throw or the crash.
    return RunApart({{"job", [&] { return work(), true; }}}, 1);
  };
  EXPECT_TRUE(passes([] { Log::Error("Mouldy."), ExpectError("Mould"); }));
  EXPECT_FALSE(passes([] { Log::Error("Mouldy."); }));
  EXPECT_FALSE(passes([] { ExpectError("Mould"); }));
  EXPECT_FALSE(passes([] { throw Error("Mouldy."); }));
  // SIGKILL cannot be caught, so this passes only because the job runs in a process of its own.
  EXPECT_FALSE(passes([] { raise(SIGKILL); }));
}

}  // namespace
}  // namespace Kolvane
