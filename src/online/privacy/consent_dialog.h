#pragma once

#include <string>

#include "platform/base/dictionary.h"
#include "platform/base/signal.h"

namespace Kolvane {

inline constexpr const char* ANALYTICS_TOGGLE_ID = "toggle_analytics";
inline constexpr const char* GAME_PERSONALIZATION_ID = "toggle_gamepersonalization";

// The standard consent dialog. Its analytics switch is its own business: that shows the global consent, and sets it
// when the dialog is completed.
class ConsentDialog {
 public:
  using ToggleValues = Dictionary<std::string, bool>;

  void Show(bool dismissible);

  ToggleValues toggles = {{ANALYTICS_TOGGLE_ID, false}, {GAME_PERSONALIZATION_ID, false}};

  Signal<> dismissed;
  Signal<const std::string&, bool> toggleChanged;
  // With the id of the button that was pressed.
  Signal<const std::string&, const ToggleValues&> completed;
};

// A plain message with one button.
void ShowAlert(const std::string& title, const std::string& text);

}  // namespace Kolvane
