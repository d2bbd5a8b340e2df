/*
 * Samples the potato count, land and troop limit during a tournament run and writes them out as
 * one text. A periodic check fills three arrays of fixed size, and the record is put together from
 * them on request. In other game modes no check is started.
 */
#include "online/tournament/user_record.h"

#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/mode_information.h"
#include "map/api/map_list.h"
#include "military/api/training.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"

namespace Kolvane {
namespace {

// Twelve samples a day cover the 25 days of a run.
constexpr int kSampleCount = 300;
constexpr int kSecondsBetweenSamples = 5;

class RecordUserCheck final : public SecondCheck {
 public:
  // Sized in advance with zeros, so a record taken early has the full length and ends in zeros.
  RecordUserCheck(int size, int interval) : potatoes(size), land(size), troopLimit(size), interval_(interval) {}

  void DoCheck() override {
    // Day 2 with 35 seconds left gives 155, which is a multiple of 5, so a sample is taken; 34
    // gives 154 and is passed over. Once the arrays are full, further samples are dropped.
    if ((DataReference::Day() * 60 + DataReference::Sec()) % interval_ != 0 || nextLocation_ >= Count(potatoes)) return;
    potatoes[nextLocation_] = DataReference::PlayerPotatoCount();
    land[nextLocation_] = Count(LandOf(Factions::Russet));
    troopLimit[nextLocation_] = GetSystem<IManageTraining>().ForceLimit();
    // One index serves the three arrays, so equal positions belong to the same moment.
    ++nextLocation_;
  }

  std::vector<int> potatoes, land, troopLimit;

 private:
  int interval_;
  int nextLocation_ = 0;
};

// Samples 12 and 14 under "P" become "P,12,14".
std::string Series(std::string letter, const std::vector<int>& samples) {
  for (int sample : samples) letter += "," + ToText(sample);
  return letter;
}

class UserRecordManager final
    : public IUserRecord,
      public DependsOn<IGameSaver, IDayPassSystem, IManageGameModeSetUp, IMapList, IManageTraining> {
 public:
  void InitializeService() override {
    if (CampaignMode() != GameModes::Tournament) return;
    recordCheck_ = StartCheck<RecordUserCheck>(kSampleCount, kSecondsBetweenSamples);
  }

  // Relies on the check that InitializeService starts in tournament mode. The series follow one
  // another without a separator; the next letter marks where one begins.
  std::string GetTotalRecord() const override {
    return Series("P", recordCheck_->potatoes) + Series("L", recordCheck_->land) +
           Series("T", recordCheck_->troopLimit);
  }

 private:
  Shared<RecordUserCheck> recordCheck_;
};

}  // namespace

Shared<IUserRecord> UserRecordSystemContainer::CreateNewSystem() { return MakeShared<UserRecordManager>(); }

}  // namespace Kolvane
