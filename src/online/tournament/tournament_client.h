#pragma once

#include <string>

#include "core/api/service_container.h"
#include "online/tournament/standing.h"

namespace Kolvane {

inline constexpr const char* kTournamentNameKey = "tournament_username";

struct TournamentData {
  int tournamentPoints = 0;
};

// The client of the weekly tournament's server.
class ITournamentHandler : public IControllerService {
 public:
  virtual TournamentData CreateTournamentData(int points, const AllSaveClasses& saveClasses) = 0;
  // Signs and submits a score, with the run's play record. Returns at once.
  virtual void SendTournamentData(TournamentData data, const std::string& extraData) = 0;
  // Absent until a download has succeeded, and while a new one runs.
  virtual Shared<TournamentDownloadedData> DownloadedData() const = 0;
  virtual std::string ProfanityFilter(const std::string& input) const = 0;
  // Returns at once.
  virtual void FetchDataFromServer() = 0;

  // Filtered, and cut to the length that the server takes.
  std::string CleanName(const std::string& name) const;
};

// The name that the player chose, as it is stored.
std::string TournamentName();

class TournamentController final : public ControllerContainer<ITournamentHandler> {
 public:
  // The asset that holds the name filter's patterns, one a line.
  std::string forbiddenWords = "data/online/forbidden_words.txt";

 private:
  Shared<ITournamentHandler> CreateNewController() override;
};

}  // namespace Kolvane
