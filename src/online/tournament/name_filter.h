#pragma once

#include <string>
#include <string_view>

namespace Kolvane {

// Removes every match of the list's lines, which are regular expressions, in whatever case it is written.
std::string RemoveForbiddenWords(const std::string& text, std::string_view wordList);

}  // namespace Kolvane
