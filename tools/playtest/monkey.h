#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/base/random.h"
#include "platform/ui/inspection.h"
#include "playtest/driver.h"

namespace Kolvane {

// A tournament run is never saved, so the way out to the main menu would end it for good.
bool EndsTheRun(const Ui::TapTarget& control);

// Does anything that a finger can, in any scene, but end a run for good. It favours the controls that its last action
// brought up and those that it has seldom tried, which leads it to the bottom of every menu.
class Monkey {
 public:
  Monkey(Driver& game, Generator& dice) : game_(game), dice_(dice) {}

  void Act();
  // How often it has worked each control, by object name.
  const std::map<std::string, int>& tries() const { return tries_; }

 private:
  Vec2 AnyPoint();
  void MakeMischief();
  void TapProvince();
  void WorkControl();
  const Ui::TapTarget& Choose(const std::vector<Ui::TapTarget>& controls);

  Driver& game_;
  Generator& dice_;
  std::map<std::string, int> tries_;
  std::set<std::string> shownBefore_;  // before the last action
  bool ledSomewhere_ = false;
};

}  // namespace Kolvane
