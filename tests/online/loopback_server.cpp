/*
 * Runs an HTTPS server on a thread of its own, with replies that a test can change while the game
 * is talking to it. Construction makes a certificate and a signing key, binds a free port, starts
 * the thread and then hands all of it to the game through environment variables. A request is
 * counted, checked if it submits a score, and kept waiting while its reply is held. Handlers and
 * test share the replies, the counts and the accepted scores under one mutex, and a changed reply
 * wakes the handlers that wait.
 */
#include "loopback_server.h"

#include <httplib.h>

#include <condition_variable>

#include "platform/base/errors.h"
#include "platform/services/guid.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

// OpenSSL's, so that the game's own digest is not checked against itself.
std::string Md5Of(const std::string& text) {
  unsigned char digest[16];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
  std::string hex;
  // The upper four bits give the first digit and the lower four the second: 175 is 10 * 16 + 15
  // and becomes "af".
  for (unsigned char byte : digest) hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
  return hex;
}

// Needs the openssl program and a shell. The certificate names the loopback address as an IP,
// since that is what the game connects to. It signs itself, so the same file also serves as the
// authority the game is told to trust.
std::string MakeCertificate(const std::string& folder) {
  const std::string command = "cd '" + folder +
                              "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
                              "-subj /CN=loopback -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem "
                              "2>/dev/null";
  if (std::system(command.c_str()) != 0) throw Error("openssl could not make a certificate");
  return folder + "/cert.pem";
}

}  // namespace

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    const std::string path = request.path.substr(1);
    // Counted before the wait, so a request whose reply is held shows in RequestCount already.
    ++requestCounts[path];
    if (path == "tournamentHandler.php") CheckScore(Query(request.params.begin(), request.params.end()));
    // The wait gives up the mutex, so a test can change the reply meanwhile. The reply is looked
    // up again at each wake, and a path without one gets an empty body with status 200.
    changed.wait(lock, [&] { return !replies[path].held; });
    response.status = replies[path].status;
    response.set_content(replies[path].body, "application/octet-stream");
  }

  // Works on its own copy, because looking up a missing field adds it as an empty string.
  void CheckScore(Query query) {
    const std::string signed_ =
        query["guid"] + query["name"] + query["score"] + query["game_data"] + query["user_time"];
    if (query["hash"] == Md5Of(signed_ + signingKey)) accepted.push_back(query);
  }

  // Members are initialised in this order: the certificate is written into the folder, and the
  // server reads it from there. The folder, being first, is destroyed last.
  TemporaryFolder folder;
  std::string certificate = MakeCertificate(folder.path());
  std::string signingKey = Md5Of(NewGuid());
  httplib::SSLServer server{certificate.c_str(), (folder.path() + "/key.pem").c_str()};
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies = {
      {"cloudKeyData.php", {R"([[1, "motto", "dig"]])"}},
      {"newsData.php", {"[]"}},
      {"tournamentData.php", {R"({"last_tournament": "week 1"})"}},
      {"tournamentLeaderboard.php", {R"({"previousWinners": [], "currentTop": []})"}},
      {"tournamentHandler.php", {}},
  };
  std::map<std::string, int> requestCounts;
  std::vector<Query> accepted;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  state_->server.Get(".*", [this](const auto& request, auto& response) { state_->Serve(request, response); });
  state_->port = state_->server.bind_to_any_port("127.0.0.1");
  // The port is bound before the thread starts, so address() is already right. The loop then holds
  // the constructor until the server is running.
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();

  setenv("KOLVANE_SERVER", address().c_str(), 1);
  setenv("KOLVANE_SIGNING_KEY", state_->signingKey.c_str(), 1);
  setenv("KOLVANE_CA_FILE", state_->certificate.c_str(), 1);
  setenv("no_proxy", "127.0.0.1", 1);
}

LoopbackServer::~LoopbackServer() {
  // The default reply is not held, so this frees any handler still waiting. Without it the join
  // below could wait for ever.
  AnswerEverything({});
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::address() const { return "https://127.0.0.1:" + std::to_string(state_->port); }

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  state_->changed.notify_all();
}

void LoopbackServer::AnswerEverything(const Reply& reply) {
  std::lock_guard lock(state_->mutex);
  // Reaches only paths that have an entry: the five above and those added since by Answer or by a
  // request.
  for (auto& entry : state_->replies) entry.second = reply;
  state_->changed.notify_all();
}

int LoopbackServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  return state_->requestCounts[path];
}

std::vector<LoopbackServer::Query> LoopbackServer::AcceptedScores() const {
  // The list is copied under the lock, since a handler may be adding to it.
  std::lock_guard lock(state_->mutex);
  return state_->accepted;
}

}  // namespace Kolvane
