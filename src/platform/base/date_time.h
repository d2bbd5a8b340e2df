#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kolvane {

// A length of time in ticks of 100 nanoseconds, as the save format stores it.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  auto operator<=>(const TimeSpan&) const = default;

  int64_t ticks = 0;
};

struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A moment in UTC, in ticks since the start of the year 1.
struct DateTime {
  static DateTime UtcNow();
  // The host and the tests say what time it is. Until then the system's clock does.
  static void SetClock(std::function<DateTime()> clock);

  static DateTime From(CalendarTime time);
  static DateTime FromUnixSeconds(int64_t seconds);

  CalendarTime Calendar() const;
  int64_t UnixSeconds() const;
  // Sunday is 0.
  int DayOfWeek() const;
  // The midnight that began this day.
  DateTime Date() const;

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
  auto operator<=>(const DateTime&) const = default;

  int64_t ticks = 0;
};

// The one form in which dates are stored as text.
inline constexpr std::string_view kDateTimeLayout = "MM/dd/yyyy HH:mm:ss";

// In a layout yyyy, MM, dd, HH, mm and ss stand for digits, and anything else for itself.
std::string ToText(DateTime time, std::string_view layout = kDateTimeLayout);
std::optional<DateTime> TryParseDateTime(std::string_view text, std::string_view layout = kDateTimeLayout);

// "Thursday, 7 January 2027"
std::string LongDateText(DateTime time);

// "dd:hh:mm:ss", without a sign.
std::string ToText(TimeSpan span);

}  // namespace Kolvane
