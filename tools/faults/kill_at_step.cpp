// Kills a program at a chosen step of writing its files, as a phone's system kills a game in the background, so that a
// test can try every instant of a save.
//
//   LD_PRELOAD=build/kill_at_step.so KOLVANE_KILL_FOLDER=DATA KOLVANE_KILL_AT=N
//     [KOLVANE_KILL_TRACE=FILE] [KOLVANE_KILL_NAMES=po:autobackup] build/playtest ...
//
// A step is the instant before, or the instant after, a call that writes a file in DATA or in a folder inside it: an
// open for writing (or creat), a write, an fsync or fdatasync, a rename, a link, an unlink or a remove. Steps are
// counted from 1 in the order of the calls, and the process receives SIGKILL at step N. Without KOLVANE_KILL_AT, or
// with 0, it only counts. KOLVANE_KILL_TRACE appends a line for each step, the one killed at included, such as "7
// before rename po.tato.tmp -> po.tato", with names relative to DATA: a run without a kill lists every step there is.
// KOLVANE_KILL_NAMES counts only the files whose names, relative to DATA, begin with one of its ':'-parted prefixes.
// Without KOLVANE_KILL_FOLDER nothing is counted. Under AddressSanitizer, set ASAN_OPTIONS=verify_asan_link_order=0.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

struct Settings {
  std::string folder;  // as the kernel names it, without a trailing '/'
  long killAt = 0;
  int trace = -1;
  std::vector<std::string> prefixes;
  std::vector<std::string> written;  // by descriptor: the name of the file, or "" for one that does not count
};

constexpr int kMostDescriptors = 4096;
Settings* settings = nullptr;
std::atomic<long> steps{0};

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);
WriteFunction RealWrite() {
  static const WriteFunction real = Real<WriteFunction>("write");
  return real;
}

std::vector<std::string> Prefixes(const char* list) {
  std::vector<std::string> prefixes;
  std::string rest = list ? list : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    if (colon != 0) prefixes.push_back(rest.substr(0, colon));
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return prefixes;
}

__attribute__((constructor)) void ReadSettings() {
  const char* folder = getenv("KOLVANE_KILL_FOLDER");
  if (!folder || !*folder) return;
  char* real = realpath(folder, nullptr);
  if (!real) {
    fprintf(stderr, "kill_at_step: there is no folder %s\n", folder);
    _exit(125);
  }
  settings = new Settings{.folder = real, .written = std::vector<std::string>(kMostDescriptors)};
  free(real);
  if (const char* at = getenv("KOLVANE_KILL_AT")) settings->killAt = atol(at);
  if (const char* trace = getenv("KOLVANE_KILL_TRACE")) {
    settings->trace = open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  }
  settings->prefixes = Prefixes(getenv("KOLVANE_KILL_NAMES"));
}

// The name of the file relative to the folder, or "" when it is not in the folder or does not count.
std::string NameInFolder(const char* path) {
  if (!settings || !path || !*path) return "";
  std::string full = path;
  if (full.front() != '/') {
    char* here = getcwd(nullptr, 0);
    if (!here) return "";
    full = std::string(here) + "/" + full;
    free(here);
  }
  const size_t slash = full.rfind('/');
  char* parent = realpath(slash == 0 ? "/" : full.substr(0, slash).c_str(), nullptr);
  if (!parent) return "";
  const std::string directory = parent;
  free(parent);
  const std::string& folder = settings->folder;
  const bool inside = directory == folder || (directory.starts_with(folder) && directory[folder.size()] == '/');
  if (!inside) return "";
  std::string name = directory.substr(folder.size()) + full.substr(slash);
  name.erase(0, 1);
  if (name.empty()) return "";
  if (settings->prefixes.empty()) return name;
  for (const std::string& prefix : settings->prefixes) {
    if (name.starts_with(prefix)) return name;
  }
  return "";
}

void Step(const char* when, const char* call, const std::string& name) {
  const long step = ++steps;
  if (settings->trace >= 0) {
    const std::string line = std::to_string(step) + " " + when + " " + call + " " + name + "\n";
    RealWrite()(settings->trace, line.data(), line.size());
  }
  if (step == settings->killAt) kill(getpid(), SIGKILL);
}

// Runs the call between its two steps when it concerns a file that counts.
template <class Call>
auto Counted(const char* call, const std::string& name, Call run) {
  if (name.empty()) return run();
  Step("before", call, name);
  const auto result = run();
  Step("after", call, name);
  return result;
}

// The name of the file that the descriptor writes, or "".
std::string Written(int descriptor) {
  if (!settings || descriptor < 0 || descriptor >= kMostDescriptors) return "";
  return settings->written[descriptor];
}

void Watch(int descriptor, const std::string& name) {
  if (settings && descriptor >= 0 && descriptor < kMostDescriptors) settings->written[descriptor] = name;
}

bool Writes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

mode_t ModeOf(int flags, va_list& arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

using OpenFunction = int (*)(const char*, int, ...);
int OpenCounted(const char* real, const char* path, int flags, mode_t mode) {
  static const OpenFunction open = Real<OpenFunction>("open");
  static const OpenFunction open64 = Real<OpenFunction>("open64");
  const OpenFunction function = strcmp(real, "open") == 0 ? open : open64;
  const std::string name = Writes(flags) ? NameInFolder(path) : "";
  const int descriptor = Counted("open", name, [&] { return function(path, flags, mode); });
  Watch(descriptor, name);
  return descriptor;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenCounted("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  return OpenCounted("open64", path, flags, mode);
}

int __open_2(const char* path, int flags) { return OpenCounted("open", path, flags, 0); }
int __open64_2(const char* path, int flags) { return OpenCounted("open64", path, flags, 0); }

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
  const bool plain = folder == AT_FDCWD || (path && path[0] == '/');
  const std::string name = plain && Writes(flags) ? NameInFolder(path) : "";
  const int descriptor = Counted("open", name, [&] { return real(folder, path, flags, mode); });
  Watch(descriptor, name);
  return descriptor;
}

int creat(const char* path, mode_t mode) { return OpenCounted("open", path, O_WRONLY | O_CREAT | O_TRUNC, mode); }
int creat64(const char* path, mode_t mode) { return OpenCounted("open64", path, O_WRONLY | O_CREAT | O_TRUNC, mode); }

int close(int descriptor) {
  static const auto real = Real<int (*)(int)>("close");
  Watch(descriptor, "");
  return real(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  return Counted("write", Written(descriptor), [&] { return RealWrite()(descriptor, bytes, count); });
}

int fsync(int descriptor) {
  static const auto real = Real<int (*)(int)>("fsync");
  return Counted("fsync", Written(descriptor), [&] { return real(descriptor); });
}

int fdatasync(int descriptor) {
  static const auto real = Real<int (*)(int)>("fdatasync");
  return Counted("fsync", Written(descriptor), [&] { return real(descriptor); });
}

int rename(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  const std::string fromName = NameInFolder(from), toName = NameInFolder(to);
  const std::string name = fromName.empty() && toName.empty() ? "" : fromName + " -> " + toName;
  return Counted("rename", name, [&] { return real(from, to); });
}

int link(const char* from, const char* to) {
  static const auto real = Real<int (*)(const char*, const char*)>("link");
  const std::string fromName = NameInFolder(from), toName = NameInFolder(to);
  const std::string name = fromName.empty() && toName.empty() ? "" : fromName + " -> " + toName;
  return Counted("link", name, [&] { return real(from, to); });
}

int unlink(const char* path) {
  static const auto real = Real<int (*)(const char*)>("unlink");
  return Counted("unlink", NameInFolder(path), [&] { return real(path); });
}

int remove(const char* path) {
  static const auto real = Real<int (*)(const char*)>("remove");
  return Counted("unlink", NameInFolder(path), [&] { return real(path); });
}

}  // extern "C"
