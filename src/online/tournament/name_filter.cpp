/*
 * Joins the list's lines into one case-insensitive alternation and deletes its matches in a single
 * pass.
 */
#include "online/tournament/name_filter.h"

#include <regex>

#include "platform/base/strings.h"

namespace Kolvane {

std::string RemoveForbiddenWords(const std::string& text, std::string_view wordList) {
  std::vector<std::string> entries = Split(Replace(wordList, "\r", "\n"), '\n');
  // A CRLF ending leaves an empty entry, and an empty alternative would match before later ones
  // were tried.
  std::erase(entries, "");
  return std::regex_replace(text, std::regex("(" + Join(entries, "|") + ")", std::regex::icase), "");
}

}  // namespace Kolvane
