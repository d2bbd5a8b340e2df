/*
 * Runs web requests through libcurl without holding up the caller. The constructor checks the
 * address, configures one transfer and hands it to a multi handle of its own; nothing moves until
 * IsDone is called, so a request has to be polled until it is done. Success and failure both end
 * in Finish, which records the error, empty on success, and frees the handles.
 */
#include <curl/curl.h>

#include "platform/base/numbers.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"
#include "platform/services/service_settings.h"

namespace Kolvane {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr long kMostRedirects = 3;

class CurlRequest final : public WebRequest {
 public:
  explicit CurlRequest(const std::string& address) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!IsWebAddress(address)) {
      Finish("Not a web address");
    } else if (!ready || !(multi_ = curl_multi_init()) || !(transfer_ = curl_easy_init())) {
      // One handle may exist without the other here; Close, which Finish calls, copes with that.
      Finish("The web client could not start");
    } else {
      Configure(address);
      curl_multi_add_handle(multi_, transfer_);
    }
  }
  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;
  ~CurlRequest() override { Close(); }

  bool IsDone() override {
    if (done_) return true;
    int count = 0;
    if (CURLMcode code = curl_multi_perform(multi_, &count); code != CURLM_OK) {
      Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      // The multi handle has just this one transfer, so a message means that it has ended.
      // Describe runs before Finish frees the handle that it asks for the status.
      Finish(Describe(message->data.result));
    }
    return done_;
  }

 private:
  void Configure(const std::string& address) {
    curl_easy_setopt(transfer_, CURLOPT_URL, address.c_str());
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    // Giving up a request must not wait for a name look-up that hangs.
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
    // Rounded up, because libcurl takes a timeout of 0 as none: 0.0004 seconds are 0.4
    // milliseconds and become 1.
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(ServiceSettings::webTimeout() * 1000)));
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
    curl_easy_setopt(transfer_, CURLOPT_WRITEDATA, this);
    const std::string certificates = ServiceSettings::certificateFile();
    if (!certificates.empty()) curl_easy_setopt(transfer_, CURLOPT_CAINFO, certificates.c_str());
  }

  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* request) {
    std::string& body = static_cast<CurlRequest*>(request)->body_;
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Describe
    // reports as too large a reply. A body of exactly 4,194,304 bytes still fits.
    if (body.size() + count > kLargestBody) return 0;
    body.append(data, count);
    return count;
  }

  std::string Describe(CURLcode result) const {
    if (result == CURLE_OK) return "";
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_HTTP_RETURNED_ERROR) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
    return "The server answered with status " + std::to_string(status);
  }

  void Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
    Close();
  }

  void Close() {
    // libcurl wants the transfer taken out of the multi handle before either is freed. Both
    // pointers become null, so the destructor can call this again after Finish.
    if (transfer_) curl_multi_remove_handle(multi_, transfer_);
    curl_easy_cleanup(std::exchange(transfer_, nullptr));
    if (multi_) curl_multi_cleanup(std::exchange(multi_, nullptr));
  }

  CURLM* multi_ = nullptr;
  CURL* transfer_ = nullptr;
  bool done_ = false;
};

}  // namespace

WebRequest::Transport WebRequest::transport = [](const std::string& address) {
  return MakeShared<CurlRequest>(address);
};

}  // namespace Kolvane
