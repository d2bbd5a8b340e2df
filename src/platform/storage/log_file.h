#pragma once

namespace Kolvane {

// From now on writes the log to "log.txt" in the data folder. The last run's stays as "log.old.txt".
void OpenLogFile();

}  // namespace Kolvane
