/*
 * Reads the server's standing into a plain struct and derives the texts, the reward and the end of
 * the week from it. The texts and the reward share PercentileOf, so what a player reads agrees
 * with what is paid. A low percentile is a good one: it is the place as a share of the
 * competitors.
 */
#include "online/tournament/standing.h"

#include "online/game_server.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

constexpr int kThursday = 4;
constexpr int kPlacesShownByNumber = 10;

// A server may send a number as a text.
int WholeNumber(const DataValue& member) {
  // A missing member counts as 0. The text "12" is read as 12, while a text such as "abc" fails
  // the whole reply.
  if (!member) return 0;
  const std::optional<int> number = TryParseInt(member.TextForm());
  if (!number) member.Fail("expected a whole number");
  return *number;
}

}  // namespace

TournamentDownloadedData TournamentDownloadedData::From(const DataValue& reply) {
  if (!reply.IsTable()) reply.Fail("expected an object");
  TournamentDownloadedData standing{
      .user_place = WholeNumber(reply["user_place"]),
      .user_score = WholeNumber(reply["user_score"]),
      .number_of_competitors = WholeNumber(reply["number_of_competitors"]),
      .last_champion_name = GameServer::ShownText(reply["last_champion_name"]),
      .last_champion_score = WholeNumber(reply["last_champion_score"]),
      .last_champion_customizations = reply["last_champion_customizations"].TextForm(),
      .last_user_place = WholeNumber(reply["last_user_place"]),
      .last_user_score = WholeNumber(reply["last_user_score"]),
      .last_number_of_competitors = WholeNumber(reply["last_number_of_competitors"]),
  };
  // Copied only when present, so that a reply without it can be told from one that holds an empty
  // name.
  if (reply["last_tournament"]) standing.last_tournament = reply["last_tournament"].TextForm();
  if (!standing.last_champion_customizations.empty()) {
    // The customizations arrive as JSON inside a JSON text and need a second parse. An empty text
    // leaves the dictionary absent.
    const DataValue looks = ParseJson(standing.last_champion_customizations, "last_champion_customizations");
    standing.LastChampionCustomizationsDict = {looks["bodyCode"].TextForm(), looks["hatCode"].TextForm()};
  }
  return standing;
}

std::optional<int> PercentileOf(int place, int competitors) {
  // Guards the division. For 3 of 40 the result is 7.5, rounded up to 8.
  if (competitors <= 0) return std::nullopt;
  const float percent = static_cast<float>(place) / static_cast<float>(competitors) * 100.0f;
  return CeilToInt(percent);
}

std::string CurrentPlaceText(int place, int competitors) {
  // No place gives an empty text, whereas a place without competitors gives the dashes.
  if (place <= 0) return "";
  const std::optional<int> percentile = PercentileOf(place, competitors);
  if (!percentile) return kNoResult;
  // Place 3 of 40 reads "#3 (8%)", and place 12 of 1000 reads "Top 2%".
  return place > kPlacesShownByNumber ? Format("Top {0}%", *percentile) : Format("#{0} ({1}%)", place, *percentile);
}

std::string FinalPlaceText(int place, int competitors) {
  const std::optional<int> percentile = PercentileOf(place, competitors);
  return place > 0 && percentile ? Format("#{0} (Top {1}%)", place, *percentile) : kNoResult;
}

int RewardFor(int place, int competitors) {
  // Tested before the percentile: a sole competitor is at 100 percent and would otherwise get
  // nothing.
  if (place == 1) return 2500;
  const std::optional<int> percentile = PercentileOf(place, competitors);
  if (place <= 0 || !percentile) return 0;
  // The limits are inclusive, and are tested from the best down. Place 2 of 8 is exactly 25
  // percent and pays 500; place 6 of 10 pays 0.
  if (*percentile <= 10) return 1000;
  if (*percentile <= 25) return 500;
  return *percentile <= 50 ? 100 : 0;
}

DateTime EndOfTournamentWeek(DateTime now) {
  DateTime day = now.Date();
  // Steps forward before testing, so a Thursday yields the Thursday seven days later and never
  // itself.
  do {
    day = day + TimeSpan::FromDays(1);
  } while (day.DayOfWeek() != kThursday);
  return day;
}

}  // namespace Kolvane
