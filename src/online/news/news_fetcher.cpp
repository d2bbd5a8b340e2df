/*
 * Downloads the news list once when the system starts, turns its rows into items and lights the
 * badge for unread ones. Download adds the items one by one, and Add starts a separate routine for
 * an item's picture. The list can therefore be complete while pictures are still on their way, and
 * readers have to expect an empty imageTex.
 */
#include "online/news/news_fetcher.h"

#include "core/api/service_handler.h"
#include "online/game_server.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/pictures.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr const char* kPath = "newsData.php?count=10";

std::string WebAddressIn(const DataValue& cell) { return IsWebAddress(cell.TextForm()) ? cell.TextForm() : ""; }

// The columns are read by position: id, link, description, title, picture address. A change in the
// server's column order has to be matched here.
NewsClass ItemFrom(const DataValue& row) {
  return {.Id = ParseInt(GameServer::ShownText(row.At(0))),
          .Link = WebAddressIn(row.At(1)),
          .Description = GameServer::ShownText(row.At(2)),
          .Title = GameServer::ShownText(row.At(3)),
          .ImageURL = WebAddressIn(row.At(4))};
}

// Holds the item by a shared pointer, so the item outlives the download whatever becomes of the
// list. On an error imageTex stays empty.
Routine DownloadPicture(Shared<NewsClass> item) {
  Shared<WebRequest> request = WebRequest::Get(item->ImageURL);
  auto done = UntilDone(request);
  co_await done;
  if (request->error().empty()) {
    item->imageTex = Pictures::FromBytes(request->body());
  } else {
    Log::Info(request->error());
  }
}

class NewsFetcher final : public INewsSystem {
 public:
  explicit NewsFetcher(NewsSystemContainer& container) : container_(container) {}

  void InitializeService() override {
    if (!GameServer::IsOffline()) download_ = container_.StartRoutine(Download());
  }

  const std::vector<Shared<NewsClass>>& GetNews() const override { return news_; }
  bool DownloadEnded() const override { return !download_.IsRunning(); }

 private:
  // The items before a faulty row stay.
  Routine Download() {
    Shared<WebRequest> request = WebRequest::Get(GameServer::AddressOf(kPath));
    auto done = UntilDone(request);
    co_await done;
    const DataValue reply = GameServer::JsonOf(*request, kPath);
    Log::Info("Processing news information.");
    for (const DataValue& row : GameServer::RowsOf(reply)) Add(MakeShared<NewsClass>(ItemFrom(row)));
  }

  void Add(Shared<NewsClass> item) {
    // Not awaited, so a slow picture delays neither the next row nor DownloadEnded.
    if (!item->ImageURL.empty()) ServiceHandler::Instance()->StartRoutine(DownloadPicture(item));
    news_.push_back(item);
    // One unread item is enough. With 7 as the latest seen id, item 8 lights the badge and item 7
    // does not; nothing here turns it off again.
    if (Preferences::GetInt(kLatestSeenNewsKey) < item->Id) SetActive(container_.notificationObject, true);
  }

  NewsSystemContainer& container_;
  RoutineHandle download_;
  std::vector<Shared<NewsClass>> news_;
};

}  // namespace

Shared<INewsSystem> NewsSystemContainer::CreateNewSystem() { return MakeShared<NewsFetcher>(*this); }

}  // namespace Kolvane
