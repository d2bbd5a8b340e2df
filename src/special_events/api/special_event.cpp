/*
 * Starts, ends and looks up special events and awards points for them. A `SpecialEvent` keeps its
 * button's visibility in line with the flags of its record, while the free functions find an event
 * by type and hand it to `IManageSpecialEvents`. Points are awarded only while the event in
 * question runs.
 */
#include "special_events/api/special_event.h"
#include "core/api/data_handler.h"
#include "notifications/api/notification_save_data.h"
#include "notifications/api/notification_system.h"
#include "platform/base/containers.h"
#include "platform/ui/button.h"

namespace Kolvane {
namespace {

bool IsInCamp(const MagnaEventData& vote, Factions faction, bool pro) {
  // For Russet the lists are not consulted: with `choseYes` true it is in the pro camp and not in
  // the other.
  if (faction == Factions::Russet) return vote.choseYes == pro;
  return Contains(pro ? vote.PROFactions : vote.CONFactions, faction);
}

Shared<SpecialEvent> EventOf(SpecialEventTypes type) {
  return GetSystem<INotificationSystem>().SpecialEvents().at(type);
}

}  // namespace

SpecialEvent::SpecialEvent(Ref<Button> button) : SpecialEventButton(button) {
  button->onClick.Connect(*this, [this] { ButtonAction(); });
}

void SpecialEvent::SpecialEventStart() {
  Record().EventStarted = true;
  SpecialEventButton->SetVisible(true);
}

void SpecialEvent::SpecialEventEndEffects() {
  Record().EventEnded = true;
  SpecialEventButton->SetVisible(false);
}

// Unlike `SpecialEventStart`, this leaves the record's flags as they are.
void SpecialEvent::SpecialEventLoad() { SpecialEventButton->SetVisible(true); }

void StartSpecialEvent(SpecialEventTypes type) { GetSystem<IManageSpecialEvents>().DisplaySpecialEvent(EventOf(type)); }

void EndSpecialEvent(SpecialEventTypes type) { GetSystem<IManageSpecialEvents>().RemoveSpecialEvent(EventOf(type)); }

void StartVolcanicCrusade(int decisionForWar) {
  // Stored before the start, so that the event can already read it then.
  GetData<NotificationSaveData>().VolcanoData->DecisionForWar = decisionForWar;
  StartSpecialEvent(SpecialEventTypes::VolcanicCrusade);
}

void StartMagnaKartoffelVote(bool choseYes) {
  GetData<NotificationSaveData>().MagnaData->choseYes = choseYes;
  StartSpecialEvent(SpecialEventTypes::MagnaKartoffel);
}

bool SpecialEventRuns(SpecialEventTypes type) {
  for (const Shared<SpecialEventData>& record : GetData<NotificationSaveData>().SEventData()) {
    // Empty entries are skipped and the first record of the type decides. Without one, the event
    // counts as not running.
    if (record && record->SEventType == type) return record->EventStarted && !record->EventEnded;
  }
  return false;
}

void AwardCrusadePointsForAttack(Factions attacker) {
  if (SpecialEventRuns(SpecialEventTypes::VolcanicCrusade))
    FactionOf(attacker).VolcanoEventPoints += kCrusadePointsPerAttack;
}

void AwardMagnaPoints(Factions winner, Factions loser, int points) {
  if (!SpecialEventRuns(SpecialEventTypes::MagnaKartoffel)) return;
  MagnaEventData& vote = *GetData<NotificationSaveData>().MagnaData;
  // Points need opponents from different camps. If Russet voted yes and beats a CON faction,
  // `proPoints` grows; a fight within one camp, or with a faction in neither, adds nothing.
  if (IsInCamp(vote, winner, true) && IsInCamp(vote, loser, false)) {
    vote.proPoints += points;
  } else if (IsInCamp(vote, winner, false) && IsInCamp(vote, loser, true)) {
    vote.conPoints += points;
  }
}

}  // namespace Kolvane
