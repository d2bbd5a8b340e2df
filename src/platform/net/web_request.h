#pragma once

#include <functional>
#include <string>

#include "platform/base/shared.h"
#include "platform/scene/routine.h"

namespace Kolvane {

// One GET over HTTP or HTTPS, with certificates checked and with limits on its time and size. It never blocks, makes
// progress only while somebody asks whether it is done, and is given up when it is destroyed.
//
//   Shared<WebRequest> request = WebRequest::Get(address);
//   auto done = UntilDone(request);
//   co_await done;
class WebRequest {
 public:
  using Transport = std::function<Shared<WebRequest>(const std::string& address)>;

  static Shared<WebRequest> Get(const std::string& address) { return transport(address); }

  // The host's own, unless a development tool answers in its place.
  static Transport transport;

  virtual ~WebRequest() = default;

  virtual bool IsDone() = 0;
  // Why it failed, an error status included; empty after success.
  const std::string& error() const { return error_; }
  // Empty after a failure.
  const std::string& body() const { return body_; }

 protected:
  std::string error_;
  std::string body_;
};

inline Until UntilDone(Shared<WebRequest> request) {
  return Until([request] { return request->IsDone(); });
}

}  // namespace Kolvane
