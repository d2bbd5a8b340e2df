#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "capital/api/victory.h"
#include "platform/base/enums.h"
#include "platform/base/random.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/registry.h"

namespace Kolvane {

// `idle` only answers what stops the game, `steady` also makes every `Move`, and `monkey` has fits between its moves,
// in which it taps whatever it can.
KOLVANE_ENUM(PlayerKind, idle, steady, monkey);

// The game seconds since the running campaign began.
int SecondOfCampaign();

// Something that a sensible player does now and then, with a player's means alone; each folder's are in moves/:
//   const Register<Move> kBuild({"construction-build", 10, BuildSomething});
// It is called while the game runs, decides for itself whether there is anything to do, and closes what it opens. Moves
// that are due together are made in the order of their names.
struct Move {
  std::string name;  // beginning with its folder's
  int everySeconds;
  void (*make)(Driver& game);
};

// Plays the running campaign. `idle` takes the last option of a notification or dialogue, which is usually the
// refusal, and `steady` goes by the effect lines. Both close any other screen that holds the pause.
class Player {
 public:
  Player(Driver& game, PlayerKind kind, int seed = 1) : game_(game), kind_(kind), dice_(seed) {}

  // Until that day has begun, the campaign is in view and nothing holds the game, or the campaign is over. Throws when
  // the clock stays stopped.
  void PlayUntilDay(int day);
  // The same for a second of the campaign, and for a number of game seconds.
  void PlayUntil(int second);
  void PlaySeconds(int seconds);
  void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  // An `idle` player that also makes these moves, by their names, as they fall due.
  void AlsoMake(std::vector<std::string> moves) { alsoMakes_ = std::move(moves); }

  const std::optional<CampaignEnding>& ending() const { return ending_; }
  bool IsOver() const { return ending_ || leftCampaign_; }
  // How many notifications and dialogues it has answered.
  int events() const { return events_; }
  const Monkey& monkey() const { return monkey_; }

 private:
  void NoteEnding();
  void Step();
  bool AnswerEvent();
  void CloseScreen();
  void MakeMoves();
  void PlayTheMonkey();
  void ReturnToCampaign();

  Driver& game_;
  PlayerKind kind_;
  Generator dice_;  // apart from the game's
  Monkey monkey_{game_, dice_};
  int fitLeft_ = 0;  // actions
  // Long frames, since nobody watches; a power of two, so that they add up to exact seconds.
  float frameSeconds_ = 1.0f / 16;
  std::map<std::string, int> nextMoveAt_;
  std::vector<std::string> alsoMakes_;
  std::optional<CampaignEnding> ending_;
  bool leftCampaign_ = false;
  int stepsWhilePaused_ = 0;
  int events_ = 0;
};

}  // namespace Kolvane
