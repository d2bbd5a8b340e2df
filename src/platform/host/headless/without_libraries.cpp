// What the desktop host does with its libraries, for a build that has none: it can simulate, but not show or connect.

#include "platform/base/errors.h"
#include "platform/host/host.h"
#include "platform/net/reachability.h"
#include "platform/net/web_request.h"
#include "platform/services/md5.h"

namespace Kolvane {
namespace {

[[noreturn]] void Refuse(const std::string& what) {
  throw InvalidOperationError("A headless build cannot " + what + ".");
}

class RefusedRequest final : public WebRequest {
 public:
  RefusedRequest() { error_ = "A headless build has no network."; }
  bool IsDone() override { return true; }
};

}  // namespace

std::unique_ptr<Host> OpenWindow(WindowSize) { Refuse("open a window"); }
void ShowMessageWindow(const std::string&, const std::string&, const MessageLook&) {}
void SaveScreenshot(const DrawList&, WindowSize, const std::string&) { Refuse("draw"); }
void DrawOffscreen(const DrawList&, WindowSize) { Refuse("draw"); }
std::string Md5Hex(std::string_view) { Refuse("sign a score"); }
bool InternetIsReachable() { return false; }

WebRequest::Transport WebRequest::transport = [](const std::string&) { return MakeShared<RefusedRequest>(); };

}  // namespace Kolvane
