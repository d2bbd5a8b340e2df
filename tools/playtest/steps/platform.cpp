/*
 * Adds the script steps for input, waiting, checks and the end of a run, many of them thin calls
 * to the Driver. They are registered as the program starts, and the script runner finds them by
 * their first word. The steps that wait for a text differ in their limits: two leave them to
 * WaitUntil, while the online one goes by the real clock.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/base/numbers.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

using Rest = const std::string&;

void TapAt(Driver& game, Rest rest) {
  // NumbersIn throws unless there are exactly two, so both indices are in range.
  const std::vector<float> numbers = NumbersIn(rest, 2);
  game.TapAt({numbers[0], numbers[1]});
}

void Drag(Driver& game, Rest rest) {
  // The first pair is the start and the second the end: "drag 10 20 300 20" moves right by 290.
  const std::vector<float> numbers = NumbersIn(rest, 4);
  game.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

// A text that was never shown passes as well, so this proves a disappearance only after a step
// that saw the text.
void ExpectAbsent(Driver& game, Rest text) {
  game.WaitUntil(
      "the text to go", [&] { return !game.Shows(text); }, 3);
}

// For what comes in its own time, such as the end of a battle.
void Await(Driver& game, Rest text) {
  game.WaitUntil(
      "\"" + text + "\"", [&] { return game.Shows(text); }, 60);
}

// For what comes over the network, which takes real time besides frames.
void AwaitOnline(Driver& game, Rest text) {
  // The steady clock does not jump when the system's time is changed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!game.Shows(text)) {
    // Reached only while the text is missing, so a text that appears in the last round still
    // counts, even past the deadline.
    if (std::chrono::steady_clock::now() > deadline) throw PlayError("Waited 30 seconds in vain for \"" + text + "\".");
    // The frame lets the game go on, and the short sleep lets real time pass without keeping a
    // processor core busy.
    game.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Erase(Driver& game, Rest count) {
  // Zero or a negative number presses nothing.
  for (int left = ParseInt(count); left > 0; --left) game.Press(Key::Backspace);
}

const Register<Step> kTap({"tap", "LABEL", [](Driver& game, Rest label) { game.Tap(label); }});
const Register<Step> kTapAt({"tap-at", "X Y", TapAt});
const Register<Step> kDrag({"drag", "X Y X Y", Drag});
const Register<Step> kWheel({"wheel", "N", [](Driver& game, Rest rest) { game.Wheel(NumbersIn(rest, 1)[0]); }});
const Register<Step> kType({"type", "TEXT", [](Driver& game, Rest text) { game.Type(text); }});
const Register<Step> kErase({"erase", "N", Erase});
const Register<Step> kEnter({"enter", "", [](Driver& game, Rest) { game.Press(Key::Enter); }});
const Register<Step> kBack({"back", "", [](Driver& game, Rest) { game.Back(); }});
const Register<Step> kWait({"wait", "SECONDS", [](Driver& game, Rest rest) { game.Wait(NumbersIn(rest, 1)[0]); }});
const Register<Step> kExpect({"expect", "TEXT", [](Driver& game, Rest text) { game.Expect(text); }});
const Register<Step> kAwait({"await", "TEXT", Await});
const Register<Step> kAwaitOnline({"await-online", "TEXT", AwaitOnline});
const Register<Step> kExpectAbsent({"expect-no", "TEXT", ExpectAbsent});
const Register<Step> kExpectError({"expect-error", "TEXT", [](Driver&, Rest text) { ExpectError(text); }});
const Register<Step> kLook({"look", "", [](Driver& game, Rest) { std::puts(game.Look().c_str()); }});
const Register<Step> kShot({"shot", "FILE.png", [](Driver& game, Rest path) { game.Shot(path); }});
const Register<Step> kFocusLost({"focus-lost", "", [](Driver& game, Rest) { game.LoseFocus(); }});
const Register<Step> kFocusGained({"focus-gained", "", [](Driver& game, Rest) { game.GainFocus(); }});
const Register<Step> kQuit({"quit", "", [](Driver& game, Rest) { game.Quit(); }});
// As a phone's system ends a game in the background: at once, and without a save.
const Register<Step> kKill({"kill", "", [](Driver&, Rest) {
                              // Written first, because nothing runs after the signal: SIGKILL
                              // cannot be caught, so there are no destructors or exit handlers.
                              // Standard error is not fully buffered, so the line, which ends in a
                              // line break, is out by then.
                              std::fprintf(stderr, "%s\n", kKilledByTheScript.data());
                              std::raise(SIGKILL);
                            }});

}  // namespace
}  // namespace Kolvane
