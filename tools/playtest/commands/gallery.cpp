/*
 * Registers the gallery command, which saves pictures of the game's screens and art sheets in a
 * folder and checks the screens for layout faults. Entries are grouped by the setting they start
 * from: a job for each group brings one game to that setting, then hands each entry to a job of
 * its own that goes on from there. Faults are printed to the error stream, and a single one fails
 * its entry and so the whole command.
 */
#include "playtest/gallery.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/ui/inspection.h"
#include "playtest/art_sheet.h"
#include "playtest/child_process.h"
#include "playtest/command.h"
#include "playtest/name_filter.h"
#include "playtest/temporary_folder.h"
#include "playtest/tutorial_driving.h"
#include "tutorial/ui/spotlight.h"

namespace Kolvane {
namespace {

// The heights are 7/3 and 4/3 of the widths, so one window is tall and narrow and the other short
// and wide.
constexpr WindowSize kExtremeSizes[] = {{1080, 2520}, {1440, 1920}};
constexpr int kAtOnce = 3;

using Entries = std::vector<const GalleryEntry*>;

// Prints the faults that are not among those seen already.
void CheckLayout(Driver& game, const std::string& name, std::set<std::string>& seen) {
  const WindowSize size = game.host().windowSize();
  std::vector<std::string> faults = Ui::LayoutFaults();
  std::ranges::move(Ui::MapLabelFaults(), std::back_inserter(faults));
  for (const std::string& fault : faults) {
    // The set is shared by all the sizes of an entry, so a fault is printed once, with the size at
    // which it first appeared.
    if (!seen.insert(fault).second) continue;
    std::fprintf(stderr, "%s at %dx%d: %s\n", name.c_str(), size.width, size.height, fault.c_str());
  }
}

// A tutorial's card hides whole texts of the screen below it, or none, and its hand covers nothing that the player
// should read or might tap instead.
void CheckTutorialCard(Driver& game, const std::string& name, std::set<std::string>& seen) {
  // The light, the card and the hand glide to their places in a window of a new size.
  if (const Ref<Spotlight> light = Scenes::FindComponent<Spotlight>(); light && light->IsRunning()) game.Wait(1);
  const WindowSize size = game.host().windowSize();
  std::vector<std::string> faults = TutorialCardFaults();
  std::ranges::move(TutorialHandFaults(), std::back_inserter(faults));
  for (const std::string& fault : faults) {
    if (seen.insert(fault).second)
      std::fprintf(stderr, "%s at %dx%d: %s\n", name.c_str(), size.width, size.height, fault.c_str());
  }
}

bool Photograph(Driver& game, const GalleryEntry& entry, const std::string& folder) {
  // Entries run side by side, and may all write the same files.
  const TemporaryFolder data;
  // The copy must come before SetFolder, while Files::folder() still names the source. The entry
  // is shown only after the switch, so its writes land in its own copy.
  std::filesystem::copy(Files::folder(), data.path(), std::filesystem::copy_options::recursive);
  Files::SetFolder(data.path());
  Files::LockFolder();
  entry.show(game);
  game.Wait(1);
  // The picture is taken before any resizing, so it shows the screen at the game's initial size.
  game.Shot(folder + "/" + entry.name + ".png");
  std::set<std::string> faults;
  CheckLayout(game, entry.name, faults);
  CheckTutorialCard(game, entry.name, faults);
  for (const WindowSize size : kExtremeSizes) {
    game.Resize(size);
    CheckLayout(game, entry.name, faults);
    CheckTutorialCard(game, entry.name, faults);
  }
  return faults.empty();
}

bool PhotographAll(const Entries& entries, const DriverOptions& options, const std::string& folder) {
  Driver game(options);
  // Run once for the group; any entry would do, since EntriesBySetting puts only entries with the
  // same setting together.
  entries.front()->setting(game);
  std::vector<Job> jobs;
  for (const GalleryEntry* entry : entries) {
    // The entry is captured by value because the loop variable is gone by the time the jobs run.
    jobs.push_back({entry->name, [&, entry] { return Photograph(game, *entry, folder); }});
  }
  return RunApart(jobs, kAtOnce);
}

std::vector<Entries> EntriesBySetting(NameFilter& names) {
  std::vector<Entries> groups;
  for (const GalleryEntry& entry : Register<GalleryEntry>::All()) {
    if (!names.Wants(entry.name)) continue;
    // Looking at front() is sound because a new group gets its first entry in the same pass that
    // creates it. Entries of one setting need not be registered next to each other.
    auto group = std::ranges::find(groups, entry.setting, [](const Entries& other) { return other.front()->setting; });
    if (group == groups.end()) group = groups.emplace(group);
    group->push_back(&entry);
  }
  return groups;
}

int MakeGallery(CommandLine& line) {
  const DriverOptions options = DriverOptions::From(line);
  const std::string folder = line.TakeWord().value_or("");
  NameFilter names(line);
  if (folder.empty()) throw ArgumentError("gallery needs a folder to put its pictures in.");
  std::vector<Job> screens;
  for (const Entries& group : EntriesBySetting(names)) {
    screens.push_back({"before " + group.front()->name, [&, group] { return PhotographAll(group, options, folder); }});
  }
  std::vector<Job> sheets;
  for (const ArtSheet& sheet : ArtSheet::All()) {
    if (!names.Wants(sheet.name)) continue;
    sheets.push_back({sheet.name, [&, sheet] {
                        sheet.Save(folder + "/" + sheet.name + ".png");
                        return true;
                      }});
  }
  // Checked after both loops, as a name may match only a screen or only a sheet, and before any
  // picture is made.
  names.CheckAllUsed();
  std::filesystem::create_directories(folder);
  // One group at a time, since each group already runs up to kAtOnce entries itself.
  const bool screensPassed = RunApart(screens, 1);
  // RunApart stands first in the condition so that the sheets are made even when a screen has
  // failed.
  return RunApart(sheets, kAtOnce) && screensPassed ? 0 : 1;
}

const Register<Command> kGallery({"gallery", "DIR [NAME...]",
                                  "Saves and checks every screen and sheet of art whose name begins with a NAME.",
                                  MakeGallery});

}  // namespace

// Unlike InMainMenu, this does not launch the game; it only lets frames run.
void EmptyStage(Driver& game) { game.RunFrames(); }
void InMainMenu(Driver& game) {
  game.Launch();
  game.Wait(3);
}

}  // namespace Kolvane
