#include "notifications/api/notify.h"
#include "playtest/popups.h"
#include "playtest/script.h"
#include "playtest/special_event_driving.h"

namespace Kolvane {
namespace {

// Whatever has opened by itself: notifications and dialogues, each with its last option as `days` answers them,
// and the menus of a special event that has just begun and of a raid, which are closed.
void Answer(Driver& game) {
  AnswerPopups(game);
  if (!IsSpecialEventMenuOpen() && !game.Shows("Raiders!")) return;
  game.Tap("Close");
  AnswerPopups(game);
}

// "always" goes on answering before every step, for scripts that only build and buy.
void AnswerStep(Driver& game, const std::string& always) {
  if (always == "always") {
    RunBeforeEachStep(Answer);
  } else if (always.empty()) {
    Answer(game);
  } else {
    throw PlayError("It is written: answer [always]");
  }
}

const Register<Step> kTree({"tree", "NAME", [](Driver&, const std::string& name) { StartTree(name); }});
const Register<Step> kAnswer({"answer", "[always]", AnswerStep});

}  // namespace
}  // namespace Kolvane
