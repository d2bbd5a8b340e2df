#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/format.h"

// Events go to a file in the data folder, one JSON object a line, only with the global consent, and nowhere else.
namespace Kolvane::Analytics {

inline constexpr std::string_view kFileName = "analytics.jsonl";
// A full file is moved here, over the one before it, and the events go on in a new one.
inline constexpr std::string_view kEarlierFileName = "analytics.old.jsonl";

struct Parameter {
  template <class T>
  Parameter(std::string_view key, const T& value) : key(key), value(ToText(value)) {}

  std::string key;
  std::string value;
};

// Analytics::Send("created_game", {{"difficulty", difficulty}, {"game_mode", mode}});
void Send(std::string_view event, std::initializer_list<Parameter> parameters = {});

}  // namespace Kolvane::Analytics
