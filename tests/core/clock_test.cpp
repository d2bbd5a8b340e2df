/*
 * Plays seconds of campaign time and checks which checks and timers are called, how often and in
 * what order. Probes add a letter to the fixture's trace at each call, so one string shows both
 * order and count. Timers keep a trace of their own: Kitchen's passes come from the campaign clock
 * in one test, and straight from Passes, with no campaign started, in the others.
 */
#include "core/api/checks.h"
#include "core/api/periodic_rng.h"
#include "core/api/timer_handler_base.h"
#include "core/api/tutorial_helper.h"
#include "platform/scene/time.h"
#include "support/campaign_test.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

template <class Kind>
class Probe final : public Kind {
 public:
  // The action is given the probe itself, so that it can stop the probe from inside its own call.
  explicit Probe(std::function<void(Probe&)> action) : action_(std::move(action)) {}
  void DoCheck() override { action_(*this); }

 private:
  std::function<void(Probe&)> action_;
};

class ClockTest : public CampaignTest {
 protected:
  template <class Kind>
  Shared<Probe<Kind>> Trace(char mark) {
    return StartCheck<Probe<Kind>>([this, mark](auto&) { trace += mark; });
  }

  std::string trace;
};

TEST_F(ClockTest, RaisesTheDayThenTheTwentySecondsThenTheSecond) {
  Trace<SecondCheck>('s');
  Trace<Second20Check>('t');
  Trace<MinuteCheck>('D');
  PassSeconds(60);
  // Seconds 1 to 19 raise only 's'; at 20 and 40 't' comes before it. Second 60 also ends the day,
  // with 'D' ahead of both, and Sec, which counts down, is back at 60.
  const std::string nineteen(19, 's');
  EXPECT_EQ(trace, nineteen + "ts" + nineteen + "ts" + nineteen + "Dts");
  EXPECT_EQ(DataReference::Day(), 1);
  EXPECT_EQ(DataReference::Sec(), 60);
}

TEST_F(ClockTest, StandsStillUnderAPauseAndDuringATutorial) {
  PauseHold hold;
  hold.Take();
  // Under the pause only the frame's number is rolled again; the second's stays 0 until a second
  // passes.
  const int perFrame = PeriodicRNGContainer::RIntFrame;
  game.Wait(5);
  EXPECT_EQ(DataReference::Sec(), 60);
  EXPECT_EQ(PeriodicRNGContainer::RIntSecond, 0);
  EXPECT_NE(PeriodicRNGContainer::RIntFrame, perFrame);

  hold.Release();
  GetSystem<ITutorialHelper>().EnableTutorialObjects();
  game.Wait(5);
  EXPECT_EQ(DataReference::Sec(), 59) << "the second under way is completed";
  EXPECT_NE(PeriodicRNGContainer::RIntSecond, 0);

  GetSystem<ITutorialHelper>().EndTutorial();
  game.Wait(2.1);
  EXPECT_EQ(DataReference::Sec(), 57);
}

TEST_F(ClockTest, ChecksStartAndStopAtTheNextFrame) {
  // Stopped before it has begun, 'a' runs on through all three seconds. 'b' stops itself in the
  // first, and the 'c' that it starts there is first called in the next: "ab", "ac", "ac".
  Trace<SecondCheck>('a')->Stop();  // too early to count
  StartCheck<Probe<SecondCheck>>([this](auto& self) {
    trace += 'b';
    self.Stop();
    Trace<SecondCheck>('c');
  });
  PassSeconds(3);
  EXPECT_EQ(trace, "abacac");
}

TEST_F(ClockTest, AFailingCheckDisturbsNoOther) {
  ExpectError("plain failure");
  ExpectError("A generic check Wrapped encountered an exception");
  Trace<MinuteCheck>('a');
  StartCheck<Probe<MinuteCheck>>([](auto&) { throw Error("plain failure"); });
  StartCheck<GenericMinuteCheck>("Wrapped", [] { throw Error("generic failure"); });
  Trace<MinuteCheck>('b');
  // One second is left of the day, so the three seconds end it just once, and each working check
  // adds one letter.
  DataReference::SetSec(1);
  PassSeconds(3);
  EXPECT_EQ(trace, "ab");
}

struct EggTimer final : Tracked, ITimer<TimeLeftData> {
  void TickDownTime() override {
    if (failsToTick) throw Error("cracked");
    TimeLeft()->DecrementTime();
    trace += TimeLeft()->TimeText() + " ";
  }
  void FinishTimer() override {
    trace += "done ";
    if (onFinish) onFinish();
  }
  void Abort() override { trace += "aborted "; }
  std::string ClassLogableInfo() const override { return "An egg timer"; }

  std::string trace;
  bool failsToTick = false;
  std::function<void()> onFinish;
};

class Kitchen final : public TimerHandlerBase<EggTimer, TimeLeftData> {
 public:
  explicit Kitchen(bool clear) : TimerHandlerBase(clear) {}

  void InitiateTimer(Shared<TimeLeftData> record) override {
    timers.push_back(std::make_unique<EggTimer>());
    timers.back()->SetTimeLeft(record);
    timerList.push_back(*timers.back());
  }

  EggTimer& Start(int seconds) {
    InitiateTimer(MakeShared<TimeLeftData>(seconds));
    return *timers.back();
  }

  void Passes(int count) {
    while (count-- > 0) TickAllTimersDown();
  }

  using TimerHandlerBase::SynchonizeWithDayTimer;
  using TimerHandlerBase::timerList;
  using TimerHandlerBase::TimerRecords;
  // Owns the timers, which timerList only refers to. Each is allocated on its own, so the
  // references that Start gives stay valid as the vector grows.
  std::vector<std::unique_ptr<EggTimer>> timers;
};

TEST_F(ClockTest, ATimerFinishesOneSecondAfterItReachesZero) {
  Kitchen kitchen(true);
  kitchen.SynchonizeWithDayTimer();
  const EggTimer& brief = kitchen.Start(3);
  const EggTimer& day = kitchen.Start(60);
  // Three ticks bring the brief timer to 0:00, the fourth finishes and drops it, and the fifth
  // finds only the day timer.
  PassSeconds(5);
  EXPECT_EQ(brief.trace, "0:02 0:01 0:00 done ");
  EXPECT_TRUE(day.trace.starts_with("0:59 0:58 "));
  EXPECT_EQ(kitchen.timerList.size(), 1u);
}

TEST(Timers, AKeptTimerFinishesAgainUntilItIsRemovedAndIsThenNotSaved) {
  Kitchen kitchen(false);
  EggTimer& timer = kitchen.Start(0);
  kitchen.Passes(2);
  EXPECT_EQ(kitchen.TimerRecords().size(), 1u);

  // Removed during its own finish, the timer leaves the saved records at once, but timerList only
  // in a later pass.
  timer.onFinish = [&] { kitchen.RemoveTimer(timer); };
  kitchen.Passes(1);
  EXPECT_EQ(kitchen.timerList.size(), 1u);
  EXPECT_TRUE(kitchen.TimerRecords().empty());
  kitchen.Passes(2);
  EXPECT_EQ(timer.trace, "done done done ");

  const LogCapture log;
  kitchen.RemoveTimer(timer);
  EXPECT_TRUE(log.Has("could not be removed because it is not within the timerList."));
}

TEST(Timers, FailingTimersAreDroppedAndTheOthersFinishOnce) {
  ExpectError("has been added to the abort list");
  ExpectError("burnt");
  ExpectError("is null, it cannot abort");
  Kitchen kitchen(true);
  const EggTimer& before = kitchen.Start(0);
  kitchen.Start(0).onFinish = [] { throw Error("burnt"); };
  EggTimer& cracked = kitchen.Start(5);
  cracked.failsToTick = true;
  const EggTimer& after = kitchen.Start(0);
  kitchen.Start(5);
  // Destroys the last timer while timerList still refers to it, which leaves the handler a null
  // entry to drop.
  kitchen.timers.pop_back();

  kitchen.Passes(3);
  EXPECT_EQ(before.trace, "done ");
  EXPECT_EQ(after.trace, "done ");
  EXPECT_EQ(cracked.trace, "aborted ");
  EXPECT_TRUE(kitchen.timerList.empty());
}

}  // namespace
}  // namespace Kolvane
