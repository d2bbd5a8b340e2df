#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enums.h"

// The classes that give the nodes of decision trees their conditions and effects. See docs/events.md.

namespace Kolvane {

// Days 0 to 30, 31 to 65, and 66 on.
KOLVANE_ENUM(StageTag, None, Early, Mid, End);
// Each game second is offered to one of these, from most seconds (Sec) to one a day (Min). None is never refused.
KOLVANE_ENUM(PulseTag, None, Sec, Sec10, Sec20, Sec40, Min);

// What spreads a random event over the campaign.
struct EventGates {
  static constexpr double kCertain = -1;

  StageTag stage = StageTag::None;
  PulseTag pulse = PulseTag::None;
  double probability = kCertain;  // per cent, at each poll
};

// What all events share for as long as the program runs, across campaigns.
struct EventPulse {
  static constexpr int EVENT_FIRE_MODULUS = 25;
  static constexpr int kTags = 6;

  // The top of the probability windows given out so far, for each tag.
  std::array<int, kTags> highestAllocatedRNGs = {0, 100000000, 200000000, 300000000, 400000000, 500000000};
  int timeID = 0;
  float Modulus = 0;  // the pressure for an event, which grows from the last one on
  std::array<bool, kTags> PulseCheckArray = {};
};

class IGameNotification {
 public:
  virtual ~IGameNotification() = default;
  // Unique, and the title of the nodes that it serves.
  virtual const std::string& NotificationTitle() const = 0;
  virtual void NotificationResult(int decision) = 0;
  virtual std::function<bool()> IterationRequirement() = 0;
};

// The base of every event. One object serves a whole game scene, and nothing in it is saved.
class DecisionClassBasisMethods : public IGameNotification {
 public:
  static constexpr bool ResetPulseRNGAfterFire = true;

  const std::string& NotificationTitle() const final { return title_; }
  // Only resets the pulse. An event that overrides it resets the pulse itself, or leaves it.
  void NotificationResult(int decision) override;
  std::function<bool()> IterationRequirement() override;

  // Polled once per game second while the event's node is armed. Unless overridden, it is the three gates.
  virtual bool IsDue() { return ProbabilityPulseTimeAllowed(); }

  // Asking for the pulse makes it grow, and asking the timer starts it, so the order within a condition matters.
  bool StageAllowed() const;
  bool PulseAllowed() const { return PulseCheck(gates_.pulse); }
  bool ProbabilityAllowed() const;
  bool ProbabilityPulseTimeAllowed() const { return PulseAllowed() && ProbabilityAllowed() && StageAllowed(); }
  bool PulseStageAllowed() const { return PulseAllowed() && StageAllowed(); }
  // True once this many seconds have passed since the first asking, and then starts afresh.
  bool CheckForSecondsPassed(int SecondsWanted);
  void ResetSecondsCheck() { FirstCheck_ = true; }
  // Makes other random events unlikely for a while.
  void ResetPulse() const;

  // The frame's random number passes when it is above the first and not above the second. Both are -1 without a gate.
  const std::array<int, 2>& RNG_Range() const { return RNG_Range_; }

  static EventPulse& pulse();
  static bool PulseCheck(PulseTag tag);
  static float ModulusAddition(float currentModulus, int pulseModifier);
  static int CalculateTimeID();

 protected:
  explicit DecisionClassBasisMethods(std::string title, EventGates gates = {});

 private:
  std::string title_;
  EventGates gates_;
  std::array<int, 2> RNG_Range_;
  int originalSeconds_ = 0;
  bool FirstCheck_ = true;
};

// An event that is due some seconds after the choice that led to it. Its tag only matters to ResetPulse.
class FollowUpEvent : public DecisionClassBasisMethods {
 public:
  bool IsDue() override { return CheckForSecondsPassed(seconds_); }

 protected:
  FollowUpEvent(std::string title, int seconds, PulseTag pulse = PulseTag::None);

 private:
  int seconds_;
};

struct EventClass {
  const char* file;  // from "src/" on
  const std::type_info* type;
  std::unique_ptr<IGameNotification> (*create)();
};

// Every event class of the game, by file and then as its family lists them.
const std::vector<EventClass>& EventClasses();
void AddEventClass(const EventClass& eventClass);

// Makes a file's events known to the game. It stands at the file's end:
//
//   const EventFamily<LotteryDecisionClass, PlimskWonDecisionEnd> kLottery;
template <class... Events>
struct EventFamily {
  explicit EventFamily(const char* file = __builtin_FILE()) {
    (AddEventClass({file, &typeid(Events), &Create<Events>}), ...);
  }

 private:
  template <class Event>
  static std::unique_ptr<IGameNotification> Create() {
    return std::unique_ptr<IGameNotification>(new Event());
  }
};

}  // namespace Kolvane
