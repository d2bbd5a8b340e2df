/*
 * Plays tutorials through taps and reports what their card and pointing hand cover. The start
 * functions set a saved preference, then start a campaign that reads as new to that lesson.
 * FollowTutorial repeats ObeyTutorial, one move per pass, until the tutorial ends, its stop
 * condition holds or the time runs out. The fault functions make no move: they look at the screen
 * as it stands and return sentences, so they can be called between moves.
 */
#include "playtest/tutorial_driving.h"

#include "core/api/data_handler.h"
#include "core/api/tutorial_system.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "platform/base/format.h"
#include "platform/render/affine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/inspection.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/widgets.h"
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
// Overlaps of this much or less are a matter of antialiasing.
constexpr float kTolerance = 3;

bool Covers(const Rect& a, const Rect& b) {
  // Both sides must exceed the tolerance: a shared strip of 50 by 3 does not count, one of 4 by 4
  // does.
  const Rect shared = a.Intersection(b);
  return shared.width > kTolerance && shared.height > kTolerance;
}

// What the player sees of the screens below and of the card: what the card hides does not show, and its buttons and
// words do.
std::vector<Ui::Seen> SeenAroundTheCard() {
  std::vector<Ui::Seen> seen = Ui::SeenBelow(static_cast<int>(UiLayer::Tutorial));
  const Ref<TutorialOverlay> overlay = Scenes::FindComponent<TutorialOverlay>();
  Widget* card = overlay ? overlay->shownCard() : nullptr;
  if (card == nullptr) return seen;
  // The negative inset widens the card's area by the tolerance. Only things wholly within it are
  // dropped; what the card hides in part stays in the list.
  const Rect area = card->screenRect().Inset(-kTolerance);
  std::erase_if(seen, [&](const Ui::Seen& thing) { return area.Holds(thing.area); });
  // The card's own controls and texts are added after the erasing, which would otherwise remove
  // them, as they lie inside the card's area.
  for (const Ref<Control>& control : card->object().GetComponentsInChildren<Control>()) {
    if (control->IsRunning() && control->interactable())
      seen.push_back({control->screenRect(), false, Format("The card's \"{0}\"", control->object().name())});
  }
  for (const Ref<Text>& text : card->object().GetComponentsInChildren<Text>()) {
    if (text->IsRunning() && !text->text().empty())
      seen.push_back({BoundsOf(WidgetTree::ToScreen(*text), text->LetterBounds()), true,
                      Format("The card's text \"{0}\"", text->plainText().substr(0, 60))});
  }
  return seen;
}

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
  // The wait follows whichever branch ran, so a stage that offers nothing to tap still moves on in
  // time.
  game.Wait(kSecondsPerTap);
}

void FollowTutorial(Driver& game, const std::function<bool()>& stop) {
  const double deadline = Time::RealNow() + kMostSeconds;
  // The stop condition is tested before each move, so one that already holds causes no tap.
  while (TutorialOn() && !(stop && stop())) {
    if (Time::RealNow() > deadline) {
      throw PlayError(Format("The tutorial is stuck at stage {0}.\n{1}", TutorialStageIndex(), game.Look()));
    }
    ObeyTutorial(game);
  }
}

void StartMainTutorial(Driver& game) {
  // The preference is written before the campaign starts, so that the start finds it.
  Preferences::SetInt("tutorial", 1);
  StartCampaign(game);
}

void StartRivalryTutorial(Driver& game) {
  Preferences::SetInt("rivalTutorialDone", 0);
  StartCampaign(game);
  GetData<WorldData>().day = 4;
  GetData<WorldData>().sec = 2;
  // Popups are answered again on each check, since more may appear while the tutorial is awaited.
  game.WaitUntil("the rivalry tutorial", [&game] {
    AnswerPopups(game);
    return TutorialOn();
  });
}

void StartSiegeTutorial(Driver& game) {
  Preferences::SetInt("siegeTutorialDone", 0);
  StartCampaign(game);
  Hex_Info& city = EnemyCityNextDoor(Factions::Red, {200, 100, 30});
  // Popups are answered before the map is tapped, and the city's cell is tapped before its Siege
  // button is sought.
  AnswerPopups(game);
  TapCell(game, city);
  game.Tap("Siege");
}

std::vector<std::string> TutorialCardFaults() {
  const Ref<TutorialOverlay> overlay = Scenes::FindComponent<TutorialOverlay>();
  Widget* card = overlay ? overlay->shownCard() : nullptr;
  return card != nullptr ? Ui::TextsCutBy(*card) : std::vector<std::string>{};
}

std::vector<std::string> TutorialHandFaults() {
  const Ref<Spotlight> light = Scenes::FindComponent<Spotlight>();
  const std::optional<HandPose> hand = light ? light->hand() : std::nullopt;
  const std::optional<Rect> target = light ? light->opening() : std::nullopt;
  // Without both a hand and a lit opening there is nothing to judge, and the list is empty.
  if (!hand || !target) return {};
  std::vector<std::string> faults;
  for (const Ui::Seen& thing : SeenAroundTheCard()) {
    // The control it points at, and the panel or list that holds it, are bound to be touched.
    if (thing.area.Inset(-1).Holds(*target)) continue;
    // One overlapping part of the swept shape is enough, so a thing is reported once however many
    // parts cover it.
    if (std::ranges::any_of(SweptShape(*hand), [&](const Rect& part) { return Covers(part, thing.area); }))
      faults.push_back(thing.name + " is covered by the tutorial's hand.");
  }
  return faults;
}

std::vector<std::string> TutorialStageFaults() {
  std::vector<std::string> faults = TutorialCardFaults();
  // The lists are joined without merging, so a flaw that two checks find appears twice.
  std::ranges::move(TutorialHandFaults(), std::back_inserter(faults));
  std::ranges::move(Ui::LayoutFaults(), std::back_inserter(faults));
  std::ranges::move(Ui::MapLabelFaults(), std::back_inserter(faults));
  return faults;
}

}  // namespace Kolvane
