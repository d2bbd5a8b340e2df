#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kolvane {

// The game's web server, over real HTTPS on loopback. While it lives the game's settings point at it and trust it.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool held = false;  // not sent until another reply takes its place
  };
  using Query = std::map<std::string, std::string>;

  LoopbackServer();
  ~LoopbackServer();

  std::string address() const;
  void Answer(const std::string& path, Reply reply);
  void AnswerEverything(const Reply& reply);

  int RequestCount(const std::string& path) const;
  // The submissions whose signature was right.
  std::vector<Query> AcceptedScores() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Kolvane
