#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Kolvane {

// The path of a program built beside this test's own, such as "playtest".
std::string BuiltProgram(const std::string& name);

// A player who is not root, whom modes do not bind; no account needs to exist for the id.
inline constexpr int kPlayerId = 65534;
// The words, to run as that player. Only root may start them so.
std::vector<std::string> AsPlayer(std::vector<std::string> words);
// Gives the folder, and all in it, to that player.
void GiveToPlayer(const std::string& folder);

// Another program, with its output and errors in one pipe. Found on the PATH unless its name is a path. It is ended
// with SIGTERM, and waited for, when this is destroyed.
class ChildProcess {
 public:
  // `environment` adds NAME=VALUE entries to this process's own, or replaces those of the same name.
  explicit ChildProcess(std::vector<std::string> words, const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Empty at the end of the output.
  std::string ReadLine();
  // All that is left of the output, up to its end.
  std::string ReadAll();
  // Reads no more of the output, as a launcher that has closed: the program's writes find no reader.
  void CloseOutput();
  void Terminate();
  // Unless it has been waited for.
  void Send(int signal);
  // These wait for the program to end. The exit code is -1 for a program ended by a signal.
  int ExitCode();
  bool KilledBySigkill();

 private:
  void Wait();

  pid_t id_ = 0;
  int output_ = -1;
  int status_ = 0;
};

}  // namespace Kolvane
