// A payment that a kill leaves between the preferences and encr.fry, followed by launches as a player whose files a run
// as root leaves out of reach for a while, each paying something or nothing: once both files are given back, every
// payment is in the profile exactly once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/api/game_saver.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/enums.h"
#include "platform/base/strings.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "support/child_process.h"
#include "support/kill_sweep.h"
#include "support/players_folder.h"

namespace Kolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPrestigeBefore = 700, kGoldBefore = 100;
constexpr int kDailyGold = 150, kHeideniere = 600;

// What a launch pays, or the payment that the kill broke into.
KOLVANE_ENUM(Pays, Nothing, TheCampaign, AnotherCampaign, AThirdCampaign, AClaim, APurchase);
// What a launch can read: the other file is left to root.
KOLVANE_ENUM(Reads, Both, NoPreferences, NoProfile);

constexpr const char* kLose = "assassin 50\nwait 6\nassassin 50\nwait 6\nassassin 50\nwait 8\ntap Main Menu\nwait 1\n";

std::string StepsFor(Pays pays) {
  switch (pays) {
    case Pays::Nothing:
      return "wait 1\n";
    case Pays::TheCampaign:
      return std::string("tap Continue\n") + kLose;
    case Pays::AnotherCampaign:
    case Pays::AThirdCampaign:
      return std::string("tap New Campaign\ntap Begin\ndays 1\n") + kLose;
    case Pays::AClaim:
      return "tap Daily\ntap Claim\nwait 1\n";
    case Pays::APurchase:
      return "tap Deity\ntap Next\nwait 0.6\ntap Next\nwait 0.6\ntap Buy Heideniere\nwait 1\n";
  }
  return "";
}

// Campaigns begun alike draw one map, and are one campaign: each is begun with a seed of its own.
std::vector<std::string> OptionsFor(Pays pays) {
  if (pays == Pays::AnotherCampaign) return {"--seed", "2"};
  if (pays == Pays::AThirdCampaign) return {"--seed", "3"};
  return {};
}

Shared<EncryptedData> ProfileIn(const std::string& folder) {
  return Deserialize<EncryptedData>(Files::ReadPath(PathIn(folder, kProfileFileName)));
}

int StepOf(const std::string& line) {
  int step = 0;
  std::from_chars(line.data(), line.data() + line.size(), step);
  return step;
}

struct Launch {
  Reads reads;
  Pays pays;
};

struct Sequence {
  Pays killed;
  std::vector<Launch> between;
};

// A campaign of the player's, a day in, and a profile with some prestige and gold; and what each payment adds.
class PaymentRecord : public testing::Test {
 protected:
  void SetUp() override {
    if (!PlayersFolder::CanBeMade()) GTEST_SKIP() << "Only root can leave a file that the player may not read.";
    EncryptedData profile;
    profile.prestige = kPrestigeBefore;
    profile.goldChips = kGoldBefore;
    ASSERT_NO_FATAL_FAILURE(folder_.Begin(profile));
    for (Pays campaign : {Pays::TheCampaign, Pays::AnotherCampaign, Pays::AThirdCampaign}) {
      const std::string copy = Copy();
      ASSERT_EQ(Play(copy, {Reads::Both, campaign}).exitCode, 0);
      prestige_[campaign] = ProfileIn(copy)->prestige - kPrestigeBefore;
      ASSERT_GT(prestige_[campaign], 0);
    }
    prestige_[Pays::APurchase] = -kHeideniere;
    gold_[Pays::AClaim] = kDailyGold;
  }

  std::string Copy() { return folder_.Copy(); }

  // As the player, with the steps `then` after the payment. A file out of reach is told of as an error.
  static PlaytestRun Play(const std::string& folder, Launch launch, const std::string& then = "") {
    if (launch.reads == Reads::NoPreferences) LeaveToRoot(folder, "preferences.txt");
    if (launch.reads == Reads::NoProfile) LeaveToRoot(folder, kProfileFileName);
    const std::string unread = launch.reads == Reads::Both ? "" : "expect-error cannot be read\nwait 3\n";
    const PlaytestRun run = RunPlaytest(folder, unread + StepsFor(launch.pays) + then + "quit\n",
                                        OptionsFor(launch.pays), {}, /*asPlayer=*/true);
    GiveToPlayer(folder);
    return run;
  }

  // The steps of writing, from the one after the preferences that record the payment were written to the one before
  // encr.fry holds it: a kill at any of them leaves the record.
  std::vector<int> StepsThatLeaveTheRecord(Pays killed) {
    const std::string copy = Copy(), trace = folder_.work() + "/trace.txt";
    fs::remove(trace);
    RunPlaytest(copy, StepsFor(killed) + "kill\n", {}, TracingWrites(copy, trace));
    const std::vector<std::string> lines = Split(Files::ReadPath(trace), '\n');
    const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
      return ContainsText(line, "before rename encr.fry.tmp -> encr.fry");
    });
    const auto recorded = std::find_if(last, lines.rend(), [](const std::string& line) {
      return ContainsText(line, "after rename preferences.txt.tmp -> preferences.txt");
    });
    if (recorded == lines.rend()) return {};
    std::vector<int> steps;
    for (int step = StepOf(*recorded); step <= StepOf(*last); ++step) steps.push_back(step);
    return steps;
  }

  int PrestigeOf(Pays pays) const { return prestige_.contains(pays) ? prestige_.at(pays) : 0; }
  int GoldOf(Pays pays) const { return gold_.contains(pays) ? gold_.at(pays) : 0; }

  PlayersFolder folder_;
  std::map<Pays, int> prestige_, gold_;
};

// Each launch meanwhile pays what it can: a purchase waits for encr.fry, and a claim for both files.
TEST_F(PaymentRecord, EveryPaymentIsInTheProfileOnceBothFilesAreBack) {
  const Sequence sequences[] = {
      {Pays::TheCampaign, {}},
      {Pays::TheCampaign, {{Reads::NoPreferences, Pays::Nothing}}},
      {Pays::AClaim, {{Reads::NoPreferences, Pays::Nothing}}},
      {Pays::APurchase, {{Reads::NoPreferences, Pays::Nothing}}},
      {Pays::TheCampaign, {{Reads::NoProfile, Pays::Nothing}, {Reads::NoProfile, Pays::Nothing}}},
      {Pays::TheCampaign, {{Reads::NoPreferences, Pays::AnotherCampaign}}},
      // Three spells: the record, a campaign owed to an encr.fry out of reach, and one paid into it.
      {Pays::TheCampaign, {{Reads::NoProfile, Pays::AnotherCampaign}, {Reads::NoPreferences, Pays::AThirdCampaign}}},
      {Pays::TheCampaign, {{Reads::NoPreferences, Pays::APurchase}, {Reads::Both, Pays::AClaim}}},
      {Pays::AClaim, {{Reads::NoPreferences, Pays::APurchase}, {Reads::NoProfile, Pays::AnotherCampaign}}},
      {Pays::APurchase, {{Reads::NoProfile, Pays::AnotherCampaign}, {Reads::NoPreferences, Pays::AThirdCampaign}}},
  };
  for (const Sequence& sequence : sequences) {
    int prestige = kPrestigeBefore + PrestigeOf(sequence.killed), gold = kGoldBefore + GoldOf(sequence.killed);
    std::string spells = "killed paying " + EnumName(sequence.killed) + ", then";
    for (const Launch& launch : sequence.between) {
      prestige += PrestigeOf(launch.pays);
      gold += GoldOf(launch.pays);
      spells += " (reads " + EnumName(launch.reads) + ", pays " + EnumName(launch.pays) + ")";
    }
    SCOPED_TRACE(spells);
    const bool bought = sequence.killed == Pays::APurchase || std::ranges::any_of(sequence.between, [](Launch launch) {
                          return launch.pays == Pays::APurchase;
                        });
    const std::vector<int> steps = StepsThatLeaveTheRecord(sequence.killed);
    ASSERT_FALSE(steps.empty());
    for (int step : steps) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      const std::string copy = Copy(), trace = folder_.work() + "/trace.txt";
      std::vector<std::string> environment = TracingWrites(copy, trace);
      environment.push_back("KOLVANE_KILL_AT=" + std::to_string(step));
      ASSERT_TRUE(RunPlaytest(copy, StepsFor(sequence.killed) + "kill\n", {}, environment).killed);
      GiveToPlayer(copy);
      for (const Launch& launch : sequence.between) {
        const PlaytestRun run = Play(copy, launch);
        EXPECT_EQ(run.exitCode, 0) << run.output;
      }
      for (int again = 0; again < 2; ++again) EXPECT_EQ(Play(copy, {Reads::Both, Pays::Nothing}).exitCode, 0);
      const Shared<EncryptedData> profile = ProfileIn(copy);
      EXPECT_EQ(profile->prestige, prestige);
      EXPECT_EQ(profile->goldChips, gold);
      EXPECT_EQ(profile->heideniere, bought);
    }
  }
}

// A cloud copy is loaded through the cloud-save screen before a campaign's prize, or after it, once the prize is in
// encr.fry or while it waits for an encr.fry out of reach. Then the campaign's outcome is left again, as a kill before
// its award was kept leaves it: once the file is back, the prize has been paid once, or lost with the rest of the
// profile that the cloud copy replaced, and never again. A load into a profile that stands in for its file pays nothing
// into the file.
TEST_F(PaymentRecord, ACloudLoadNeitherDropsNorRepeatsAPayment) {
  Files::SetFolder(folder_.kept());
  const std::string campaign = CampaignOfSave(SAVE_FILE_NAME).value_or("");
  ASSERT_FALSE(campaign.empty());
  constexpr int kCloudPrestige = 5;
  const int prize = PrestigeOf(Pays::TheCampaign);
  const struct {
    Reads reads;
    bool loadedFirst;
    int prestige;
  } cases[] = {{Reads::Both, false, kCloudPrestige},
               {Reads::Both, true, kCloudPrestige + prize},
               {Reads::NoProfile, false, kPrestigeBefore + prize},
               {Reads::NoProfile, true, kPrestigeBefore + prize}};
  for (const auto& [reads, loadedFirst, prestige] : cases) {
    SCOPED_TRACE("reads " + EnumName(reads) + (loadedFirst ? ", loaded first" : ""));
    const std::string copy = Copy();
    auto cloud = MakeShared<EncryptedData>();
    cloud->prestige = kCloudPrestige;
    fs::create_directories(copy + "/cloud");
    Files::WritePath(copy + "/cloud/" + kCloudSaveName, Serialize(cloud));
    GiveToPlayer(copy);
    const std::string load = "tap Cloud\ntap Load from Cloud\nwait 1\n";
    const PlaytestRun loaded = loadedFirst
                                   ? Play(copy, {reads, Pays::Nothing}, load + "back\n" + StepsFor(Pays::TheCampaign))
                                   : Play(copy, {reads, Pays::TheCampaign}, load);
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
    const std::string preferences = PathIn(copy, "preferences.txt");
    Files::WritePath(preferences, Files::ReadPath(preferences) + "i\tcampaign_outcome\t1\ni\tprestige_gain\t" +
                                      std::to_string(prize) + "\ns\toutcome_campaign\t" + campaign + "\n");
    GiveToPlayer(copy);
    for (int again = 0; again < 2; ++again) EXPECT_EQ(Play(copy, {Reads::Both, Pays::Nothing}).exitCode, 0);
    EXPECT_EQ(ProfileIn(copy)->prestige, prestige);
  }
}

}  // namespace
}  // namespace Kolvane
