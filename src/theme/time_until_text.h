#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Kolvane {

class Text;

// Keeps a text counting down to a date, as dd:hh:mm:ss. After the date it counts up again.
class TimeUntilTextComponent : public Component {
 public:
  Ref<Text> countdownText;
  std::string timeUntilDate;
  std::string parseString = "{time_until}";

 protected:
  void OnFrame() override;
};

}  // namespace Kolvane
