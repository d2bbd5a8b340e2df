#include "playtest/campaign.h"

#include <chrono>
#include <cstdio>

#include "capital/api/victory_points.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/map_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_save.h"
#include "platform/base/format.h"
#include "playtest/command.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultDays = 90;

int PlayersProvinces() {
  const auto isPlayers = [](const Shared<Hex_Save>& province) { return province->occupation == Factions::Russet; };
  return static_cast<int>(std::ranges::count_if(GetData<MapData>().BasicMapData, isPlayers));
}

void PrintResult(const Player& player, const std::string& digest, Clock::duration took) {
  const std::optional<CampaignEnding>& ending = player.ending();
  const char* outcome = !ending ? "running" : ending->won ? "victory" : "defeat";
  const std::string fields =
      Format(R"("outcome": "{0}", "how": "{1}", "day": {2}, "provinces": {3}, "potatoes": {4}, "victory_points": {5}, )"
             R"("events": {6}, "errors": {7}, "wall_seconds": {8:0.00}, "digest": "{9}")",
             outcome, ending ? ending->how : "", DataReference::Day(), PlayersProvinces(),
             DataReference::PlayerPotatoCount(), FactionOf(Factions::Russet).VictoryPoints->TotalVictoryPoints(),
             player.events(), ErrorWatch::unexpectedCount(), std::chrono::duration<double>(took).count(), digest);
  std::printf("{%s}\n", fields.c_str());
}

int PlayCampaign(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  const auto mode = ParseEnum<GameModes>(line.TakeValue("--mode").value_or("Standard"));
  const auto difficulty = ParseEnum<Difficulty>(line.TakeValue("--difficulty").value_or("Normal"));
  const auto kind = ParseEnum<PlayerKind>(line.TakeValue("--player").value_or("steady"));
  const int days = line.TakeInt("--days").value_or(kDefaultDays);
  const int reloadEvery = line.TakeInt("--reload-every").value_or(0);
  line.Finish();
  if (days < 0 || reloadEvery < 0) throw ArgumentError("A number of days cannot be negative.");
  if (reloadEvery > 0 && mode == GameModes::Tournament)
    throw ArgumentError("A tournament cannot be saved and reloaded.");

  const Clock::time_point start = Clock::now();
  Driver game(options);
  StartCampaign(game, mode, difficulty);
  Player player(game, kind, options.seed);
  for (int day = 1; day <= days && !player.IsOver(); ++day) {
    ErrorWatch::SetContext(Format("day {0}", day - 1));
    player.PlayUntilDay(day);
    if (reloadEvery > 0 && day % reloadEvery == 0 && !player.IsOver()) SaveAndReload(game);
  }

  auto* saver = FindSystem<IGameSaver>();
  if (saver) saver->Save(false);
  PrintResult(player, saver ? CampaignDigest() : "", Clock::now() - start);
  return 0;
}

const Register<Command> kCampaign(
    {"campaign", "[--mode M] [--difficulty D] [--player idle|steady|monkey] [--days N] [--reload-every DAYS]",
     "Plays a campaign as fast as it can, and leaves its save. The last line is the result, in JSON.", PlayCampaign});

}  // namespace
}  // namespace Kolvane
