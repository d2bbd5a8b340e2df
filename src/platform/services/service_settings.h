#pragma once

#include <string>

// Where the online services are. Each setting is read from the environment variable named beside it; the first two
// fall back on the CMake variables of the same names.
namespace Kolvane::ServiceSettings {

// KOLVANE_SERVER, without a closing slash. Empty when the game is offline.
std::string serverAddress();
// KOLVANE_SIGNING_KEY. Never log it.
std::string signingKey();
// KOLVANE_CA_FILE: the certificates to trust in place of the system's.
std::string certificateFile();
// KOLVANE_WEB_TIMEOUT, in seconds.
double webTimeout();
// KOLVANE_CLOUD_FOLDER; else "cloud" in the data folder.
std::string cloudFolder();
// True unless KOLVANE_REGION is "outside".
bool insideEuropeanEconomicArea();

}  // namespace Kolvane::ServiceSettings
