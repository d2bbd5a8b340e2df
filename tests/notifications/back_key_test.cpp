#include <functional>

#include "ai/api/intatergence_data.h"
#include "ai/espionage/mission_results.h"
#include "capital/api/visitors.h"
#include "core/api/faction_descriptions.h"
#include "core/api/game_state.h"
#include "core/ui/save_screens.h"
#include "map/api/hex_info.h"
#include "map/api/tapping.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/notify.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "playtest/map_driving.h"
#include "playtest/special_event_driving.h"
#include "special_events/wanderers/merchant.h"
#include "support/event_test.h"

namespace Kolvane {
namespace {

// A panel that a card may come over, and a text of it that shows only while it is open and in sight.
struct PanelCase {
  const char* name;
  std::function<void(Driver&)> open;
  const char* shows;
};

// A card, a text of it, and the answer that it waits for; none where the back key may close it as its OK or close
// button does.
struct CardCase {
  const char* name;
  std::function<void()> show;
  const char* shows;
  const char* answer = nullptr;
};

const PanelCase kPanels[] = {
    {"attack", [](Driver& game) { TapCell(game, NearestLand("enemy")), game.Tap("Attack"); }, "Attack!"},
    {"info", [](Driver& game) { TapCell(game, NearestLand("own")), game.Tap("Info"); }, "Held by"},
    {"build", [](Driver& game) { TapCell(game, NearestLand("own")), game.Tap("Build"); }, "Choose a Building"},
    {"visitor",
     [](Driver& game) {
       GetSystem<IManageVisitors>().SpawnResearchVisitor();
       game.Tap("Visitor");
     },
     "You give"},
    {"ring", [](Driver& game) { TapCell(game, NearestLand("own")); }, "Build"},
};

const CardCase kCards[] = {
    {"event", [] { StartTree("Surface Metals"); }, "Beat it into swords.", "Beat it into nails."},
    {"notice", [] { ApplyMissionResult(SpyMission::kExploration, NearestLand("unclaimed")); }, "Maps Charted"},
    {"leader",
     [] { Speak(Factions::Red, {.message = FactionDescriptions().TruceDescription(Factions::Red), .mood = "happy"}); },
     "Leave"},
    // He greets the player with a question, and the back key is its "I'm not interested.".
    {"merchant",
     [] {
       PlaceMerchant(NearestLand("own"), {});
       TheMerchant()->PlayerClicked();
     },
     "Show me your wares."},
};

class BackKeyTest : public EventTest, public testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  const PanelCase& panel() const { return kPanels[std::get<0>(GetParam())]; }
  const CardCase& card() const { return kCards[std::get<1>(GetParam())]; }
};

// The back key acts on what is in front: it closes a card as its OK or close button would, leaves one that asks for an
// answer open, and never closes the panel that waits behind it.
TEST_P(BackKeyTest, ClosesTheCardInFrontAndNeverThePanelBehindIt) {
  Play("shelter");
  panel().open(game);
  game.Expect(panel().shows);
  card().show();
  game.Expect(card().shows);
  EXPECT_FALSE(game.Shows(panel().shows)) << "the panel gives way to the card";

  game.Back();
  game.Wait(0.5);
  EXPECT_EQ(game.Shows(card().shows), card().answer != nullptr);
  if (card().answer != nullptr) game.Tap(card().answer);
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows(panel().shows)) << "the panel comes back from behind the card";

  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows(panel().shows)) << "with nothing in front of it, the back key closes the panel";
}

INSTANTIATE_TEST_SUITE_P(EachPanelUnderEachCard, BackKeyTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kPanels))),
                                          testing::Range(0, static_cast<int>(std::size(kCards)))),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return std::string(kCards[std::get<1>(info.param)].name) + "_over_" +
                                  kPanels[std::get<0>(info.param)].name;
                         });

using CardsInFront = EventTest;

// Choosing to look into the Greens' quarrel brings their leader's page, and a notice that stands in front of it; each
// back key answers the card in front, oldest notice first, and then the province's info is back.
TEST_F(CardsInFront, AreAnsweredFromTheFrontBeforeThePanelBehindThem) {
  Play("shelter");
  TapCell(game, NearestLand("own"));
  game.Tap("Info");
  StartTree("Green Civil War");
  game.Tap("Send a tater to have a look.");
  ApplyMissionResult(SpyMission::kExploration, NearestLand("unclaimed"));
  for (const char* card : {"A Warlord for Sale", "Maps Charted", "Hold, Russet."}) {
    game.Expect(card);
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows(card));
  }
  EXPECT_TRUE(game.Shows("Held by"));
}

// A word about the data folder has one button too, and stands in front of the panel that was open when it came.
TEST_F(CardsInFront, AWordAboutTheFolderIsPutAwayByTheBackKeyAsByItsPlayOn) {
  Play("shelter");
  kPanels[0].open(game);
  ShowUnguardedNotice(Scenes::ActiveRoot());
  game.Expect("An Unbarred Cellar");
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("An Unbarred Cellar"));
  EXPECT_TRUE(game.Shows("Attack!"));
}

// With nothing in front of it, the back key closes the ring at every size of window, and the province forgets it.
TEST_F(CardsInFront, WithNothingInFrontTheBackKeyClosesTheRingAtEverySize) {
  Play("shelter");
  for (const WindowSize size : {WindowSize{540, 960}, WindowSize{540, 1260}, WindowSize{720, 960}}) {
    game.Resize(size);
    Hex_Info& province = NearestLand("own");
    TapCell(game, province);
    game.Expect("Build");
    EXPECT_FALSE(RingArea(province).IsEmpty());
    game.Back();
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Build")) << size.width << " x " << size.height;
    EXPECT_TRUE(RingArea(province).IsEmpty());
  }
}

// A campaign that cannot be read is told of with one button, which leads to the main menu; so does the back key, and
// the files stay as they were.
TEST_F(CardsInFront, ASpoiledSaveLeadsToTheMainMenuByTheBackKeyAsByItsButton) {
  ExpectError("SerializationException detected");
  ExpectError("Reading ");
  ExpectError("No save file could be read.");
  ExpectError("No auto backup");
  Play("tap Save\nwait 0.5");
  for (const char* file : {"po.tato", "po_backup.tato"}) Files::Write(file, "junk");
  Scenes::Load(kMainMenuScene);
  Play("tap Continue\nexpect A Spoiled Save\nback\nexpect New Campaign");
  EXPECT_EQ(Scenes::Active().name, kMainMenuScene);
  for (const char* file : {"po.tato", "po_backup.tato"}) EXPECT_EQ(Files::Read(file), "junk") << file;
}

}  // namespace
}  // namespace Kolvane
