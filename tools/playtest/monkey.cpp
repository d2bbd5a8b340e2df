/*
 * Plays at random, one action for each call of Act: mischief, a tap on a province, or work on a
 * control. A province tap, or a control that was not there before, sets ledSomewhere_, which keeps
 * the next action off the map so that it can follow up what opened. Working a control also records
 * what was on show and how often each was tried, and Choose weighs the next pick by both.
 */
#include "playtest/monkey.h"

#include "core/api/extension_methods.h"
#include "core/api/menu_manager.h"
#include "core/api/mode_information.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/base/containers.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/ui_system.h"
#include "playtest/map_driving.h"

namespace Kolvane {
namespace {

// With the map in view and nothing to follow up, 100 actions come to about 12 of mischief, 57
// province taps (65% of the other 88) and 31 controls.
constexpr int kMischiefPercent = 12;
constexpr int kProvincePercent = 65;
constexpr int kDragPercent = 8;
constexpr double kAppealOfNewControl = 30;
constexpr double kAppealOfWayOut = 0.3;
constexpr std::array<std::string_view, 7> kTypings = {"7", "-1", "99999999999", "0.5", "<b>{0}", "é\xF0\x9F\xA5\x94",
                                                      " "};

bool MapIsInView() {
  // The order matters: the menu controller is asked for only once a map list is found.
  return FindSystem<IMapList>() && !Time::IsPaused() && GetController<IMenuController>().OpenMenuCount() == 0;
}

template <class Container>
const auto& AnyOf(const Container& items, Generator& dice) {
  // The items must not be empty, as there would be no valid index to draw.
  return items.at(dice.Range(0, Count(items)));
}

}  // namespace

bool EndsTheRun(const Ui::TapTarget& control) {
  const auto* modes = FindSystem<IManageGameModeSetUp>();
  return control.name == "Main Menu" && modes && modes->ModeInfo().CurrentGameMode == GameModes::Tournament;
}

void Monkey::Act() {
  if (dice_.Range(0, 100) < kMischiefPercent) return MakeMischief();
  if (!ledSomewhere_ && MapIsInView() && dice_.Range(0, 100) < kProvincePercent) return TapProvince();
  WorkControl();
}

Vec2 Monkey::AnyPoint() {
  const float x = dice_.Range(0.0f, Screen::size().x);
  return {x, dice_.Range(0.0f, Screen::size().y)};
}

void Monkey::MakeMischief() {
  const Vec2 point = AnyPoint();
  // Of ten equal rolls three go back, one each drags, zooms, drops the focus and types, and 7 to 9
  // tap.
  switch (dice_.Range(0, 10)) {
    case 0:
    case 1:
    case 2:
      return game_.Back();
    case 3:
      return game_.Drag(point, AnyPoint());
    case 4:
      return game_.Wheel(dice_.Range(-3.0f, 3.0f));
    case 5:
      game_.LoseFocus();
      return game_.GainFocus();
    case 6:
      game_.Type(AnyOf(kTypings, dice_));
      return game_.Press(Key::Enter);
    default:
      // A tap anywhere might find the way out.
      if (std::ranges::any_of(Ui::TapTargets(), EndsTheRun)) return WorkControl();
      return game_.TapAt(point);
  }
}

// Most of what can be ordered is on the player's land and beside it.
void Monkey::TapProvince() {
  ProvinceList land = LandOf(Factions::Russet);
  // Rolls 0 and 1 take any land, 2 to 5 the surroundings of one owned province, and 6 to 9 the
  // player's own land.
  const int roll = dice_.Range(0, 10);
  if (land.empty() || roll < 2) {
    land = AllLand();
  } else if (roll < 6) {
    land = Extension_Methods::FindSurroundingLand(*AnyOf(land, dice_));
  }
  std::erase_if(land, [](const Ref<Hex_Info>& province) { return !province->KnownOnMap(); });
  if (!land.empty()) TapCell(game_, *AnyOf(land, dice_));
  // Set even if no known province was left to tap, so the next action that is not mischief turns
  // to the controls.
  ledSomewhere_ = true;
}

void Monkey::WorkControl() {
  Ui::FinishAnimations();
  std::vector<Ui::TapTarget> controls = Ui::TapTargets();
  std::erase_if(controls, [](const Ui::TapTarget& control) { return !control.interactable || EndsTheRun(control); });
  if (controls.empty()) return game_.TapAt(AnyPoint());

  const Ui::TapTarget control = Choose(controls);
  // Must be read before the set is refilled below, or no control would ever count as new.
  ledSomewhere_ = !shownBefore_.contains(control.name);
  shownBefore_.clear();
  for (const Ui::TapTarget& shown : controls) shownBefore_.insert(shown.name);

  const std::optional<Vec2> point =
      control.point ? control.point : Ui::Reach(control.label.empty() ? control.name : control.label).point;
  // A control that cannot be reached is not counted as tried and keeps its appeal.
  if (!point) return;
  ++tries_[control.name];
  dice_.Range(0, 100) < kDragPercent ? game_.Drag(*point, AnyPoint()) : game_.TapAt(*point);
}

const Ui::TapTarget& Monkey::Choose(const std::vector<Ui::TapTarget>& controls) {
  std::vector<double> appealSoFar;
  double total = 0;
  for (const Ui::TapTarget& control : controls) {
    const auto tried = tries_.find(control.name);
    // Falls from 5 untried to 3 after one try and nears 1, so no control is ever ruled out. A new
    // untried one has 150, or 45 if it is "Close".
    double appeal = 1 + 4.0 / (1 + (tried == tries_.end() ? 0 : tried->second));
    if (!shownBefore_.contains(control.name)) appeal *= kAppealOfNewControl;
    if (control.name == "Close") appeal *= kAppealOfWayOut;
    appealSoFar.push_back(total += appeal);
  }
  // Picks in proportion to appeal. Appeals of 5, 3 and 150 give running sums of 5, 8 and 158; a
  // draw of 0.04 lands at 6.32, and the first sum not below it is the second control's.
  return controls.at(std::ranges::lower_bound(appealSoFar, dice_.Value() * total) - appealSoFar.begin());
}

}  // namespace Kolvane
