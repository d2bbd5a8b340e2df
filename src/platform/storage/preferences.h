#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small values kept between runs. A key holds one value of one type; asking for another type gives
// the default. Writing is cheap: the file follows soon after a change, and on pause and quit.
namespace Kolvane::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the file now, if anything changed, and tells whether the file holds every value. A failure is logged.
bool Save();
// Replaces all values with the data folder's. Until this is called they live only in memory. A file that cannot be
// read in full is set aside, and its readable values are kept. One that is there but may not be read is no damage:
// it is kept as it is and never saved over, and the values start from their defaults.
void Load();
// The file, when it is there but could not be read.
std::optional<std::string> unreadFile();

}  // namespace Kolvane::Preferences
