/*
 * Helpers for requests to the game's web server: they make the address, turn a finished reply into
 * data, and limit how much of it is shown. A caller checks IsOffline before it sends anything,
 * since AddressOf does not.
 */
#include "online/game_server.h"

#include "core/api/extension_methods.h"
#include "platform/services/service_settings.h"

namespace Kolvane::GameServer {
namespace {

constexpr std::size_t kMostRows = 100;
constexpr int kLongestText = 2000;

}  // namespace

bool IsOffline() { return ServiceSettings::serverAddress().empty(); }

std::string AddressOf(const std::string& path, const Query& query) {
  return WithQuery(ServiceSettings::serverAddress() + "/" + path, query);
}

DataValue JsonOf(const WebRequest& request, const std::string& path) {
  // The request's error is checked before its body is parsed, and the path is put in front so that
  // the message tells which request failed.
  if (!request.error().empty()) throw Error(path + ": " + request.error());
  return ParseJson(request.body(), path);
}

std::vector<DataValue> RowsOf(const DataValue& list) {
  if (!list.IsList()) list.Fail("expected a list");
  std::vector<DataValue> rows = list.Items();
  // Only ever shortens, since resizing a shorter list would pad it with empty rows: 250 rows
  // become 100, and 40 stay 40.
  if (rows.size() > kMostRows) rows.resize(kMostRows);
  return rows;
}

std::string ShownText(const DataValue& cell) { return Extension_Methods::Truncate(cell.TextForm(), kLongestText); }

}  // namespace Kolvane::GameServer
