/*
 * Exercises the game's files and the preferences built on them, mostly by spoiling something on
 * disk and checking that the old content survives or a FileError comes. Links to devices, pipes
 * and directories stand in for what ordinary files cannot provoke. Cases that could hang or use up
 * memory run in a child process, whose exit code carries the verdict.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "sample_records.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

using StorageTest = GameTest;

TEST_F(StorageTest, FilesKeepTheirBytesAndMoveOverOthers) {
  // The length is given because the text holds a zero byte, at which the constructor would
  // otherwise stop.
  const std::string bytes("po\0ta\nto", 8);
  Files::Write("one", bytes);
  Files::Write("other", "old");
  Files::Move("one", "other");
  EXPECT_EQ(Files::Read("other"), bytes);
  EXPECT_FALSE(Files::Exists("one"));
  // Deleting a missing file is no error, unlike reading or moving it.
  EXPECT_NO_THROW(Files::Delete("one"));
  EXPECT_THROW(Files::Read("one"), FileError);
  EXPECT_THROW(Files::Move("one", "other"), FileError);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldContent) {
  Files::Write("save", "old");
  // A write to /dev/full fails for lack of space. As Write goes through save.tmp before it
  // replaces "save", the failure strikes while the old file is still whole.
  std::filesystem::create_symlink("/dev/full", Files::PathOf("save.tmp"));
  EXPECT_THROW(Files::Write("save", "new"), FileError);
  EXPECT_EQ(Files::Read("save"), "old");
}

TEST_F(StorageTest, OnlyARegularFileWithinTheLimitIsReadOrAddedTo) {
  Files::Write("seven", "1234567");
  EXPECT_EQ(Files::Read("seven", 7), "1234567");
  EXPECT_THROW(Files::Read("seven", 6), FileError);
  // The limit is on the size after adding: 7 + 1 is over 7 but just fits 8. The refused call must
  // add nothing, or the content below would end in "88".
  EXPECT_THROW(Files::Append("seven", "8", 7), FileError);
  Files::Append("seven", "8", 8);
  EXPECT_EQ(Files::Read("seven"), "12345678");
  // Reading /dev/null gives nothing and writing to it succeeds, so without a check on the kind of
  // file both calls would seem to work.
  std::filesystem::create_symlink("/dev/null", Files::PathOf("device"));
  EXPECT_THROW(Files::Read("device"), FileError);
  EXPECT_THROW(Files::Append("device", "line"), FileError);
}

TEST_F(StorageTest, AFullFileIsKeptAsTheEarlierOneAndBegunAnew) {
  const auto add = [](std::string_view bytes) { Files::AppendStartingAnew("events", "events.old", bytes, 8); };
  Files::Write("events", "1234567");
  add("8");
  // The file holds 8 bytes by now, and a ninth would pass the limit, so it becomes events.old and
  // "9" begins a new one. The next 8 bytes push that one out in turn, over the earlier events.old.
  add("9");
  EXPECT_EQ(Files::Read("events.old"), "12345678");
  add("abcdefgh");
  EXPECT_EQ(Files::Read("events.old"), "9");
  EXPECT_EQ(Files::Read("events"), "abcdefgh");
  // Neither what no file could hold, nor a file larger than any of ours, moves anything.
  EXPECT_THROW(add("123456789"), FileError);
  Files::Write("events", "123456789");
  EXPECT_THROW(add("x"), FileError);
  EXPECT_EQ(Files::Read("events"), "123456789");
  EXPECT_EQ(Files::Read("events.old"), "9");
}

// Opening a pipe waits for its other end, which never comes, unless it is opened without waiting.
TEST_F(StorageTest, APipeInPlaceOfAFileIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(Files::PathOf("pipe").c_str(), 0600), 0);
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"read", [] { Files::Read("pipe"); }},
      {"added to", [] { Files::Append("pipe", "line\n"); }},
      {"copied", [] { Files::Copy("pipe", "copy"); }},
      {"held open to add to", [] { Files::NewFile file("pipe"); }},
  };
  for (const auto& [opening, open] : openings) {
    const auto run = [&] {
      // If opening waits after all, the alarm's signal kills the child after ten seconds, and the
      // test fails instead of hanging.
      alarm(10);
      try {
        open();
      } catch (const FileError& error) {
        // Exit codes tell the outcomes apart: 0 for the expected refusal, 2 for another FileError,
        // 1 when the pipe was accepted. _exit leaves out the exit handlers inherited from the
        // parent.
        _exit(std::string_view(error.what()).ends_with("it is not a regular file.") ? 0 : 2);
      }
      _exit(1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "") << "A pipe " << opening;
  }
}

// Leaves the process so much more address space than it has taken.
void LimitMemoryTo(std::size_t more) {
  std::size_t pages = 0;
  // The first number in statm is the whole address space in pages, the same measure that RLIMIT_AS
  // limits.
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + more;
  const rlimit limits{limit, limit};
  // The hard limit falls too, and an ordinary process cannot raise it again, so this belongs in a
  // child process.
  setrlimit(RLIMIT_AS, &limits);
}

TEST_F(StorageTest, AFileThatCannotBeHeldInMemoryIsUnreadable) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer ends the process when memory runs out.";
#endif
  auto farm = MakeShared<Samples::Farm>();
  // 32 MiB of text against the 8 MiB left to the child: a further copy cannot fit, while the bytes
  // made here already count as taken.
  farm->motto.assign(std::size_t{32} << 20, 'x');
  const std::string bytes = Serialize(farm);
  Files::Write("farm", bytes);
  const std::function<void()> readings[] = {[] { Files::Read("farm"); }, [&] { Deserialize<Samples::Farm>(bytes); }};
  for (const auto& reading : readings) {
    const auto run = [&] {
      LimitMemoryTo(std::size_t{8} << 20);
      try {
        reading();
      } catch (const FileError&) {
        // Either error type is a right answer to memory running out; an escaping std::bad_alloc
        // would not reach an exit with 0.
        _exit(0);
      } catch (const SerializationError&) {
        _exit(0);
      }
      _exit(1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
  }
}

TEST_F(StorageTest, ACopyKeepsTheTimeOfItsOriginal) {
  const auto write = [](const char* name, int secondsAgo) {
    Files::Write(name, name);
    std::filesystem::last_write_time(Files::PathOf(name),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  };
  // Dated 20 seconds back, so that a copy stamped with the present time would be noticed.
  write("older", 20);
  Files::Copy("older", "copy");
  EXPECT_EQ(Files::Read("copy"), "older");
  EXPECT_EQ(Files::LastWritten("copy"), Files::LastWritten("older"));
  EXPECT_THROW(Files::Copy("missing", "copy"), FileError);
  // The failed copy must leave the earlier target as it was.
  EXPECT_EQ(Files::Read("copy"), "older");
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
  for (const char* name : {"", "..", "../escape", "/etc/passwd"}) EXPECT_THROW(Files::Write(name, ""), FileError);
}

TEST_F(StorageTest, PreferencesSurviveARestartExactly) {
  // Tabs and newlines separate the fields and lines of the stored file, so a key or value
  // containing them comes back only if they are escaped, and the backslash with them.
  const std::string awkward = "tab\t line\n slash\\n é";
  Preferences::SetInt("whole", -7);
  Preferences::SetFloat("real", 0.1f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::Save();
  // Empties the memory after saving, so what Load brings back must come from the file.
  Preferences::DeleteAll();
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("whole"), -7);
  EXPECT_EQ(Preferences::GetFloat("real"), 0.1f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  // A stored empty text counts as present and wins over the default; a float asked for as an int,
  // on the next line, gives the default.
  EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
  EXPECT_EQ(Preferences::GetInt("real", 5), 5);
}

TEST_F(StorageTest, DamagedPreferencesLoseOnlyTheirOwnLinesAndAreKeptAside) {
  ExpectError("The preferences were damaged, and were set aside as preferences.txt.damaged");
  // Three bad lines around a good one: a number too large for an int, a line without fields, and a
  // last line cut off before its value.
  const std::string damaged = "i\tbig\t99999999999\n?\ni\tgood\t3\nf\tcut";
  Files::Write("preferences.txt", damaged);
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("good"), 3);
  EXPECT_FALSE(Preferences::HasKey("big"));
  Preferences::SetInt("later", 1);
  Preferences::Save();
  // Still the damaged bytes, though Save has meanwhile written a new preferences.txt.
  EXPECT_EQ(Files::Read("preferences.txt.damaged"), damaged);

  // One that cannot be read at all.
  Files::Delete("preferences.txt");
  // A directory cannot be read as a file. It is moved aside under the next name, since the first
  // is taken, and this frees the path for the Save below.
  std::filesystem::create_directory(Files::PathOf("preferences.txt"));
  Preferences::Load();
  EXPECT_FALSE(Preferences::HasKey("later"));
  EXPECT_TRUE(std::filesystem::is_directory(Files::PathOf("preferences.txt.damaged2")));
  Preferences::SetInt("later", 2);
  EXPECT_TRUE(Preferences::Save());
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("later"), 2);
}

TEST_F(StorageTest, PreferencesAreWrittenSoonAndOnLosingFocusAndQuitting) {
  const std::function<void()> occasions[] = {[&] { game.Wait(4); }, [&] { game.LoseFocus(); }, [&] { game.Quit(); }};
  int value = 0;
  for (const auto& occasion : occasions) {
    // A new value each round, so that a file left by the previous occasion cannot pass. Load then
    // replaces the value in memory with the one on disk.
    Preferences::SetInt("key", ++value);
    occasion();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("key"), value);
  }
}

}  // namespace
}  // namespace Kolvane
