#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"

namespace Kolvane {

class DataValue;

inline constexpr const char* kNoResult = "- - -";

// The player's standing in the running tournament, and the result of the last one. A place of 0 or less is no place.
struct TournamentDownloadedData {
  struct CustomizationsContainer {
    std::string bodyCode;
    std::string hatCode;
  };

  // Members that the reply lacks keep their defaults.
  static TournamentDownloadedData From(const DataValue& reply);

  int user_place = 0;
  int user_score = 0;
  int number_of_competitors = 0;
  std::optional<std::string> last_tournament;  // absent from a server's error reply
  std::string last_champion_name;
  int last_champion_score = 0;
  std::string last_champion_customizations;
  int last_user_place = 0;
  int last_user_score = 0;
  int last_number_of_competitors = 0;
  std::optional<CustomizationsContainer> LastChampionCustomizationsDict;
};

// Rounded up; none without competitors.
std::optional<int> PercentileOf(int place, int competitors);
// "#3 (8%)" or "Top 2%".
std::string CurrentPlaceText(int place, int competitors);
// "#5 (Top 13%)"
std::string FinalPlaceText(int place, int competitors);
// In gold chips.
int RewardFor(int place, int competitors);
// The first Thursday after today, at midnight.
DateTime EndOfTournamentWeek(DateTime now);

}  // namespace Kolvane
