#pragma once

#include <string>

#include "core/api/error_loggable.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

struct Hex_Coordinate;

inline constexpr int kSecondsPerDay = 60;

// A saved countdown in whole days and seconds. On screen a day reads as a minute. A negative one never finishes.
struct TimeLeftData : IErrorLoggable {
  TimeLeftData() = default;
  TimeLeftData(int Days, int Seconds) : daysLeft(Days), secondsLeft(Seconds) {}
  explicit TimeLeftData(int Seconds) : TimeLeftData(Seconds / kSecondsPerDay, Seconds % kSecondsPerDay) {}

  int daysLeft = 0;
  int secondsLeft = 0;

  int DaysLeft() const { return daysLeft; }
  int MinutesLeft() const { return daysLeft; }
  int SecondsLeft() const { return secondsLeft; }
  void SetDaysLeft(int days) { daysLeft = days; }
  void SetMinutesLeft(int days) { daysLeft = days; }
  void SetSecondsLeft(int seconds) { secondsLeft = seconds; }

  int TotalSeconds() const { return daysLeft * kSecondsPerDay + secondsLeft; }
  void SetTotalSeconds(int seconds);
  bool TimerFinished() const { return daysLeft == 0 && secondsLeft == 0; }
  // One second passes. A finished countdown stays finished.
  void DecrementTime();
  // "2:05"
  std::string TimeText() const;

  std::string ClassLogableInfo() const override;
  void ListFields(FieldList& fields);
};

// A countdown on a province: the base of every timer's record.
struct HexTimeLeftClass : TimeLeftData {
  HexTimeLeftClass() = default;
  HexTimeLeftClass(int days, int seconds, Shared<Hex_Coordinate> location);
  HexTimeLeftClass(int seconds, Shared<Hex_Coordinate> location);

  Shared<Hex_Coordinate> Location;

  void ListFields(FieldList& fields);
};

}  // namespace Kolvane
