/*
 * Restores the volcano flag in a continued campaign, writes it back with the provinces on saving,
 * and runs the checks that are due once a second.
 */
#include "capital/legacy/world_singleton.h"

#include "core/api/map_data.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"

namespace Kolvane {

void World_Singletonzz::OnEnable() {
  // Load() reads through gSaveLoc_, so this comes first.
  gSaveLoc_ = Game_Saver::Instance;
  if (IsContinuedCampaign()) Load();
  InvokeChecks();
}

void World_Singletonzz::Load() { VolcanoFired = gSaveLoc_->SavedClasses->World_Data->VolcanoFired; }

void World_Singletonzz::Save() {
  AllSaveClasses& records = *gSaveLoc_->SavedClasses;
  records.World_Data->VolcanoFired = VolcanoFired;
  // Emptied first, or a second save would append the provinces again.
  records.Map_Data->BasicMapData.clear();
  for (const Ref<Hex_Info>& province : objectHex()) records.Map_Data->BasicMapData.push_back(province->HexProperties);
}

Routine World_Singletonzz::EachSecondEvents() {
  while (true) {
    co_await Seconds(1);
    SecondEventBeingChecked = true;
    // The size is read anew at each step, so a check that is appended during the pass still runs
    // in it.
    for (size_t i = 0; i < SecondCheckClassList.size(); ++i) SecondCheckClassList[i]->DoCheck();
    SecondEventBeingChecked = false;
    // Removals wait until the pass is over, since erasing during it would shift the indexes and
    // skip a check.
    for (const Shared<SecondCheck>& check : SecondChecksToRemove) RemoveFirst(SecondCheckClassList, check);
    SecondChecksToRemove.clear();
  }
}

}  // namespace Kolvane
