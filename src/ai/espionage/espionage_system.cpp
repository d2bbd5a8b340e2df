/*
 * Runs spy missions from the moment a spy is sent until he is back. StartMission checks for a free
 * spy and a suitable province, hangs a timer over the province, takes one spy from the count and
 * marks the province as spied. The timer counts down and, at its end, hands its mission type and
 * province to ResolveMission, which applies the result and then returns the spy. An aborted timer
 * returns the spy with no result. The spy count and the bonuses live in the shared
 * IntatergenceData record, so every step reads their current values.
 */
#include "ai/espionage/espionage_system.h"

#include <algorithm>

#include "ai/espionage/mission_results.h"
#include "core/api/all_save_classes.h"
#include "core/api/extension_methods.h"
#include "core/api/modifier_descriptions.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_coordinate.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace Kolvane {
namespace {

// Indexed by mission type, so the order must match the numbers in SpyMission.
constexpr std::array<const char*, SpyMission::kCount> kMissionNames = {
    "Research Espionage", "Scouting",       "Assassination",     "Exploration",
    "Diplomacy",          "Fear Mongering", "Cultural Exchange", "Blight Infection"};
constexpr int kThievesForAchievement = 8;

IntatergenceData& Record() { return GetData<IntatergenceData>(); }

// The target may be null: the spy still comes home, and only the mark on the province is skipped.
// SetSpyTatoCount keeps the count from passing the maximum.
void ReturnSpy(const Ref<Hex_Info>& target) {
  if (target) target->SetBeingSpied(false);
  Record().SetSpyTatoCount(Record().spyTatoCount + 1);
}

// Null when a spy can go there.
const char* WhyNotSpyOn(const Hex_Info& target) {
  // Each reason starts with a space because StartMission puts it straight after the province's
  // name.
  if (target.beingAttacked()) return " is being attacked! We can't send a spytato now!";
  if (target.beingSpied()) return " is already being spied, we can't send another spytato!";
  if (target.construction())
    return " has a construction project. We can't send a spytato, there would be too much of a risk!";
  return nullptr;
}

Shared<IntatergenceMissionClass> ConstructMissionData(int type, const Hex_Info& target) {
  return MakeShared<IntatergenceMissionClass>(MissionSeconds(type, target),
                                              Extension_Methods::ReturnHexCoordinateForm(target), type);
}

}  // namespace

// Never negative: such a countdown would not end, and the spy would never come back.
int MissionSeconds(int type, const Hex_Info& target) {
  using Spies = IntatergenceFunctionality;
  // The province's defense adds to the base time, while the faction's defense and the mission's
  // modifier scale it. For example, a defense of 20 and a static time of 80 give 100; modifiers of
  // 0.5 and -0.25 give a factor of 1.25, so the mission takes 125 seconds. Modifiers that sum to
  // -1.2 would give -20, which is raised to 0.
  const double base = target.SumOfEffect(HexModifierEffects::SpyDefense) + Spies::StaticTime(type);
  const double factor = FactionOf(target.occupation()).EspionageDefense + Spies::TimeModifier(type) + 1;
  return std::max(ToInt(base * factor), 0);
}

// Reads the mission from TimeLeft(), so SetTimeLeft has to come first.
void Spy_Mission_Script::setUpVisuals() {
  const int type = TimeLeft()->MissionType;
  const ModifierImages image = type == SpyMission::kAssassination ? ModifierImages::SpyGun : ModifierImages::Spy;
  DinglerInitialize({TimeLeft()->TotalSeconds(), kMissionNames.at(type), ModifierIcon(image)});
}

void Spy_Mission_Script::continueMission(Shared<IntatergenceMissionClass> mission) {
  SetTimeLeft(std::move(mission));
  DinglerInitialize({TimeLeft()->TotalSeconds(), "", ModifierIcon(ModifierImages::Spy)});
}

// The base class counts down first, so the test sees the new value of secondsLeft. The two mission
// types that pay here get their point on a tick that leaves it at 0, and have no result of their
// own at the end.
void Spy_Mission_Script::TickDownTime() {
  LargeDinglerTimerContainer::TickDownTime();
  if (TimeLeft()->secondsLeft != 0) return;
  if (TimeLeft()->MissionType == SpyMission::kRivalGeneration) AddRivalry(1);
  if (TimeLeft()->MissionType == SpyMission::kAlignmentGeneration) AddAlignment(1);
}

// Destroys the timer's object last, because the mission type and the target are read from it.
void Spy_Mission_Script::FinishTimer() {
  GetSystem<IIntatergenceSystem>().ResolveMission(TimeLeft()->MissionType, *aT);
  object().Destroy();
}

void Spy_Mission_Script::Abort() {
  ReturnSpy(aT);
  object().Destroy();
}

int IntatergenceFunctionality::SpyTatoCount() { return Record().spyTatoCount; }
int IntatergenceFunctionality::SpyTatoMax() { return Record().spyTatoMax; }
int IntatergenceFunctionality::StaticTime(int type) { return Record().staticTime.at(type); }
double IntatergenceFunctionality::TimeModifier(int type) { return Record().timeModifier.at(type); }

void IntatergenceFunctionality::removeDingler(GameObject& object) {
  if (const auto popUp = object.FindChildWithTag(kDinglerTag)) popUp->Destroy();
}

void IntatergenceFunctionality::InitializeService() {
  SynchonizeWithDayTimer();
  if (IsContinuedCampaign()) Load();
}

// Reveals the map again when the saved record has GPS.
void IntatergenceFunctionality::Load() {
  LoadTimers(Record().CurrentMissions);
  if (Record().GPS) GPSEffect();
}

void IntatergenceFunctionality::Save(AllSaveClasses& SaveData) {
  SaveData.Intatergence_Data->CurrentMissions = TimerRecords();
}

void IntatergenceFunctionality::StartMission(int type, Hex_Info& target) {
  if (SpyTatoCount() <= 0) {
    return Notify("All of your agents are out on missions. They can't do everything at once!", "Agents Away",
                  NotificationImages::Welp);
  }
  if (const char* reason = WhyNotSpyOn(target)) {
    return Notify("It looks like " + target.provinceName() + reason, "Wait!", NotificationImages::Welp);
  }
  // The mission's length is worked out here, once, from the defenses as they stand at the start.
  InitiateTimer(ConstructMissionData(type, target), target);
  Record().SetSpyTatoCount(SpyTatoCount() - 1);
  target.SetBeingSpied(true);
  // Comes after the timer is in the list, so that the mission just begun can count towards the
  // achievement.
  CheckForAchievement();
}

// Needs both a maximum of at least 8 spies and 8 research missions running at the same moment.
void IntatergenceFunctionality::CheckForAchievement() const {
  const auto thieves = std::ranges::count_if(
      TimerRecords(), [](const auto& mission) { return mission->MissionType == SpyMission::kResearch; });
  if (SpyTatoMax() >= kThievesForAchievement && thieves >= kThievesForAchievement) {
    UnlockAchievement("Your Knowledge is Mine!");
  }
}

// For a mission that knows only its location: the province is looked up from that.
void IntatergenceFunctionality::InitiateTimer(Shared<IntatergenceMissionClass> mission) {
  InitiateTimer(mission, ProvinceAt(*mission->Location));
}

// Only builds the timer. Taking a spy from the count and marking the province are left to
// StartMission. A mission whose location differs from the target is logged and gets no timer.
void IntatergenceFunctionality::InitiateTimer(const Shared<IntatergenceMissionClass>& mission, Hex_Info& target) {
  if (!Extension_Methods::SimilarTo(*mission->Location, target)) {
    return Log::Error("The timer data and given hex are not the same! \nTimer Data: \n{0}Target Hex Data: \n{1}",
                      mission->ClassLogableInfo(), target.ClassLogableInfo());
  }
  const auto spyDingler = LargeTimerTemplate<Spy_Mission_Script>;
  const auto timer = Instantiate(spyDingler, target.object(), {0, 0, -3}).GetComponent<Spy_Mission_Script>();
  target.AttachDingler(*timer);
  timer->SetTimeLeft(mission);
  timer->aT = target;
  timer->setUpVisuals();
  timerList.push_back(timer);
}

// The spy comes back whatever the result was, also for the mission types that do nothing at their
// end.
void IntatergenceFunctionality::ResolveMission(int type, Hex_Info& target) {
  ApplyMissionResult(type, target);
  ReturnSpy(target);
}

void IntatergenceFunctionality::GPSEffect() {
  for (const Ref<Hex_Info>& province : AllLand()) province->SetKnownOnMap(true);
}

}  // namespace Kolvane
