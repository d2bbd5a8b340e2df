/*
 * Appends one JSON object per event, stamped with the UTC time, and drops the event if the global
 * consent is not granted at that moment. A failed write is logged and goes no further.
 */
#include "platform/services/analytics.h"

#include "platform/base/date_time.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/services/consent.h"
#include "platform/storage/files.h"

namespace Kolvane::Analytics {

void Send(std::string_view event, std::initializer_list<Parameter> parameters) {
  if (!Consent::Global().IsGranted()) return;
  Dictionary<std::string, std::string> line{{"event", std::string(event)},
                                            {"time", ToText(DateTime::UtcNow(), "yyyy-MM-ddTHH:mm:ssZ")}};
  // A parameter keyed "event" or "time" replaces the field set above.
  for (const Parameter& parameter : parameters) line[parameter.key] = parameter.value;
  try {
    Files::AppendStartingAnew(kFileName, kEarlierFileName, JsonObjectOf(line) + "\n");
  } catch (const FileError& error) {
    Log::Warning("The analytics event {0} was not kept: {1}", event, error);
  }
}

}  // namespace Kolvane::Analytics
