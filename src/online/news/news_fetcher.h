#pragma once

#include <string>
#include <vector>

#include "core/api/service_container.h"

namespace Kolvane {

// The preference that holds the highest `Id` that the news screen has shown.
inline constexpr const char* kLatestSeenNewsKey = "latest_seen_news";

struct NewsClass {
  int Id = 0;
  std::string Link;  // this and ImageURL are empty unless the server gave a web address
  std::string Description;
  std::string Title;
  std::string ImageURL;
  std::string imageTex;  // the picture's name, once it has been downloaded
};

// Downloads the newest items when the main menu starts, and lights the badge when one is unread.
class INewsSystem : public ISystemService {
 public:
  virtual const std::vector<Shared<NewsClass>>& GetNews() const = 0;
  // Whether it went well or badly.
  virtual bool DownloadEnded() const = 0;
};

class NewsSystemContainer final : public SystemContainer<INewsSystem> {
 public:
  Ref<GameObject> notificationObject;

 private:
  Shared<INewsSystem> CreateNewSystem() override;
};

}  // namespace Kolvane
