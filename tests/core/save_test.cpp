#include <filesystem>
#include <fstream>
#include <limits>

#include "construction/api/construction.h"
#include "core/api/all_save_classes.h"
#include "core/api/extension_methods.h"
#include "core/api/game_saver.h"
#include "core/api/game_state.h"
#include "core/api/map_data.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "support/campaign_test.h"
#include "support/log_capture.h"

namespace Kolvane {
namespace {

constexpr const char* kMain = "po.tato";
constexpr const char* kBackup = "po_backup.tato";
constexpr const char* kAuto = "autobackup.tato";

// Each save is told from the others by a field that no rule touches.
int& Mark() { return GetData<WorldData>().completeAttackCountdown; }

int MarkIn(const char* file) {
  return Files::Exists(file) ? Deserialize<AllSaveClasses>(Files::Read(file))->World_Data->completeAttackCountdown : -1;
}

void SaveMarked(int mark, bool autoSave = false) {
  Mark() = mark;
  GetSystem<IGameSaver>().Save(autoSave);
}

std::array<int, 3> Marks() { return {MarkIn(kMain), MarkIn(kBackup), MarkIn(kAuto)}; }

void WrittenSecondsAgo(const char* file, int seconds) {
  std::filesystem::last_write_time(Files::PathOf(file),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

using SaveTest = CampaignTest;

// Nothing can be written while it lasts: a file stands where the data folder was.
class LostDisk {
 public:
  LostDisk() : folder_(Files::folder()) {
    std::filesystem::rename(folder_, folder_ + ".away");
    std::ofstream{folder_};
  }
  ~LostDisk() {
    std::filesystem::remove(folder_);
    std::filesystem::rename(folder_ + ".away", folder_);
  }
  LostDisk(const LostDisk&) = delete;
  LostDisk& operator=(const LostDisk&) = delete;

 private:
  std::string folder_;
};

TEST_F(SaveTest, KeepsThePreviousSaveAndTheAutomaticOneApart) {
  SaveMarked(1);
  EXPECT_EQ(Marks(), (std::array{1, 1, -1}));
  SaveMarked(2);
  SaveMarked(3);
  EXPECT_EQ(Marks(), (std::array{3, 2, -1}));
  SaveMarked(4, true);
  EXPECT_EQ(Marks(), (std::array{3, 2, 4}));
  Files::Delete(kMain);
  SaveMarked(5);
  EXPECT_EQ(Marks(), (std::array{5, 2, 4}));
}

TEST_F(SaveTest, QuittingSavesAndContinuingBringsTheClockBack) {
  PassSeconds(75);
  ReportQuit();
  StartCampaign(game);
  ASSERT_EQ(DataReference::Day(), 0);
  Files::Move(kBackup, kMain);
  ContinueCampaign(game);
  EXPECT_EQ(DataReference::Day(), 1);
  EXPECT_EQ(DataReference::Sec(), 45);
}

TEST_F(SaveTest, ARunningTimerGoesOnWhereItWas) {
  const Hex_Coordinate site(*Extension_Methods::FindSurroundingLand(CapitalProvince()).at(0));
  GiveBuilding(ProvinceAt(site), /*type=*/1, /*seconds=*/20);
  PassSeconds(8);
  Reload();
  PassSeconds(12);
  EXPECT_TRUE(ProvinceAt(site).construction());
  PassSeconds(1);
  EXPECT_FALSE(ProvinceAt(site).construction());
}

TEST_F(SaveTest, SavesOnFocusLossAndResumeForAsLongAsTheCampaignRuns) {
  Mark() = 1;
  ReportPause(true);
  EXPECT_EQ(MarkIn(kMain), -1);
  ReportPause(false);
  EXPECT_EQ(MarkIn(kMain), 1);

  Scenes::Load(kGuideScene, LoadMode::OnTop);
  game.RunFrames(2);
  Mark() = 2;
  ReportFocus(false);
  EXPECT_EQ(MarkIn(kMain), 2);

  game.Launch(kMainMenuScene);
  Mark() = 3;
  ReportFocus(false);
  EXPECT_EQ(MarkIn(kMain), 2);
}

TEST_F(SaveTest, FallsBackOnTheNextReadableFile) {
  ExpectError("ackup");
  SaveMarked(1);
  SaveMarked(2);
  SaveMarked(3, true);
  const std::string main = Files::Read(kMain);
  const std::string automatic = Files::Read(kAuto);
  const std::optional<std::string> missing;
  const struct {
    std::optional<std::string> main, automatic;
    int loaded;
  } cases[] = {
      {main + "trailing bytes", automatic, 2},
      {missing, automatic, 3},
      {"", automatic, 3},
      {main.substr(0, main.size() / 2), automatic, 3},
      {Serialize(MakeShared<WorldData>()), automatic, 3},
      {"junk", missing, 1},
      {"junk", "", 1},
      {"junk", automatic.substr(0, 900), 1},
  };
  for (const auto& files : cases) {
    files.main ? Files::Write(kMain, *files.main) : Files::Delete(kMain);
    files.automatic ? Files::Write(kAuto, *files.automatic) : Files::Delete(kAuto);
    ContinueCampaign(game);
    EXPECT_EQ(Mark(), files.loaded) << "case " << &files - cases;
  }

  SaveMarked(4);
  EXPECT_EQ(MarkIn(kMain), 4);
  EXPECT_EQ(MarkIn(kBackup), 1) << "the damaged file must not replace the good backup";
}

// The three files as a campaign left them; nothing for a file that is missing.
struct SavedFiles {
  std::optional<std::string> main, backup, automatic;
  const char* continued;  // the file that must be continued
  int mark;               // its mark
};

SavedFiles FilesAsTheyAre(const char* continued) {
  const auto read = [](const char* file) {
    return Files::Exists(file) ? std::optional(Files::Read(file)) : std::nullopt;
  };
  return {read(kMain), read(kBackup), read(kAuto), continued, MarkIn(continued)};
}

enum class FileTimes { AsWritten, Copied, Reversed };

// Copied: every file written at one moment, as a copy that loses the times leaves them. Reversed: the file that must be
// continued an hour older than the others, as a clock set back since it was written, or set ahead since the others.
void PutFiles(const SavedFiles& files, FileTimes times) {
  const std::pair<const char*, const std::optional<std::string>*> each[] = {
      {kMain, &files.main}, {kBackup, &files.backup}, {kAuto, &files.automatic}};
  for (const auto& [name, bytes] : each) *bytes ? Files::Write(name, **bytes) : Files::Delete(name);
  if (times == FileTimes::AsWritten) return;
  for (const auto& [name, bytes] : each) {
    const int secondsAgo = times == FileTimes::Copied ? 0 : name == files.continued ? 3600 : -3600;
    if (*bytes) WrittenSecondsAgo(name, secondsAgo);
  }
}

// A kill can come after an automatic save, a damaged main file can leave a manual backup newer than the automatic one,
// and a new campaign leaves the automatic backup of the one before: within a campaign the save furthest into it is
// continued, a save of another campaign never before the main file, and no later save puts an older one in its place.
TEST_F(SaveTest, ContinuesTheSaveFurthestIntoTheCampaignWhateverTheFileTimes) {
  ExpectError("SerializationException detected");
  SaveMarked(1);
  PassSeconds(5);
  SaveMarked(2);
  PassSeconds(5);
  SaveMarked(3, true);
  const SavedFiles killedAfterTheAutomaticSave = FilesAsTheyAre(kAuto);
  PassSeconds(5);
  SaveMarked(4);
  PassSeconds(5);
  SaveMarked(5);
  SavedFiles damagedMainFile = FilesAsTheyAre(kBackup);
  damagedMainFile.main = "junk";
  PassDays(2);
  SaveMarked(6, true);
  StartCampaign(game);
  SaveMarked(7);
  const SavedFiles newCampaign = FilesAsTheyAre(kMain);

  for (const SavedFiles* files : {&killedAfterTheAutomaticSave, &std::as_const(damagedMainFile), &newCampaign}) {
    for (const FileTimes times : {FileTimes::AsWritten, FileTimes::Copied, FileTimes::Reversed}) {
      PutFiles(*files, times);
      ContinueCampaign(game);
      EXPECT_EQ(Mark(), files->mark) << "times " << ToInt(times);
    }
  }
  PassSeconds(5);
  SaveMarked(8);
  PassSeconds(5);
  SaveMarked(9);
  EXPECT_EQ(Marks(), (std::array{9, 8, 6}));
}

// The manual backup is only ever a copy of an earlier main file, whatever the times on them say: a clock set back since
// the backup was written must not bring it back in place of the main file, session after session.
TEST_F(SaveTest, AClockSetBackNeverPutsTheBackupBeforeTheMainFile) {
  SaveMarked(1);
  SaveMarked(2);
  WrittenSecondsAgo(kBackup, -3600);
  ContinueCampaign(game);
  EXPECT_EQ(Mark(), 2);
  SaveMarked(3);
  ContinueCampaign(game);
  EXPECT_EQ(Mark(), 3);
  SaveMarked(4);
  EXPECT_EQ(Marks(), (std::array{4, 3, -1})) << "the backup follows the main file";
}

TEST_F(SaveTest, AMainFileThatCannotBeReadIsNotKeptAndStopsNoSave) {
  ExpectError("it is not a regular file");
  SaveMarked(1);
  SaveMarked(2, true);
  std::filesystem::create_directory(Files::PathOf("folder"));
  Files::Delete(kMain);
  std::filesystem::create_directory_symlink(Files::PathOf("folder"), Files::PathOf(kMain));
  ContinueCampaign(game);
  EXPECT_EQ(Mark(), 2);
  SaveMarked(3);
  EXPECT_EQ(Marks(), (std::array{3, 1, 2}));
}

TEST_F(SaveTest, AFileThatReadsButDoesNotStartIsPassedOverAndCostsNoOther) {
  ExpectError("absent");
  ExpectError("ackup");
  SaveMarked(1);
  SaveMarked(2);
  const Shared<AllSaveClasses> spoiled = Deserialize<AllSaveClasses>(Files::Read(kMain));
  spoiled->Map_Data->BasicMapData.at(7) = nullptr;
  Files::Write(kMain, Serialize(spoiled));
  ContinueCampaign(game);
  game.RunFrames(2);
  EXPECT_EQ(Mark(), 1);
  SaveMarked(3);
  EXPECT_EQ(Marks(), (std::array{3, 1, -1}));

  ExpectError("could not be started");
  ExpectError("No save file could be read.");
  for (const char* file : {kMain, kBackup, kAuto}) Files::Write(file, Serialize(spoiled));
  ContinueCampaign(game);
  Play("wait 1\nexpect could not be read\nfocus-lost");
  for (const char* file : {kMain, kBackup, kAuto}) EXPECT_TRUE(Files::Read(file) == Serialize(spoiled)) << file;
}

TEST_F(SaveTest, WithoutAReadableFileItSaysSoAndChangesNothing) {
  ExpectError("SerializationException detected");
  ExpectError("Reading ");
  ExpectError("No save file could be read.");
  for (const char* file : {kMain, kBackup, kAuto}) Files::Write(file, "junk");
  const LogCapture log;
  ContinueCampaign(game);
  Play("expect could not be read\nfocus-lost\nfocus-gained\ntap Main Menu");
  EXPECT_EQ(Scenes::Active().name, kMainMenuScene);
  EXPECT_FALSE(log.Has("Data has been loaded."));
  for (const char* file : {kMain, kBackup, kAuto}) EXPECT_EQ(Files::Read(file), "junk");
}

TEST_F(SaveTest, AFailedSaveCostsNoFile) {
  SaveMarked(1);
  Mark() = 2;
  Play("tap Save\nexpect Game saved.");
  // Nothing can be written where a folder stands, whoever runs the test.
  std::filesystem::create_directory(Files::PathOf("po.tato.new"));
  const LogCapture log;
  EXPECT_THROW(SaveMarked(3), FileError);
  Play("expect-error Saving failed\ntap Save\nexpect could not be saved");
  EXPECT_EQ(Marks(), (std::array{2, 1, -1}));
  EXPECT_FALSE(log.Has("Data has been saved."));
}

TEST_F(SaveTest, AFailedSaveThatNoOneAskedForIsToldOnceWhenTheGameIsBackInView) {
  ExpectError("Could not");
  constexpr const char* kMessage = "The game could not be saved.";
  {
    const LostDisk disk;
    game.LoseFocus();
    EXPECT_FALSE(game.Shows(kMessage));
    game.GainFocus();
    game.Expect(kMessage);
    game.Wait(3);
    game.LoseFocus();
    game.GainFocus();
    PassDays(5);
    game.RunFrames(3);
    EXPECT_FALSE(game.Shows(kMessage)) << "told twice";
  }
  game.LoseFocus();
  game.GainFocus();
  {
    const LostDisk disk;
    PassDays(5);
    game.RunFrames(3);
    EXPECT_TRUE(game.Shows(kMessage)) << "not told after a save went well";
    EXPECT_EQ(DataReference::Day(), 10);
  }
}

// A save that fails as the disk does.
class FailingSaver final : public IGameSaver {
 public:
  explicit FailingSaver(FileError::Cause cause) : cause_(cause) {}
  AllSaveClasses& SavedClasses() override { return GetSystem<IGameSaver>().SavedClasses(); }
  void Save(bool) override { throw FileError("Could not write po.tato.", cause_); }

 private:
  FileError::Cause cause_;
};

TEST_F(SaveTest, AFailedSavesMessageFitsItsCause) {
  ExpectError("Could not write po.tato.");
  const std::pair<FileError::Cause, const char*> cases[] = {
      {FileError::Cause::DiskFull, "The game could not be saved. Is the disk full?"},
      {FileError::Cause::NotAllowed, "The game could not be saved. It is not allowed to write there."},
      {FileError::Cause::Other, "The game could not be saved."},
  };
  for (const auto& [cause, message] : cases) {
    SaveUnasked(GetSystem<IGameSaver>(), false);
    FailingSaver saver(cause);
    SaveUnasked(saver, false);
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows(message)) << message;
    EXPECT_EQ(game.Shows("Is the disk full?"), cause == FileError::Cause::DiskFull) << message;
  }
}

TEST_F(SaveTest, ATournamentIsNeverSaved) {
  StartCampaign(game, GameModes::Tournament);
  SaveMarked(1);
  SaveMarked(2, true);
  EXPECT_EQ(Marks(), (std::array{-1, -1, -1}));
}

TEST_F(SaveTest, ARecordThatAFileLacksIsMadeAndSavedFromThenOn) {
  SaveMarked(1);
  const Shared<AllSaveClasses> old = Deserialize<AllSaveClasses>(Files::Read(kMain));
  old->Diplomacy_Data = nullptr;
  Files::Write(kMain, Serialize(old));
  ContinueCampaign(game);
  SaveMarked(2);
  EXPECT_TRUE(Deserialize<AllSaveClasses>(Files::Read(kMain))->Diplomacy_Data);
}

// Files written before campaigns had names continue, in the old order of fallbacks. The campaign is named in its main
// file at once, so that the automatic backup that it makes next goes before the main file that it came from.
TEST_F(SaveTest, ACampaignWithoutANameIsNamedInItsMainFileAsItContinues) {
  SaveMarked(1);
  const auto campaignIn = [](const char* file) {
    return Deserialize<AllSaveClasses>(Files::Read(file))->World_Data->campaignId;
  };
  EXPECT_FALSE(campaignIn(kMain).empty());
  const Shared<AllSaveClasses> old = Deserialize<AllSaveClasses>(Files::Read(kMain));
  old->World_Data->campaignId.clear();
  Files::Write(kMain, Serialize(old));
  Files::Delete(kBackup);
  ContinueCampaign(game);
  EXPECT_EQ(Mark(), 1);
  EXPECT_FALSE(campaignIn(kMain).empty());
  EXPECT_EQ(campaignIn(kBackup), "") << "the file that it came from is kept as the backup";
  PassSeconds(5);
  SaveMarked(2, true);
  ContinueCampaign(game);
  EXPECT_EQ(Mark(), 2);
}

// However far a damaged or hostile file says that its campaign has gone, its clock does not wrap round to put it
// behind, or before, another save of the campaign.
TEST_F(SaveTest, NoDayInAFileWrapsItsClockRound) {
  SaveMarked(1);
  SaveMarked(2, true);
  const auto withDay = [](const char* file, int day) {
    const Shared<AllSaveClasses> records = Deserialize<AllSaveClasses>(Files::Read(file));
    records->World_Data->day = day;
    Files::Write(file, Serialize(records));
  };
  const struct {
    int mainDay, autoDay;
  } cases[] = {{35'791'395, 12}, {12, -35'791'395}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}};
  for (const auto& [mainDay, autoDay] : cases) {
    withDay(kMain, mainDay);
    withDay(kAuto, autoDay);
    EXPECT_EQ(SavesInOrderToTry({kMain, kAuto, kBackup}).names.front(), kMain) << mainDay << " " << autoDay;
  }
}

}  // namespace
}  // namespace Kolvane
