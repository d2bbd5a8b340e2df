#pragma once

namespace Kolvane {

// From now on writes the log to "log.txt" in the data folder. The last run's stays as "log.old.txt". Where the folder
// will not take it, the log goes to the standard error instead, and the game plays on.
void OpenLogFile();

}  // namespace Kolvane
