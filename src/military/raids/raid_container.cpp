/*
 * Runs one raid on a province of the player, from its marker's first display to its end. The
 * countdown either runs out, and the raiders take the province, or the player confronts the raid,
 * and it turns into a battle. Both ways go through End, which lowers the province's attacked flag,
 * takes the raid off the handler's list and destroys the marker.
 */
#include "capital/api/victory.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/raids.h"
#include "notifications/api/notify.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "special_events/api/special_event.h"
#include "theme/potato_rig_controller.h"

namespace Kolvane {

void RaidContainer::Initialize() {
  // The record must have been set before this call, since both the province and the time come from
  // it.
  raidTarget = ProvinceAt(*TimeLeft()->Location);
  ShowTimeLeft(raidTarget->capital() || raidTarget->city());
  // A raid without a battle record keeps the body its marker came with.
  if (BattleInfo())
    object().Child(2).GetComponentInChildren<Potato_Rig_Controller>()->SwitchBody(
        BattleInfo()->attackerTroops->Faction);
  raidTarget->SetBeingAttacked(true);
}

void RaidContainer::ShowTimeLeft(bool asSiege) {
  RaidText->SetText((asSiege ? "SIEGE! " : "RAID! ") + TimeLeft()->TimeText());
}

void RaidContainer::TickDownTime() {
  TimeLeft()->DecrementTime();
  ShowTimeLeft(raidTarget->capital());
  // Two rebellions can march on the capital at once. The end of one clears the flag by which a tap finds the other.
  raidTarget->SetBeingAttacked(true);
}

void RaidContainer::FinishTimer() {
  const ArmyClass& raiders = *BattleInfo()->attackerTroops;
  // Read before the province changes hands, so that the choice below rests on what was attacked.
  const bool wasCapital = raidTarget->capital();
  raidTarget->FactionChange(raiders.Faction);
  if (wasCapital) {
    GetSystem<IManageVictoryOptions>().PlayerLose(DefeatTypes::CapitalTaken);
  } else {
    raidTarget->setMilitaryGen(raiders.Gen);
    AwardMagnaPoints(raiders.Faction, Factions::Russet);
  }
  End();
}

void RaidContainer::ConfrontRaid() {
  // Without a record or a battle there is nothing to fight, so the raid is only cleared away and
  // the province keeps its owner.
  if (!TimeLeft() || !BattleInfo()) {
    Log::Warning(
        TimeLeft()
            ? "There is no corresponding battle class at this location. Destroying the raid object and returning here."
            : "The raid cannot be ended because it has no record. Destroying the raid object.");
    return Abort();
  }
  const ArmyClass& garrison = *CapitalProvince().army();
  // Only the capital needs a garrison to be confronted. The raid goes on after the notice, so the
  // player can still raise troops before time runs out.
  if (raidTarget->capital() && garrison.TotalTroopCount() == 0) {
    return Notify("We shouldn't defend our capital with no troops!", "Wait!", NotificationImages::Welp);
  }
  // This shared handle keeps the battle alive after End has destroyed the raid.
  const Shared<Battle_Class> battle = BattleInfo();
  // The defenders are a new army with the garrison's counts and generation, so the battle does not
  // hold the garrison object itself.
  battle->defenderTroops = MakeShared<ArmyClass>(Factions::Russet, garrison.Counts(), garrison.Gen);
  GetSystem<IBattleSetup>().CalculateAndSetTroopValues(*raidTarget, battle);
  End();
  GetSystem<IHandleBattles>().AttemptToStartBattle(battle);
}

void RaidContainer::Abort() { End(); }

void RaidContainer::End() {
  // The target is empty if the raid ends before Initialize has found it.
  if (raidTarget) raidTarget->SetBeingAttacked(false);
  GetSystem<IRaidHandler>().RemoveTimer(this);
  object().Destroy();
}

std::string RaidContainer::ClassLogableInfo() const {
  return TimeLeft() ? TimeLeft()->ClassLogableInfo() : "Raid Class Error Log: \n RAIDCLASS IS NULL";
}

}  // namespace Kolvane
