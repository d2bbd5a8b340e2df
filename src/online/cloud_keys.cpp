/*
 * Holds the cloud keys as text, starting from the defaults and overwriting them with the server's
 * rows after one download at initialisation. Until that download ends, or if it fails, lookups
 * answer from the defaults.
 */
#include "online/cloud_keys.h"

#include <map>

#include "online/game_server.h"
#include "platform/base/log.h"

namespace Kolvane {
namespace {

constexpr const char* kPath = "cloudKeyData.php";

class CloudKeyManagement final : public IControlCloudKeys {
 public:
  explicit CloudKeyManagement(const Dictionary<std::string, std::string>& defaults)
      : cloudKeyDict_(defaults.begin(), defaults.end()) {}

  void InitializeService() override {
    // Offline, no routine is started: the defaults stay and DataRecieved remains false.
    if (!GameServer::IsOffline()) host().StartRoutine(Download());
  }

  std::string GetObjectFromKey(const std::string& key) const override {
    auto found = cloudKeyDict_.find(key);
    if (found == cloudKeyDict_.end()) ThrowKeyNotFound();
    return found->second;
  }

  bool DataRecieved() const override { return dataRecieved_; }

 private:
  Routine Download() {
    Shared<WebRequest> request = WebRequest::Get(GameServer::AddressOf(kPath));
    auto done = UntilDone(request);
    co_await done;
    // JsonOf throws for a failed request or a reply that is not JSON, which ends the routine
    // before any key has changed.
    Apply(GameServer::JsonOf(*request, kPath));
  }

  // A row is [id, key, value]. The rows before a faulty one stay applied.
  void Apply(const DataValue& rows) {
    const DataValue firstRow = rows.At(0);
    for (const DataValue& row : rows.Items()) {
      // Read before the map is touched, so a row without a value fails without leaving an empty
      // entry for its key.
      const std::string value = row.At(2).TextForm();
      // Replaces a default or adds a new key: a row [1, "dave_show_interval_key", "30"] would turn
      // the default "20" into "30".
      cloudKeyDict_[row.At(1).TextForm()] = value;
    }
    Log::Info("The first remote key is {0}", GameServer::ShownText(firstRow));
    // Set last, so a faulty row leaves it false even though earlier rows are already applied.
    dataRecieved_ = true;
  }

  std::map<std::string, std::string> cloudKeyDict_;
  bool dataRecieved_ = false;
};

}  // namespace

Shared<IControlCloudKeys> CloudKeysControllerContainer::CreateNewController() {
  return MakeShared<CloudKeyManagement>(defaultStuff);
}

}  // namespace Kolvane
