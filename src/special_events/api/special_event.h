#pragma once

#include "core/api/service.h"
#include "platform/base/shared.h"
#include "platform/scene/ref.h"
#include "special_events/api/special_event_data.h"

namespace Kolvane {

class Button;
class IManageSpecialEvents;

// Vote points for a battle or raid won against the other camp, and for a city taken from it.
inline constexpr int ATTACK_ENEMY_AND_WIN_POINTS = 15;
inline constexpr int RUSSET_WIN_ENEMY_SIEGE_POINTS = 500;
// What Yellow or Fingerling must have before the vote can be called.
inline constexpr int MAGNA_KARTOFFEL_START_POTATO_REQUIREMENT = 3500;
// Crusade points for an attack.
inline constexpr int kCrusadePointsPerAttack = 10;

// A long-running occurrence with its own rules, record, menu and button. The five of them exist for the whole scene, in
// INotificationSystem::SpecialEvents. All their state is in their records in NotificationSaveData, so there is nothing
// to copy at a save.
class SpecialEvent : public Tracked {
 public:
  bool StartInitated() const { return Record().EventStarted; }
  bool EndInitated() const { return Record().EventEnded; }

  // Only the manager calls these three. An override calls the base, which keeps the flags and the button.
  virtual void SpecialEventStart();
  virtual void SpecialEventEndEffects();
  // Takes up an event that was running when the campaign was saved.
  virtual void SpecialEventLoad();
  // Opens its menu.
  virtual void ButtonAction() = 0;

  const Ref<Button> SpecialEventButton;

 protected:
  explicit SpecialEvent(Ref<Button> button);

 private:
  virtual SpecialEventData& Record() const = 0;
};

// Starts, lists, ends and restores the special events.
class IManageSpecialEvents : public ISystemService {
 public:
  // Starts it unless it has started. Does nothing for one that is listed or has ended.
  virtual void DisplaySpecialEvent(Shared<SpecialEvent> Event) = 0;
  virtual void RemoveSpecialEvent(Shared<SpecialEvent> Event) = 0;
  virtual void Load() = 0;
};

void StartSpecialEvent(SpecialEventTypes type);
void EndSpecialEvent(SpecialEventTypes type);
// `decisionForWar` is 0 for wisdom, 1 for the holy crusade and 2 for supremacy.
void StartVolcanicCrusade(int decisionForWar);
void StartMagnaKartoffelVote(bool choseYes);

// Started, and not ended.
bool SpecialEventRuns(SpecialEventTypes type);
// These count only while their event runs; vote points only when the two stand in opposite camps.
void AwardCrusadePointsForAttack(Factions attacker);
void AwardMagnaPoints(Factions winner, Factions loser, int points = ATTACK_ENEMY_AND_WIN_POINTS);

}  // namespace Kolvane
