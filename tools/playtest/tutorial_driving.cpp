#include "playtest/tutorial_driving.h"

#include "core/api/data_handler.h"
#include "core/api/tutorial_system.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "playtest/campaign.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/war_driving.h"
#include "tutorial/ui/spotlight.h"
#include "tutorial/ui/tutorial_overlay.h"

namespace Kolvane {
namespace {

constexpr double kSecondsPerTap = 0.2;
constexpr double kMostSeconds = 240;

}  // namespace

int TutorialStageIndex() { return Scenes::FindComponent<TutorialSequencer>()->ActiveStageIndex(); }

void ObeyTutorial(Driver& game) {
  const Ref<Spotlight> light = Scenes::FindComponent<Spotlight>();
  // Whoever fumbled into the question whether to skip it goes on with the lesson.
  if (game.CanTap("Skip It")) {
    game.Tap("Cancel");
  } else if (!light->IsRunning()) {
    AnswerPopups(game);
  } else if (const std::optional<Rect> opening = light->opening()) {
    game.TapAt(opening->center());
  } else if (game.CanTap("Next Stage")) {
    game.Tap("Next Stage");
  }
  game.Wait(kSecondsPerTap);
}

void FollowTutorial(Driver& game, const std::function<bool()>& stop) {
  const double deadline = Time::RealNow() + kMostSeconds;
  while (TutorialOn() && !(stop && stop())) {
    if (Time::RealNow() > deadline) {
      throw PlayError(Format("The tutorial is stuck at stage {0}.\n{1}", TutorialStageIndex(), game.Look()));
    }
    ObeyTutorial(game);
  }
}

void StartMainTutorial(Driver& game) {
  Preferences::SetInt("tutorial", 1);
  StartCampaign(game);
}

void StartRivalryTutorial(Driver& game) {
  Preferences::SetInt("rivalTutorialDone", 0);
  StartCampaign(game);
  GetData<WorldData>().day = 4;
  GetData<WorldData>().sec = 2;
  game.WaitUntil("the rivalry tutorial", [&game] {
    AnswerPopups(game);
    return TutorialOn();
  });
}

void StartSiegeTutorial(Driver& game) {
  Preferences::SetInt("siegeTutorialDone", 0);
  StartCampaign(game);
  Hex_Info& city = EnemyCityNextDoor(Factions::Red, {200, 100, 30});
  AnswerPopups(game);
  TapCell(game, city);
  game.Tap("Siege");
}

std::vector<std::string> TutorialCardFaults() {
  const Ref<TutorialOverlay> overlay = Scenes::FindComponent<TutorialOverlay>();
  Widget* card = overlay ? overlay->shownCard() : nullptr;
  return card != nullptr ? Ui::LinesCutBy(*card) : std::vector<std::string>{};
}

}  // namespace Kolvane
