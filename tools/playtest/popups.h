#pragma once

#include <functional>
#include <string>

#include "playtest/driver.h"

// Answers notifications and dialogues by tapping, as a player would.
namespace Kolvane {

// Picks an option or a reply, from 0, given the title and how many there are. Without one, the last is taken, which is
// usually the refusal.
using Chooser = std::function<int(const std::string& title, int count)>;

// A `Chooser` that reads the effect lines: a gain before nothing, nothing before a cost, and of equals the last.
int ChooseByEffects(const std::string& title, int count);

// The title of the notification on top; empty when none is open.
std::string TopNotificationTitle();

// Each makes one tap, and tells whether there was anything to tap.
bool AnswerNotification(Driver& game, const Chooser& choose = {});
bool AnswerDialogue(Driver& game, const Chooser& choose = {});
// Goes on until nothing is open, and tells how many taps that took.
int AnswerPopups(Driver& game, const Chooser& choose = {});

}  // namespace Kolvane
