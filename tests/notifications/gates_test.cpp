/*
 * Checks the gates that decide whether an event may come: its probability window, stage, pulse and
 * timer. The clock and the numbers in PeriodicRNGContainer are set by hand, so chance plays no
 * part. Windows follow from the order in which events are built, and the pulse belongs to the
 * class, so both carry over from one event to the next.
 */
#include <limits>

#include "core/api/periodic_rng.h"
#include "support/event_test.h"

namespace Kolvane {
namespace {

struct Gated : DecisionClassBasisMethods {
  explicit Gated(EventGates gates = {}) : DecisionClassBasisMethods("Gated", gates) {}
};

void SetClock(int day, int sec) {
  DataReference::SetDay(day);
  DataReference::SetSec(sec);
}

// A window is its percentage of the largest int, cut to a whole number: 0.6 percent is 12884901,
// so the first runs from 100000000 to 112884901. The third would end past the largest int and so
// starts at 0. The lower end is outside the window, the upper inside.
TEST(ProbabilityWindows, LieSideBySideAndStartOverAtTheTop) {
  const Gated first({.pulse = PulseTag::Sec, .probability = 0.6});
  const Gated second({.pulse = PulseTag::Sec, .probability = 50});
  const Gated third({.pulse = PulseTag::Sec, .probability = 50});
  EXPECT_EQ(first.RNG_Range(), (std::array{100000000, 112884901}));
  EXPECT_EQ(second.RNG_Range()[0], 112884901);
  EXPECT_EQ(third.RNG_Range()[0], 0);

  for (const auto& [number, passes] : {std::pair{100000000, false}, {112884901, true}, {112884902, false}}) {
    PeriodicRNGContainer::RIntFrame = number;
    EXPECT_EQ(first.ProbabilityAllowed(), passes) << number;
    EXPECT_TRUE(Gated().ProbabilityAllowed());
  }
  EXPECT_THROW(Gated({.probability = 100}), ArgumentError);
  EXPECT_THROW(Gated({.probability = 0.00009}), ArgumentError);
}

using Gates = EventTest;

// Days 30 and 31, and 65 and 66, are the two sides of each border. None passes on all of them.
TEST_F(Gates, EachDayBelongsToOneStage) {
  using enum StageTag;
  for (const auto& [day, current] : {std::pair{30, Early}, {31, Mid}, {65, Mid}, {66, End}}) {
    SetClock(day, 60);
    for (StageTag stage : EnumValues<StageTag>()) {
      EXPECT_EQ(Gated({.stage = stage}).StageAllowed(), stage == current || stage == None) << day;
    }
  }
}

// The second alone does not decide: 27 goes to Sec40 on day 0 but to Sec on day 1.
TEST_F(Gates, EachSecondIsOfferedToOneTag) {
  using enum PulseTag;
  PeriodicRNGContainer::R10kSecond = 0;
  const std::tuple<int, int, PulseTag> seconds[] = {{1, 37, Min},   {0, 27, Sec40}, {1, 7, Sec40}, {1, 17, Sec20},
                                                    {1, 45, Sec10}, {1, 27, Sec},   {1, 60, Sec}};
  for (const auto& [day, sec, offered] : seconds) {
    SetClock(day, sec);
    for (PulseTag tag : EnumValues<PulseTag>()) {
      EXPECT_EQ(Gated::PulseCheck(tag), tag == offered || tag == None) << day << ":" << sec;
    }
  }
}

// Asking twice in one second adds 18.75 once, still short of the 19 drawn. The next second passes,
// and a result puts the pressure back to 0.
TEST_F(Gates, ThePulseGrowsOnceASecondAndFallsWithAResult) {
  Gated event({.pulse = PulseTag::Sec});
  event.ResetPulse();
  PeriodicRNGContainer::R10kSecond = 19;
  SetClock(2, 44);
  EXPECT_FALSE(event.PulseAllowed());
  EXPECT_FALSE(event.PulseAllowed());
  EXPECT_EQ(Gated::pulse().Modulus, 18.75f);

  SetClock(2, 43);
  EXPECT_TRUE(event.PulseAllowed());
  event.NotificationResult(0);
  EXPECT_FALSE(event.PulseAllowed());
  EXPECT_EQ(Gated::pulse().Modulus, 0);

  // Some thousands of seconds without an event take the pressure past the largest float, and it must go on passing.
  Gated::pulse().Modulus = std::numeric_limits<float>::max();
  for (const int sec : {42, 41}) {
    SetClock(2, sec);
    EXPECT_TRUE(event.PulseAllowed()) << sec;
    EXPECT_EQ(Gated::pulse().Modulus, std::numeric_limits<float>::infinity());
  }
}

// The first asking only starts the count. A true answer ends it, so the second round begins
// afresh.
TEST_F(Gates, TheTimerCountsFromItsFirstAskingAndThenStartsOver) {
  Gated event;
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(event.CheckForSecondsPassed(3));
    PassSeconds(2);
    EXPECT_FALSE(event.CheckForSecondsPassed(3));
    PassSeconds(1);
    EXPECT_TRUE(event.CheckForSecondsPassed(3));
  }
}

}  // namespace
}  // namespace Kolvane
