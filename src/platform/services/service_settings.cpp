/*
 * Reads the environment anew at each call and applies the fallback of each setting, so nothing is
 * cached between calls.
 */
#include "platform/services/service_settings.h"

#include <cstdlib>

#include "build_settings.h"
#include "platform/base/numbers.h"
#include "platform/storage/files.h"

namespace Kolvane::ServiceSettings {
namespace {

constexpr double kDefaultWebTimeout = 15;

std::string Setting(const char* variable, const char* fallback = "") {
  const char* value = std::getenv(variable);
  // A variable that is set but empty still counts as given, so an empty KOLVANE_SERVER overrides
  // the built-in address.
  return value ? value : fallback;
}

}  // namespace

std::string serverAddress() {
  std::string address = Setting("KOLVANE_SERVER", kBuiltInServer);
  while (address.ends_with('/')) address.pop_back();
  return address;
}

std::string signingKey() { return Setting("KOLVANE_SIGNING_KEY", kBuiltInSigningKey); }

std::string certificateFile() { return Setting("KOLVANE_CA_FILE"); }

double webTimeout() {
  // Text that is not a number becomes 0, and 0 or a negative number gives the default of 15
  // seconds.
  const double seconds = TryParseDouble(Setting("KOLVANE_WEB_TIMEOUT")).value_or(0);
  return seconds > 0 ? seconds : kDefaultWebTimeout;
}

std::string cloudFolder() {
  const std::string folder = Setting("KOLVANE_CLOUD_FOLDER");
  return folder.empty() ? Files::PathOf("cloud") : folder;
}

bool insideEuropeanEconomicArea() { return Setting("KOLVANE_REGION") != "outside"; }

}  // namespace Kolvane::ServiceSettings
