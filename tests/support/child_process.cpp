/*
 * Starts another program with its output and errors joined in one pipe, reads that pipe, and
 * collects how the program ended. The process id and the pipe's descriptor are the shared state:
 * each is reset once it is waited for or closed, so later calls leave it alone. Read the output
 * before asking for the exit code, since a program that fills the pipe stops until someone reads,
 * and the wait would then not end.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/base/errors.h"

namespace Kolvane {
namespace {

// The pointers lead into `words`, which must outlive them unchanged. The null at the end is how
// the spawned program's argument and environment lists are known to stop.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> WithOwnEnvironment(std::vector<std::string> environment) {
  const std::size_t added = environment.size();
  for (char** entry = environ; *entry; ++entry) {
    const std::string name(*entry, std::strcspn(*entry, "="));
    const auto same = [&](const std::string& setting) { return setting.starts_with(name + "="); };
    // Only the caller's first `added` entries are compared, not those appended here. Given "A=1",
    // an own "A=2" is left out, while "AB=3" is kept because the "=" is part of the match.
    if (std::none_of(environment.begin(), environment.begin() + added, same)) environment.emplace_back(*entry);
  }
  return environment;
}

}  // namespace

std::vector<std::string> AsPlayer(std::vector<std::string> words) {
  const std::string id = std::to_string(kPlayerId);
  // Without clearing the groups, the program would keep root's supplementary ones.
  words.insert(words.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
  return words;
}

void GiveToPlayer(const std::string& folder) {
  chown(folder.c_str(), kPlayerId, kPlayerId);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Changes a link itself, not the file it leads to, which may lie outside the folder.
    lchown(entry.path().c_str(), kPlayerId, kPlayerId);
  }
}

std::string BuiltProgram(const std::string& name) {
  // Follows the link to the running test, so the result does not depend on the working directory:
  // /build/tests becomes /build/playtest.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> words, const std::vector<std::string>& environment) {
  std::vector<std::string> settings = WithOwnEnvironment(environment);
  int ends[2];
  // Not inherited by the programs started after this one, which would hold its output open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error("No pipe.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates do not inherit close-on-exec, so the program keeps these two while the pipe's
  // original ends close.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure =
      posix_spawnp(&id_, words[0].c_str(), &actions, nullptr, Pointers(words).data(), Pointers(settings).data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, reading would never come to the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (failure != 0) {
    // The destructor does not run for a constructor that throws, so the reading end is closed
    // here.
    close(output_);
    throw Error(words[0] + " cannot be started.");
  }
}

ChildProcess::~ChildProcess() {
  Terminate();
  Wait();
  if (output_ != -1) close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  for (char c; read(output_, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

std::string ChildProcess::ReadAll() {
  std::string output;
  for (char buffer[4096]; const ssize_t count = read(output_, buffer, sizeof buffer);) {
    if (count < 0) break;
    output.append(buffer, static_cast<std::size_t>(count));
  }
  return output;
}

// The -1 keeps the destructor from closing the same number again, which may by then belong to
// another file.
void ChildProcess::CloseOutput() { close(std::exchange(output_, -1)); }

void ChildProcess::Terminate() { Send(SIGTERM); }

void ChildProcess::Send(int signal) {
  // An id of 0 would send the signal to this process's whole group.
  if (id_ != 0) kill(id_, signal);
}

void ChildProcess::Wait() {
  // The id is given up with the first wait, as the system may use it again; the status stays for
  // later questions.
  if (id_ != 0) waitpid(std::exchange(id_, 0), &status_, 0);
}

int ChildProcess::ExitCode() {
  Wait();
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool ChildProcess::KilledBySigkill() {
  Wait();
  return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

}  // namespace Kolvane
