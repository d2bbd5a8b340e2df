// Times are the processor's, so that a busy machine disturbs them little; they leave out the wait for the disk.
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>

#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/touch_camera.h"
#include "menu/api/data_transfer.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "playtest/campaign.h"
#include "playtest/command.h"
#include "playtest/player.h"
#include "playtest/special_event_driving.h"

namespace Kolvane {
namespace {

constexpr WindowSize kWindow{540, 960};
constexpr int kDefaultDay = 90;
constexpr int kDaysSimulated = 10;
constexpr float kSimulationFrameSeconds = 0.25f;
constexpr int kFramesTimed = 2000;
constexpr int kFramesPainted = 100;
constexpr int kRepeats = 5;
constexpr int kTrips = 20;
constexpr int kMapsGenerated = 200;
constexpr int kCrowdedMaps = 20;
constexpr std::string_view kServiceStarts = "The service of type ";
constexpr std::string_view kMapServiceStarts = "The service of type Hex_Gen is";

using Samples = std::vector<double>;

// Collects the figures as the fields of one JSON object, in the order they are added. Names are
// written without escaping, so they must hold no quotes or backslashes.
class Figures {
 public:
  void Add(std::string_view name, double value) {
    fields_ += Format("{0}\"{1}\": {2:0.00}", fields_.empty() ? "" : ", ", name, value);
  }
  void Print() const { std::printf("{%s}\n", fields_.c_str()); }

 private:
  std::string fields_;
};

// clock() counts the processor time of the whole process, all threads together, so work on two
// threads at once counts twice.
double ProcessorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double MsOf(const std::function<void()>& work) {
  const double start = ProcessorMs();
  work();
  return ProcessorMs() - start;
}

// Takes a copy, since it sorts. The index is rounded down: of 2000 samples, 99 percent gives index
// 1980, and of 5 samples, 50 percent gives index 2, the middle one. With no samples, or at 100
// percent, at() throws.
double Percentile(Samples samples, size_t percent) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * percent / 100);
}

double MedianMsOf(const std::function<void()>& work) {
  Samples samples;
  for (int round = 0; round < kRepeats; ++round) samples.push_back(MsOf(work));
  return Percentile(samples, 50);
}

void Paint(Driver& game) { DrawOffscreen(game.loop().Compose(), game.host().windowSize()); }

// Goes one day at a time so that the player's shelter is renewed before each day. A campaign that
// ends all the same throws, as figures from it would not be for the day asked.
void PlayUntilDay(Player& player, int lastDay) {
  while (DataReference::Day() < lastDay) {
    ShelterPlayer();
    player.PlayUntilDay(DataReference::Day() + 1);
    if (!player.IsOver()) continue;
    throw PlayError(Format("The campaign ended on day {0} ({1}); try another seed.", DataReference::Day(),
                           player.ending() ? player.ending()->how : ""));
  }
}

double GameSecondsPerSecond(Driver& game, PlayerKind kind) {
  Player player(game, kind);
  player.SetFrameSeconds(kSimulationFrameSeconds);
  const double start = Time::Now();
  const double ms = MsOf([&] { PlayUntilDay(player, DataReference::Day() + kDaysSimulated); });
  // Game time over processor time: 600 game seconds that took 3000 ms give 200.
  return (Time::Now() - start) / (ms / 1000);
}

// Frames of the running game; whatever pops up is put away between them.
Samples TimeFrames(Driver& game, int count, const std::function<void()>& draw) {
  Samples samples;
  while (std::ssize(samples) < count) {
    // Putting away a pause or a menu happens outside MsOf(), so it does not count towards a frame.
    if (Time::IsPaused()) Player(game, PlayerKind::idle).PlaySeconds(0);
    if (IsSpecialEventMenuOpen()) game.Tap("Close");
    samples.push_back(MsOf([&] {
      game.RunFrames();
      draw();
    }));
  }
  return samples;
}

void MeasureFrames(Driver& game, float cameraSize, const std::string& prefix, Figures& figures) {
  Camera::Main()->orthographicSize = cameraSize;
  GameObject& camera = Camera::Main()->object();
  const Vec3 capital = CapitalProvince().object().position();
  // The camera moves over the capital but keeps its own depth.
  camera.SetPosition({capital.x, capital.y, camera.position().z});
  // The first figure covers running a frame and composing its draw list. The second also paints it
  // in software, which is why it has far fewer frames.
  const Samples listed = TimeFrames(game, kFramesTimed, [&] { game.loop().Compose(); });
  figures.Add(prefix + "frame_cpu_p99_ms", Percentile(listed, 99));
  figures.Add(prefix + "frame_software_ms", Percentile(TimeFrames(game, kFramesPainted, [&] { Paint(game); }), 50));
}

// Adds the blocks that malloc has mapped separately, since uordblks leaves those out.
double HeapKb() { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; }

// The first trips fill the caches, and are not counted.
double HeapGrowthOverTrips(Driver& game) {
  // Every trip ends in the main menu, so both readings are taken in the same scene. The result is
  // the growth over all 20 counted trips together, not for one.
  const auto travel = [&](int trips) {
    for (; trips > 0; --trips) {
      ContinueCampaign(game);
      game.Launch(kMainMenuScene);
    }
    return HeapKb();
  };
  const double before = travel(kRepeats);
  return travel(kTrips) - before;
}

// A map is made while its service starts, and that ends as the next service starts.
Samples MapGenerationMs(const std::function<void(int map)>& start, int maps) {
  Samples samples;
  double began = -1;
  // Times a map by the log: the message of the map's service sets the start, and the next
  // service's message closes the sample. With messages at 100 ms and 112 ms the sample is 12. A
  // start of -1 means that no map is being timed.
  const int listener = Log::AddListener([&](LogLevel, std::string_view message) {
    if (!message.starts_with(kServiceStarts)) return;
    if (began >= 0) samples.push_back(ProcessorMs() - began);
    began = message.starts_with(kMapServiceStarts) ? ProcessorMs() : -1;
  });
  for (int map = 0; map < maps; ++map) start(map);
  Log::RemoveListener(listener);
  // Guards against a changed message or order of services, which would otherwise leave samples
  // missing or too many without notice.
  if (std::ssize(samples) != maps) throw PlayError("The map's service was not seen starting once for each map.");
  return samples;
}

// As many cities and landmarks as the custom options allow, on maps of other seeds.
Samples CrowdedMapGenerationMs(Driver& game, int seed) {
  GameObject& carrier = Scenes::ActiveRoot().AddChild("Crowded Options");
  // Each StartCampaign() launches the scene anew, and the options must outlive that for all the
  // maps.
  Scenes::KeepAcrossScenes(carrier);
  const Ref<DataTransferSingleton> before = DataTransferSingleton::Instance;
  DataTransferSingleton::Instance = carrier.AddComponent<DataTransferSingleton>();
  const auto options = MakeShared<GameModeCustomizationOptions>();
  options->cityGenerationCount = 1000;
  options->monumentProbability = 1000;
  DataTransferSingleton::Instance->customGameModeOptions = options;
  Samples samples = MapGenerationMs(
      [&](int map) {
        // Seeding before each start makes the maps differ from one another, yet come out the same
        // in every run with the same seed.
        Random::Seed(seed + map);
        StartCampaign(game, GameModes::Custom);
      },
      kCrowdedMaps);
  // The former instance is put back before the carrier goes, so that the static reference is not
  // left on a destroyed component.
  DataTransferSingleton::Instance = before;
  carrier.Destroy();
  return samples;
}

void MeasureMapGeneration(Driver& game, int seed, Figures& figures) {
  const Samples standard = MapGenerationMs(
      [&](int map) {
        Random::Seed(seed + map);
        StartCampaign(game);
      },
      kMapsGenerated);
  figures.Add("map_generation_ms", Percentile(standard, 50));
  figures.Add("map_generation_max_ms", std::ranges::max(standard));
  figures.Add("crowded_map_generation_max_ms", std::ranges::max(CrowdedMapGenerationMs(game, seed)));
}

double PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the highest value so far in the process's life, so
  // it is read after all other measurements.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

int Bench(CommandLine& line) {
  const WindowSize size = line.TakeSize("--size").value_or(kWindow);
  DriverOptions options = DriverOptions::From(line);
  options.size = size;
  const int day = line.TakeInt("--days").value_or(kDefaultDay);
  line.Finish();

  Figures figures;
  Driver game(options);
  // Adds a painted frame to an action, so that its time runs until there is something to see. The
  // action is captured by copy because the returned function outlives the parameter.
  const auto untilShown = [&game](std::function<void()> open) {
    return [&game, open] {
      open();
      Paint(game);
    };
  };
  untilShown([&] { game.Launch(); })();
  // Processor time counts from the start of the process, so this includes everything before the
  // first frame as well.
  figures.Add("start_ms", ProcessorMs());
  figures.Add("new_campaign_ms", MsOf(untilShown([&] { StartCampaign(game, GameModes::Infinite, Difficulty::Easy); })));

  Player player(game, PlayerKind::steady, options.seed);
  PlayUntilDay(player, day);
  RunDebugCommand("getUnFoggedM8");
  // Besides giving a figure, this writes the save that the loads and trips further down continue
  // from.
  figures.Add("save_ms", MedianMsOf([] { GetSystem<IGameSaver>().Save(false); }));
  MeasureFrames(game, Camera::Main()->orthographicSize, "", figures);
  MeasureFrames(game, TouchCamera::Main().zoomMax, "far_", figures);
  Animator::SetPosing(false);
  // Both runs carry on the same campaign, ten days each: with the default day, the first goes from
  // 90 to 100 and the second from 100 to 110.
  figures.Add("speedup", GameSecondsPerSecond(game, PlayerKind::idle));
  figures.Add("steady_speedup", GameSecondsPerSecond(game, PlayerKind::steady));
  Animator::SetPosing(true);
  figures.Add("load_ms", MedianMsOf(untilShown([&] { ContinueCampaign(game); })));
  figures.Add("trips_heap_growth_kb", HeapGrowthOverTrips(game));
  // This must come after the loads and trips, since every campaign started here deletes the save
  // they read.
  MeasureMapGeneration(game, options.seed, figures);
  figures.Add("peak_rss_mb", PeakMemoryMb());
  figures.Print();
  return 0;
}

const Register<Command> kBench({"bench", "[--days N]",
                                "Measures speed and memory on day N (90) of a campaign. The last line is JSON.",
                                Bench});

}  // namespace
}  // namespace Kolvane
