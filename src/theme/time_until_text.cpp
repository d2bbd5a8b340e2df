/*
 * Each frame parses timeUntilDate anew, so a changed date shows in the next text, and a malformed
 * one throws FormatError there.
 */
#include "theme/time_until_text.h"

#include "platform/base/date_time.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"

namespace Kolvane {

void TimeUntilTextComponent::OnFrame() {
  const std::optional<DateTime> date = TryParseDateTime(timeUntilDate);
  if (!date) throw FormatError("\"" + timeUntilDate + "\" is not a date and time.");
  countdownText->SetText(Replace(parseString, "{time_until}", ToText(*date - DateTime::UtcNow())));
}

}  // namespace Kolvane
