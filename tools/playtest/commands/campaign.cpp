/*
 * Registers the campaign command, which lets a simulated player play a whole campaign and prints
 * the outcome as one line of JSON. The command line is turned into a Plan, Start writes the
 * preferences and profile that the campaign begins with, and Play then advances the player from
 * one day's end or reload to the next, examining the game at each stop. Faults found at a stop are
 * logged as errors rather than ending the run, and the error count in the result is read from
 * ErrorWatch.
 */
#include "playtest/campaign.h"

#include <chrono>
#include <cstdio>

#include "capital/api/assassination.h"
#include "capital/api/sacrifice.h"
#include "capital/api/victory_points.h"
#include "capital/scoring.h"
#include "construction/api/building_data.h"
#include "core/api/all_save_classes.h"
#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "core/api/game_saver.h"
#include "core/api/map_data.h"
#include "core/api/time_left.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/hex_save.h"
#include "map/api/map_list.h"
#include "menu/api/profile.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "playtest/command.h"
#include "playtest/invariants.h"
#include "playtest/looks.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultDays = 90;
constexpr int kGiftPotatoes = 2000;
constexpr float kGiftDevelopment = 10;
constexpr int kGiftLives = 3;

int PlayersProvinces() {
  const auto isPlayers = [](const Shared<Hex_Save>& province) { return province->occupation == Factions::Russet; };
  return static_cast<int>(std::ranges::count_if(GetData<MapData>().BasicMapData, isPlayers));
}

// The inner max compares by score but returns the faction, so ScoreOf is applied once more to get
// the number.
int BestComputerScore() { return ScoreOf(std::ranges::max(kOriginalComputerFactions, {}, ScoreOf)); }

// For whoever tunes the game: the player's affairs, then each faction's points, provinces, research, building levels
// and troops.
void PrintChronicle() {
  const BuildingData& building = GetData<BuildingData>();
  const ArmyClass& army = *CapitalProvince().army();
  std::string line =
      Format("day {0}: {1} potatoes, {2} happiness, {3}/{4} development, {5} troops of generation {6}, {7} cities",
             DataReference::Day(), DataReference::PlayerPotatoCount(), DataReference::Happiness(), building.development,
             building.devCap, army.TotalTroopCount(), army.Gen,
             Count(FactionOf(Factions::Russet).VictoryPoints->ConqueredCities));
  FactionTable().ForEachActiveFaction([&line](Factions faction, FactionData& record) {
    const BuildingCountClass& built = record.BuildingCount;
    const int levels = built.Farms + built.Forts + built.RegimentCamps + built.Manufactories +
                       built.AdministrationCenters + built.ResearchTowers + built.CourtHouses + built.CIABuidings +
                       built.Hospitals + built.CompostCenters;
    int troops = 0;
    for (const Ref<Hex_Info>& province : LandOf(faction)) troops += province->armySize();
    // A part such as " | X 12/3/2/7/40" reads as 12 points, 3 provinces, research level 2, 7
    // building levels in total and 40 troops.
    line += Format(" | {0} {1}/{2}/{3}/{4}/{5}", faction, ScoreOf(faction), Count(LandOf(faction)),
                   record.researchLevel, levels, troops);
  });
  std::puts(line.c_str());
}

// The placeholders are numbered, so the arguments need not stand in the order of the fields: {10}
// and {11} are passed last but printed before {6}. A new field can be added at the end of the
// arguments and placed anywhere in the text. The braces around the object are left to printf,
// because braces in the Format string mark placeholders.
void PrintResult(const Player& player, const std::string& digest, Clock::duration took) {
  const std::optional<CampaignEnding>& ending = player.ending();
  // Without an ending the days of the plan ran out first, which is reported as "running" and not
  // as a defeat.
  const char* outcome = !ending ? "running" : ending->won ? "victory" : "defeat";
  const std::string fields = Format(
      R"("outcome": "{0}", "how": "{1}", "day": {2}, "provinces": {3}, "potatoes": {4}, "victory_points": {5}, )"
      R"("best_rival_points": {10}, "prestige": {11}, "events": {6}, "errors": {7}, "wall_seconds": {8:0.00}, "digest": "{9}")",
      outcome, ending ? ending->how : "", DataReference::Day(), PlayersProvinces(), DataReference::PlayerPotatoCount(),
      FactionOf(Factions::Russet).VictoryPoints->TotalVictoryPoints(), player.events(), ErrorWatch::unexpectedCount(),
      std::chrono::duration<double>(took).count(), digest, BestComputerScore(), Preferences::GetInt("prestige_gain"));
  std::printf("{%s}\n", fields.c_str());
}

struct Plan {
  static Plan From(CommandLine& line);

  GameModes mode;
  Difficulty difficulty;
  PlayerKind player;
  // With 0 days the loop in Play never runs, and the result describes the campaign just as it
  // started.
  int days;
  int secondsBetweenReloads;  // 0 for none
  int deity;
  bool incidents;
  bool spoiled;
  bool chronicle;
  bool look;  // at each day's screens in the windows and zooms of players
};

Plan Plan::From(CommandLine& line) {
  // Taken even when --reload-seconds is also given, in which case the seconds win. With
  // --reload-every 2 alone, the interval is 2 * kSecondsPerDay.
  const int reloadDays = line.TakeInt("--reload-every").value_or(0);
  const Plan plan{.mode = ParseEnum<GameModes>(line.TakeValue("--mode").value_or("Standard")),
                  .difficulty = ParseEnum<Difficulty>(line.TakeValue("--difficulty").value_or("Normal")),
                  .player = ParseEnum<PlayerKind>(line.TakeValue("--player").value_or("steady")),
                  .days = line.TakeInt("--days").value_or(kDefaultDays),
                  .secondsBetweenReloads = line.TakeInt("--reload-seconds").value_or(reloadDays * kSecondsPerDay),
                  .deity = line.TakeInt("--deity").value_or(0),
                  .incidents = line.TakeFlag("--incidents"),
                  .spoiled = line.TakeFlag("--spoiled"),
                  .chronicle = line.TakeFlag("--chronicle"),
                  .look = line.TakeFlag("--look")};
  // A negative --reload-every is caught here too when it sets the interval, since its product with
  // the seconds of a day is negative.
  if (plan.days < 0 || plan.secondsBetweenReloads < 0) throw ArgumentError("A length of time cannot be negative.");
  if (plan.secondsBetweenReloads > 0 && plan.mode == GameModes::Tournament)
    throw ArgumentError("A tournament cannot be saved and reloaded.");
  return plan;
}

// Everything is stored before StartCampaign, so that it is in place when the campaign begins.
void Start(Driver& game, const Plan& plan) {
  // Set even without --deity, to 0, so that the campaign does not depend on a code left in the
  // preferences.
  Preferences::SetInt("deityCode", plan.deity);
  if (plan.incidents) {
    // The profile is built from nothing, so what is written holds no progress from an earlier one,
    // only its defaults and the incidents.
    const auto profile = MakeShared<EncryptedData>();
    for (IncidentType incident : EnumValues<IncidentType>()) profile->SetIncidentStatus(incident, true);
    Files::Write(kProfileFileName, Serialize(profile));
  }
  StartCampaign(game, plan.mode, plan.difficulty);
}

// So that any player lives to see the late game.
void GiveDailyGifts() {
  DataReference::AddPlayerPotatoes(kGiftPotatoes + GetSystem<ISacrifice>().PotatoSacrifice());
  // This adds up, so the cap has been raised by 30 after three days, whereas the player's health
  // below is set to the same number each day.
  GetData<BuildingData>().devCap += kGiftDevelopment;
  GetSystem<IManageAssassinationAttempt>().SetPlayerHealth(kGiftLives);
  RunDebugCommand("getResearchPointsM8");
  RunDebugCommand("getAnArmyM8");
}

void LogAsErrors(std::string_view heading, const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) Log::Error("{0}: {1}", heading, fault);
}

// Goes through the campaign second by second, but acts only where a day ends or a reload is due;
// PlayUntil covers the stretch in between. When both fall on one second, the reload comes first
// and the day's checks then look at the game that it left.
void Play(Driver& game, Player& player, const Plan& plan) {
  Invariants invariants;
  for (int second = 1; second <= plan.days * kSecondsPerDay && !player.IsOver(); ++second) {
    const bool newDay = second % kSecondsPerDay == 0;
    // The first condition also keeps an interval of 0 out of the remainder. An interval of 45
    // reloads at seconds 45, 90, 135 and so on.
    const bool reloads = plan.secondsBetweenReloads > 0 && second % plan.secondsBetweenReloads == 0;
    if (!newDay && !reloads) continue;
    // Set before the player moves, so errors during the stretch carry the day on which it began.
    ErrorWatch::SetContext(Format("day {0}", DataReference::Day()));
    player.PlayUntil(second);
    // The campaign can end within the stretch, and the reload and the daily checks are then
    // skipped.
    if (player.IsOver()) return;
    if (reloads) LogAsErrors("Changed by a reload", LostByReloading(game));
    if (!newDay) continue;
    LogAsErrors("Out of step", invariants.Broken());
    if (plan.look) LogAsErrors("In sight", FaultsInEachWindow(game));
    if (plan.chronicle) PrintChronicle();
    // The gifts come last, so the chronicle and the checks show the day as the player left it.
    if (plan.spoiled) GiveDailyGifts();
  }
}

// The return value is 0 after a defeat as well as a victory, and logged faults do not change it; a
// caller has to read them from the result.
int PlayCampaign(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  const Plan plan = Plan::From(line);
  // Finish must follow both From calls, which take the options that they know off the line. The
  // game is created only after that, so a bad argument is reported before any play.
  line.Finish();

  const Clock::time_point start = Clock::now();
  Driver game(options);
  Start(game, plan);
  Player player(game, plan.player, options.seed);
  Play(game, player, plan);
  for (const auto& [control, tries] : player.monkey().tries())
    Log::Info("The monkey tried {0} {1} times.", control, tries);

  // The saver is looked up as a pointer because there may be none; there is then no save, and
  // CampaignDigest is not called.
  auto* saver = FindSystem<IGameSaver>();
  if (saver) saver->Save(false);
  // Printed after all else, since the command's help promises the result on the last line. The
  // time includes creating the game and saving it.
  PrintResult(player, saver ? CampaignDigest() : "", Clock::now() - start);
  return 0;
}

const Register<Command> kCampaign(
    {"campaign",
     "[--mode M] [--difficulty D] [--player idle|steady|monkey] [--days N]\n"
     "    [--reload-every DAYS | --reload-seconds N] [--deity CODE] [--incidents] [--spoiled] [--chronicle]\n"
     "    [--look]",
     "Plays and checks a campaign as fast as it can, and leaves its save. The last line is the result, in JSON.\n"
     "    --look checks each day's layout and map labels at 540x960, 540x1260 and 720x960, also zoomed out.",
     PlayCampaign});

}  // namespace
}  // namespace Kolvane
