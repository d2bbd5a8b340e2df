/*
 * Keeps a countdown as days and seconds, converts it from and to a total of seconds, and lists its
 * fields for saving.
 */
#include "core/api/time_left.h"

#include "core/api/extension_methods.h"
#include "map/api/hex_coordinate.h"
#include "platform/base/format.h"
#include "platform/serialization/field_list.h"

namespace Kolvane {

KOLVANE_FIELDS(TimeLeftData, "TimeLeftData", daysLeft, secondsLeft)
KOLVANE_SUBCLASS_FIELDS(HexTimeLeftClass, TimeLeftData, "HexTimeLeftClass", Location)

void TimeLeftData::SetTotalSeconds(int seconds) {
  // With 60 seconds to the day, 125 becomes 2 days and 5 seconds.
  daysLeft = seconds / kSecondsPerDay;
  secondsLeft = seconds % kSecondsPerDay;
}

void TimeLeftData::DecrementTime() {
  if (secondsLeft > 0) {
    --secondsLeft;
  } else if (daysLeft > 0) {
    // Borrows a day and spends one of its seconds at once: 2 days 0 seconds (120) becomes 1 day 59
    // seconds (119). At zero for both, neither branch runs.
    --daysLeft;
    secondsLeft += kSecondsPerDay - 1;
  }
}

std::string TimeLeftData::TimeText() const { return Extension_Methods::timeDescription(TotalSeconds()); }

std::string TimeLeftData::ClassLogableInfo() const {
  return Format("Time Left Struct Data: \nSecondsLeft: {0} \nDaysLeft: {1} \n", secondsLeft, daysLeft);
}

HexTimeLeftClass::HexTimeLeftClass(int days, int seconds, Shared<Hex_Coordinate> location)
    : TimeLeftData(days, seconds), Location(std::move(location)) {}

HexTimeLeftClass::HexTimeLeftClass(int seconds, Shared<Hex_Coordinate> location)
    : TimeLeftData(seconds), Location(std::move(location)) {}

}  // namespace Kolvane
