/*
 * Registers the content command, which runs the registered checks that the given names select, and
 * defines the helpers with which checks report missing pictures and clips. Each check becomes a
 * job that creates its own Driver, and the command returns 1 when RunApart reports a failure.
 */
#include "playtest/content.h"

#include <cstdio>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/render/pictures.h"
#include "playtest/child_process.h"
#include "playtest/command.h"
#include "playtest/name_filter.h"

namespace Kolvane {
namespace {

constexpr int kAtOnce = 3;

int CheckContent(CommandLine& line) {
  DriverOptions options = DriverOptions::From(line);
  // The checks run side by side, and one game to a folder: each has a fresh one of its own.
  options.dataDir.clear();
  NameFilter names(line);
  std::vector<Job> jobs;
  for (const ContentCheck& check : Register<ContentCheck>::All()) {
    if (!names.Wants(check.name)) continue;
    // The job returns true whatever the check found, as checks report through the error log or by
    // throwing.
    jobs.push_back({check.name, [&] {
                      Driver game(options);
                      check.run(game);
                      return true;
                    }});
  }
  // Only after the loop has each name had its chance to match a check.
  names.CheckAllUsed();
  if (!RunApart(jobs, kAtOnce)) return 1;
  std::printf("%zu checks passed.\n", jobs.size());
  return 0;
}

const Register<Command> kContent({"content", "[NAME...]", "Checks the assets against the code.", CheckContent});

}  // namespace

void CheckPicture(const std::string& picture, const std::string& user) {
  if (!Pictures::Exists(picture)) Log::Error("{0} needs the picture \"{1}\", which is missing.", user, picture);
}

void CheckClip(const std::string& clip, const std::string& user) {
  if (!Audio::ClipExists(clip)) Log::Error("{0} needs the audio clip \"{1}\", which is missing.", user, clip);
}

}  // namespace Kolvane
