#pragma once

#include "online/api/cloud_keys.h"
#include "platform/base/date_time.h"
#include "theme/time_until_text.h"

namespace Kolvane {

// Counts down to the date under a remote key. It reads the key once, when it starts, without waiting for the download.
class TimeUntilTextFromCloudComponent final : public TimeUntilTextComponent {
 public:
  TimeUntilTextFromCloudComponent() { timeUntilDate = ToText(DateTime::UtcNow()); }

  std::string timeUntilDateCloudKey;

 private:
  void OnStart() override {
    timeUntilDate = GetController<IControlCloudKeys>().GetObjectFromKey(timeUntilDateCloudKey);
  }
};

}  // namespace Kolvane
