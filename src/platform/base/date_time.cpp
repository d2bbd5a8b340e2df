/*
 * Converts between ticks, calendar fields, Unix seconds and text. Ticks count from the start of
 * the year 1, and std::chrono does the calendar arithmetic from 1970, so conversions shift by
 * kDaysBeforeUnixEpoch. Parsing is checked by printing the result again, which ties
 * TryParseDateTime to the exact output of ToText. The clock is one shared function that UtcNow
 * asks first.
 */
#include "platform/base/date_time.h"

#include <chrono>
#include <cstdlib>

#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace Kolvane {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * TimeSpan::kTicksPerSecond;
constexpr int64_t kDaysBeforeUnixEpoch = 719162;

struct LayoutField {
  std::string_view letters;
  int CalendarTime::*member;
};

// Letter case matters: MM is the month and mm the minute. ToText puts digits in place of each
// field, so no later field can match inside an earlier result.
constexpr LayoutField kLayoutFields[] = {{"yyyy", &CalendarTime::year}, {"MM", &CalendarTime::month},
                                         {"dd", &CalendarTime::day},    {"HH", &CalendarTime::hour},
                                         {"mm", &CalendarTime::minute}, {"ss", &CalendarTime::second}};

std::function<DateTime()> currentClock;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {ToInt64(seconds * kTicksPerSecond)}; }

DateTime DateTime::UtcNow() {
  // Setting an empty function brings the system's clock back.
  if (currentClock) return currentClock();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A microsecond is 10 ticks.
  return FromUnixSeconds(0) + TimeSpan{std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 10};
}

void DateTime::SetClock(std::function<DateTime()> clock) { currentClock = std::move(clock); }

DateTime DateTime::From(CalendarTime time) {
  // A day past the end of its month runs on into the next: 31 February 2027 becomes 3 March.
  // TryParseDateTime relies on this, as the reprinted text then differs from the input.
  const std::chrono::sys_days date = std::chrono::year(time.year) / time.month / time.day;
  return FromUnixSeconds(date.time_since_epoch().count() * kSecondsPerDay + time.hour * 3600 + time.minute * 60 +
                         time.second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return {kDaysBeforeUnixEpoch * kTicksPerDay + seconds * TimeSpan::kTicksPerSecond};
}

CalendarTime DateTime::Calendar() const {
  const std::chrono::year_month_day date(
      std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch)));
  // Drops the day part and then the fraction of a second. A remainder of 3725 becomes 1 hour, 2
  // minutes and 5 seconds below. The divisions round toward zero, so this needs ticks of 0 or
  // more.
  const int seconds = static_cast<int>(ticks % kTicksPerDay / TimeSpan::kTicksPerSecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

int64_t DateTime::UnixSeconds() const {
  return ticks / TimeSpan::kTicksPerSecond - kDaysBeforeUnixEpoch * kSecondsPerDay;
}

// Day 0, 1 January of the year 1, counts as a Monday, hence the 1. For 1 January 1970, 719163 % 7
// is 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

DateTime DateTime::Date() const { return {ticks - ticks % kTicksPerDay}; }

std::string ToText(DateTime time, std::string_view layout) {
  const CalendarTime calendar = time.Calendar();
  std::string text(layout);
  for (const LayoutField& field : kLayoutFields) {
    const char* digits = field.letters.size() == 4 ? "{0:0000}" : "{0:00}";
    text = Replace(text, field.letters, Format(digits, calendar.*field.member));
  }
  return text;
}

std::optional<DateTime> TryParseDateTime(std::string_view text, std::string_view layout) {
  // Equal lengths let each field be read from the text at its position in the layout.
  if (text.size() != layout.size()) return std::nullopt;
  CalendarTime calendar;
  for (const LayoutField& field : kLayoutFields) {
    const size_t at = layout.find(field.letters);
    // A field that the layout leaves out keeps its default, such as day 1 or hour 0.
    if (at == std::string_view::npos) continue;
    const std::optional<int> value = TryParseInt(text.substr(at, field.letters.size()));
    if (!value) return std::nullopt;
    calendar.*field.member = *value;
  }
  // Printing it again catches wrong separators and days that do not exist.
  const DateTime time = DateTime::From(calendar);
  // The sign is tested first because Calendar can't split negative ticks. The year 0000 ends here.
  return time.ticks >= 0 && ToText(time, layout) == text ? std::optional(time) : std::nullopt;
}

std::string LongDateText(DateTime time) {
  constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  const CalendarTime date = time.Calendar();
  // Months count from 1 but the array from 0, while DayOfWeek already starts at 0.
  return Format("{0}, {1} {2} {3}", kDays[time.DayOfWeek()], date.day, kMonths[date.month - 1], date.year);
}

std::string ToText(TimeSpan span) {
  // Drops the fraction and the sign. 93784 seconds give "01:02:03:04".
  const int64_t seconds = std::abs(span.ticks / TimeSpan::kTicksPerSecond);
  return Format("{0:00}:{1:00}:{2:00}:{3:00}", seconds / kSecondsPerDay, seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
}

}  // namespace Kolvane
