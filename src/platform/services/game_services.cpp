/*
 * Holds achievements and leaderboards in `state` and keeps their results in one file. Initialize
 * reads the definitions and then lays the saved results over them by name, so it has to run before
 * anything is reported: until then no name is known. A first unlock and a score write the whole
 * file at once, while progress only sets `unsaved` and waits for the next write or for
 * SaveProgress.
 */
#include "platform/services/game_services.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "platform/serialization/field_list.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"

namespace Kolvane::GameServices {
namespace {

constexpr std::string_view kFileName = "game_services.dat";
constexpr std::size_t kEntriesKept = 10;

struct SavedScore {
  std::string leaderboard;
  int64_t score = 0;
  int64_t unixSeconds = 0;
  void ListFields(FieldList& fields);
};

struct SavedResults {
  std::vector<std::string> unlocked;
  Dictionary<std::string, double> progress;
  std::vector<SavedScore> scores;
  void ListFields(FieldList& fields);
};

KOLVANE_FIELDS(SavedScore, "Kolvane.GameServices.SavedScore", leaderboard, score, unixSeconds)
KOLVANE_FIELDS(SavedResults, "Kolvane.GameServices.SavedResults", unlocked, progress, scores)

struct State {
  bool initialized = false;
  bool unsaved = false;
  bool fileUnread = false;  // it is there but could not be read, so nothing is written over it
  std::vector<Achievement> achievements;
  std::vector<Leaderboard> leaderboards;
} state;

// Gives the first item of that name, or null. The pointer leads into the vector, whose items stay
// in place because only ReadDefinitions adds to it.
template <class T>
T* Named(std::vector<T>& items, std::string_view name) {
  auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return found == items.end() ? nullptr : &*found;
}

void ReadDefinitions() {
  // If a definition file throws, `initialized` stays false and Initialize can run again; starting
  // from nothing keeps that second run from adding rows twice.
  state = {};
  for (const DataValue& row : LoadToml("data/online/achievements.toml")["achievements"].Items()) {
    row.AllowOnly({"name", "description", "icon", "goal", "percent"});
    state.achievements.push_back({row["name"].Text(), row["description"].Text(), row["icon"].Text(),
                                  row["goal"].Double(0), row["percent"].Bool(false)});
  }
  for (const DataValue& row : LoadToml("data/online/leaderboards.toml")["leaderboards"].Items()) {
    row.AllowOnly({"name", "icon", "time"});
    state.leaderboards.push_back({row["name"].Text(), row["icon"].Text(), row["time"].Bool(false)});
  }
}

// Inserts before the first entry that is worse, so the list stays best first and equal scores keep
// their order of arrival. On a score board with 50 and 30, a 40 goes between them. An eleventh
// entry pushes out the last, which may be the new one itself.
void Enter(Leaderboard& board, Leaderboard::Entry entry) {
  auto place = std::find_if(board.entries.begin(), board.entries.end(), [&](const Leaderboard::Entry& other) {
    return board.isTime ? entry.score < other.score : entry.score > other.score;
  });
  board.entries.insert(place, entry);
  if (board.entries.size() > kEntriesKept) board.entries.pop_back();
}

void Restore(const SavedResults& saved) {
  // This goes by the definitions, so a saved result whose achievement is no longer defined is
  // passed over, and is absent from the file after the next write.
  for (Achievement& achievement : state.achievements) {
    achievement.unlocked = std::count(saved.unlocked.begin(), saved.unlocked.end(), achievement.name) > 0;
    if (const double* progress = saved.progress.Find(achievement.name)) achievement.progress = *progress;
  }
  for (const SavedScore& row : saved.scores) {
    Leaderboard* board = Named(state.leaderboards, row.leaderboard);
    if (board) Enter(*board, {row.score, DateTime::FromUnixSeconds(row.unixSeconds)});
  }
}

void ReadResults() {
  if (!Files::Exists(kFileName)) return;
  try {
    Restore(*Deserialize<SavedResults>(Files::Read(kFileName, Files::kMaxSmallFileBytes)));
  } catch (const std::exception& error) {
    // A file that could not be read stays where it is and blocks later writes. After other
    // failures, such as content that does not parse, it is renamed, so the next write starts a new
    // file.
    if ((state.fileUnread = Files::KeepIfUnread(kFileName, error))) return;
    Log::Error("The achievements could not be read, and were set aside as {0}: {1}", Files::SetAside(kFileName), error);
  }
}

bool WriteResults() {
  if (state.fileUnread) return false;
  auto saved = MakeShared<SavedResults>();
  for (const Achievement& achievement : state.achievements) {
    if (achievement.unlocked) saved->unlocked.push_back(achievement.name);
    // Zero is what a missing row restores to, so it is not stored.
    if (achievement.progress != 0) saved->progress[achievement.name] = achievement.progress;
  }
  for (const Leaderboard& board : state.leaderboards) {
    for (const auto& entry : board.entries)
      saved->scores.push_back({board.name, entry.score, entry.when.UnixSeconds()});
  }
  // A failed write leaves `unsaved` set, so that SaveProgress tries again.
  state.unsaved = !Guard("Keeping the achievements", [&] { Files::Write(kFileName, Serialize(saved)); });
  return !state.unsaved;
}

}  // namespace

void Initialize() {
  if (state.initialized) return;
  ReadDefinitions();
  ReadResults();
  // Set before the signal, so that a listener finds the services ready and a nested call of
  // Initialize returns at once.
  state.initialized = true;
  userLoginSucceeded().Emit();
}

bool initialized() { return state.initialized; }

std::optional<std::string> unreadFile() {
  return state.fileUnread ? std::optional<std::string>(kFileName) : std::nullopt;
}

Signal<>& userLoginSucceeded() {
  // Made at the first call, so listeners can connect before Initialize runs.
  static Signal<> signal;
  return signal;
}

std::optional<std::string> signedInUserName() { return std::nullopt; }

bool UnlockAchievement(std::string_view name) {
  Achievement* achievement = Named(state.achievements, name);
  // An achievement that was already unlocked answers true without a write; a first unlock answers
  // with the outcome of the write.
  return achievement && (std::exchange(achievement->unlocked, true) || WriteResults());
}

bool ReportProgress(std::string_view name, double progress) {
  Achievement* achievement = Named(state.achievements, name);
  // Progress only rises: after 40, a report of 30 changes nothing but still answers true.
  if (achievement && progress > achievement->progress) {
    achievement->progress = progress;
    state.unsaved = true;
  }
  return achievement != nullptr;
}

bool ReportScore(std::string_view leaderboard, int64_t score) {
  Leaderboard* board = Named(state.leaderboards, leaderboard);
  if (!board) return false;
  Enter(*board, {score, DateTime::UtcNow()});
  return WriteResults();
}

void SaveProgress() {
  if (state.unsaved) WriteResults();
}

const std::vector<Achievement>& achievements() { return state.achievements; }

const std::vector<Leaderboard>& leaderboards() { return state.leaderboards; }

}  // namespace Kolvane::GameServices
