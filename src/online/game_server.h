#pragma once

#include <string>

#include "platform/data/data_value.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"

// The game's web server. Nothing is retried: a failed request ends its routine with an error in the log, and leaves
// things as they were.
namespace Kolvane::GameServer {

// True when no address is set. Nothing is sent then, and nothing logged.
bool IsOffline();
std::string AddressOf(const std::string& path, const Query& query = {});
// The reply of a request that is done. Throws when it failed, or is not JSON.
DataValue JsonOf(const WebRequest& request, const std::string& path);

// The rows of a list, and the text form of a cell, cut to what a screen can bear.
std::vector<DataValue> RowsOf(const DataValue& list);
std::string ShownText(const DataValue& cell);

}  // namespace Kolvane::GameServer
