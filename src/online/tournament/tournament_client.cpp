/*
 * Talks to the tournament's server: it submits signed scores and downloads the player's standing.
 * Both run as routines on the host, so callers return at once and watch DownloadedData for the
 * answer. The player is known to the server by a stored GUID, and names pass through the word
 * filter before they are sent. Offline, neither request is started.
 */
#include "online/tournament/tournament_client.h"

#include "core/api/extension_methods.h"
#include "menu/api/customization.h"
#include "online/game_server.h"
#include "online/tournament/name_filter.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/services/game_services.h"
#include "platform/services/guid.h"
#include "platform/services/md5.h"
#include "platform/services/service_settings.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr int kLongestName = 16;
constexpr const char* kStandingPath = "tournamentData.php";

// Made on first use, and never changed.
std::string PlayerGuid() {
  // The text "none" stands for a missing value. The new GUID is stored before it is returned, so
  // the submissions and the standing request use the same one.
  if (Preferences::GetString("user_guid", "none") == "none") Preferences::SetString("user_guid", NewGuid());
  return Preferences::GetString("user_guid");
}

// Falls back to the default body and hat, so both codes are present even if the player has never
// chosen any.
std::string CustomizationsText() {
  return JsonObjectOf({{"bodyCode", Preferences::GetString(kBodyCodeKey, kDefaultBody)},
                       {"hatCode", Preferences::GetString(kHatCodeKey, kDefaultHat)}});
}

class TournamentHandler final : public ITournamentHandler {
 public:
  explicit TournamentHandler(std::string forbiddenWords) : forbiddenWords_(std::move(forbiddenWords)) {}

  // Takes the points as they are; the save classes play no part.
  TournamentData CreateTournamentData(int points, const AllSaveClasses&) override { return {points}; }

  void SendTournamentData(TournamentData data, const std::string& extraData) override {
    // The address, with its time and signature, is built here at the call and not when the routine
    // runs.
    if (!GameServer::IsOffline()) host().StartRoutine(Submit(SubmissionAddress(data.tournamentPoints, extraData)));
  }

  Shared<TournamentDownloadedData> DownloadedData() const override { return downloadedData_; }

  std::string ProfanityFilter(const std::string& input) const override {
    const std::string filtered = RemoveForbiddenWords(input, forbiddenWords_);
    Log::Info("profanity filter fired: {0}", filtered);
    return filtered;
  }

  void FetchDataFromServer() override {
    // Cleared even when offline, so a caller that waits for a new standing cannot take the old one
    // for it.
    downloadedData_ = nullptr;
    if (GameServer::IsOffline()) return;
    host().StartRoutine(DownloadStanding(GameServer::AddressOf(kStandingPath, {{"user_guid", PlayerGuid()}})));
  }

 private:
  std::string SubmissionAddress(int points, const std::string& gameData) const {
    const std::string guid = PlayerGuid();
    Log::Info(guid);
    const std::string name = CleanName(TournamentName());
    const std::string score = ToText(points);
    const std::string time = ToText(DateTime::UtcNow(), "yyyy:MM:dd HH:mm:ss");
    // The order of the parts is fixed, with the key last. The query has to carry the very texts
    // that were joined here: formatting the score or the time a second time could give the server
    // something that does not match the hash.
    const std::string signature = Md5Hex(guid + name + score + gameData + time + ServiceSettings::signingKey());
    const Query query = {
        {"guid", guid},          {"name", name},    {"score", score},    {"customizations", CustomizationsText()},
        {"game_data", gameData}, {"meta_data", ""}, {"user_time", time}, {"hash", signature},
    };
    return GameServer::AddressOf("tournamentHandler.php", query);
  }

  // Takes the address by value, as the routine goes on after the caller's text is gone.
  static Routine Submit(std::string address) {
    auto done = UntilDone(WebRequest::Get(address));
    co_await done;
    Log::Info(address);
  }

  Routine DownloadStanding(std::string address) {
    Shared<WebRequest> request = WebRequest::Get(address);
    Log::Info(address);
    auto done = UntilDone(request);
    co_await done;
    const DataValue reply = GameServer::JsonOf(*request, kStandingPath);
    // Assigned after the whole reply has been read, so a reply that fails to parse leaves the
    // standing absent instead of half filled.
    downloadedData_ = MakeShared<TournamentDownloadedData>(TournamentDownloadedData::From(reply));
    Log::Info("Last place: {0}", downloadedData_->last_user_place);
    Log::Info(GameServer::ShownText(reply));
  }

  std::string forbiddenWords_;
  Shared<TournamentDownloadedData> downloadedData_;
};

}  // namespace

std::string ITournamentHandler::CleanName(const std::string& name) const {
  // Filters first and cuts second. A name of 20 letters with a forbidden word of 5 keeps its other
  // 15; cutting first could also split a word so that the filter missed it.
  return Extension_Methods::Truncate(ProfanityFilter(name), kLongestName);
}

std::string TournamentName() {
  // Prefers the stored name, then the signed-in user's, then a fixed one.
  return Preferences::GetString(kTournamentNameKey, GameServices::signedInUserName().value_or("Kolvane Player"));
}

Shared<ITournamentHandler> TournamentController::CreateNewController() {
  // The patterns are read once, when the controller is made, so forbiddenWords has to be set
  // before that.
  return MakeShared<TournamentHandler>(Assets::Read(forbiddenWords));
}

}  // namespace Kolvane
