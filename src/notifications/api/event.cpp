/*
 * Decides when events are due and keeps the list of event classes. A random event passes when its
 * pulse tag is open this second, the frame's random number falls in its probability window and the
 * campaign is in its stage. The pulse and the marks from which windows are cut are shared, so
 * constructing, checking or resetting one event can change what others get.
 */
#include "notifications/api/event.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/periodic_rng.h"
#include "platform/base/errors.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

constexpr int kLastEarlyDay = 30;
constexpr int kLastMidDay = 65;
constexpr double kLeastProbability = 0.0001;
constexpr double kWindowPerThousandthPercent = 21474.8359375;

// The windows of one tag lie side by side, so that at most one of its events passes in a second.
std::array<int, 2> AllocateWindow(const EventGates& gates) {
  if (gates.probability < 0) return {-1, -1};
  if (gates.probability >= 100) throw ArgumentError("Probability parameter cannot be equal to or above 100.");
  if (gates.probability < kLeastProbability) throw ArgumentError("Probability parameter cannot be less than .0001.");

  // One per cent is 21474835 numbers wide, so if it is the first window of Sec10 it runs from
  // 200000000 to 221474835.
  const int width = ToInt(gates.probability * kWindowPerThousandthPercent * 1000);
  int& mark = DecisionClassBasisMethods::pulse().highestAllocatedRNGs.at(ToInt(gates.pulse));
  // A window that would pass the largest int starts at 0 instead, which also keeps start + width
  // from overflowing.
  const int start = std::numeric_limits<int>::max() - mark < width ? 0 : mark;
  mark = start + width;
  return {start, mark};
}

// Second 37 has to be tested first, since 37 + 3 = 40 would also make it a Sec20 second. Day 1,
// second 7 has the time ID 67, and 67 + 13 = 80 makes it Sec40.
PulseTag TagOfSecond(int sec, int timeID) {
  if (sec == 37) return PulseTag::Min;
  if ((timeID + 13) % 40 == 0) return PulseTag::Sec40;
  if ((sec + 3) % 20 == 0) return PulseTag::Sec20;
  if ((sec + 5) % 10 == 0) return PulseTag::Sec10;
  return PulseTag::Sec;
}

std::vector<EventClass>& MutableEventClasses() {
  // A static inside a function exists from its first use, so other files can register events while
  // globals are still being initialised.
  static std::vector<EventClass> classes;
  return classes;
}

}  // namespace

DecisionClassBasisMethods::DecisionClassBasisMethods(std::string title, EventGates gates)
    : title_(std::move(title)), gates_(gates), RNG_Range_(AllocateWindow(gates)) {}

void DecisionClassBasisMethods::NotificationResult(int) {
  if (ResetPulseRNGAfterFire) ResetPulse();
}

std::function<bool()> DecisionClassBasisMethods::IterationRequirement() {
  // The function holds a bare this, so the event must outlive it.
  return [this] { return IsDue(); };
}

bool DecisionClassBasisMethods::StageAllowed() const {
  const int day = DataReference::Day();
  switch (gates_.stage) {
    case StageTag::Early:
      return day <= kLastEarlyDay;
    case StageTag::Mid:
      return day > kLastEarlyDay && day <= kLastMidDay;
    case StageTag::End:
      return day > kLastMidDay;
    default:
      return true;
  }
}

bool DecisionClassBasisMethods::ProbabilityAllowed() const {
  const auto [start, end] = RNG_Range_;
  // The border between two neighbouring windows belongs to the lower one, so one number cannot
  // pass both.
  return start < 0 || (start < PeriodicRNGContainer::RIntFrame && PeriodicRNGContainer::RIntFrame <= end);
}

bool DecisionClassBasisMethods::CheckForSecondsPassed(int SecondsWanted) {
  const int now = GetSystem<IDayPassSystem>().SecondsSinceStart();
  if (FirstCheck_) originalSeconds_ = now;
  // Asked for 10 seconds at 100, it stores 100 and answers false; at 110 it answers true, and the
  // flag makes the next asking store a new start.
  FirstCheck_ = now - SecondsWanted >= originalSeconds_;
  return FirstCheck_;
}

void DecisionClassBasisMethods::ResetPulse() const {
  pulse().Modulus = 0;
  pulse().PulseCheckArray.at(ToInt(gates_.pulse)) = false;
}

EventPulse& DecisionClassBasisMethods::pulse() {
  static EventPulse shared;
  return shared;
}

bool DecisionClassBasisMethods::PulseCheck(PulseTag tag) {
  EventPulse& state = pulse();
  // The pulse grows only at the first asking in a new second. Later askings read the stored flags,
  // so more events do not speed it up.
  if (const int timeID = CalculateTimeID(); timeID != state.timeID) {
    state.timeID = timeID;
    state.Modulus = ModulusAddition(state.Modulus, EventPulse::EVENT_FIRE_MODULUS);
    state.PulseCheckArray = {};
    state.PulseCheckArray.at(ToInt(TagOfSecond(DataReference::Sec(), timeID))) =
        state.Modulus >= static_cast<float>(PeriodicRNGContainer::R10kSecond);
    state.PulseCheckArray.at(ToInt(PulseTag::None)) = true;
  }
  return state.PulseCheckArray.at(ToInt(tag));
}

float DecisionClassBasisMethods::ModulusAddition(float currentModulus, int pulseModifier) {
  // The gain rises with the pressure: with a modifier of 25, a modulus of 0 gains 18.75 and one of
  // 1000 gains 37.5.
  return currentModulus + (currentModulus / 1000 + 1) * static_cast<float>(pulseModifier) * 0.75f;
}

int DecisionClassBasisMethods::CalculateTimeID() { return DataReference::Day() * 60 + DataReference::Sec(); }

FollowUpEvent::FollowUpEvent(std::string title, int seconds, PulseTag pulse)
    : DecisionClassBasisMethods(std::move(title), {.pulse = pulse}), seconds_(seconds) {}

const std::vector<EventClass>& EventClasses() { return MutableEventClasses(); }

// Kept sorted, since the order in which files are initialised is the linker's and would change the windows.
// The order decides who draws which random number, so it must not depend on where a file was compiled: the
// file is kept from "src/" on, which also lets reports name it as it stands in any checkout.
void AddEventClass(const EventClass& eventClass) {
  std::vector<EventClass>& classes = MutableEventClasses();
  EventClass kept = eventClass;
  const std::size_t src = std::string_view(kept.file).rfind("/src/");
  if (src != std::string_view::npos) kept.file += src + 1;
  const auto fileOf = [](const EventClass& entry) { return std::string_view(entry.file); };
  // The upper bound puts a class after those of the same file, which keeps the order in which its
  // family lists them.
  classes.insert(std::ranges::upper_bound(classes, fileOf(kept), {}, fileOf), kept);
}

}  // namespace Kolvane
