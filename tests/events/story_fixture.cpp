/*
 * Sets the stage for tests of the game's stories and measures what a story does to the campaign.
 * The measuring rests on one flat table of named numbers, read before and after an action and
 * subtracted, so a test can state a story's full effect as a short map. Outcome clears the screen,
 * then plays one option through that comparison. The other helpers write straight into the live
 * campaign data, so SetUp must have started a campaign before they are called.
 */
#include "events/story_test.h"

#include <cmath>

#include "ai/api/intatergence_data.h"
#include "core/api/extension_methods.h"
#include "core/api/sacrifice_data.h"
#include "military/api/military_data.h"
#include "platform/base/format.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

// Returns a copy of the numbers, not a view of them, and fills in the same names on each call.
// Changes depends on both: its first reading must stay as it was while the action runs, and each
// later name must be found in it.
Figures ReadFigures() {
  const WorldData& world = GetData<WorldData>();
  const IResearchMaster& research = GetSystem<IResearchMaster>();
  const FactionData& player = FactionOf(Factions::Russet);
  // A rivalValue of 5 takes 0.05 off the three Russet figures that use this, so a story that adds
  // 5 rivalry and with it 0.05 infantry attack shows up as rivalry alone.
  const double rivalryBonus = world.rivalValue / 100.0;  // counted as rivalry, and not again as attack and health
  Figures figures = {{"potatoes", PlayerPotatoCount()},
                     {"happiness", DataReference::Happiness()},
                     {"happiness limit", GetData<HappinessData>().happinessRegenLimit},
                     {"alignment", world.alignmentValue},
                     {"rivalry", world.rivalValue},
                     {"harvest", world.tapReward},
                     {"development cap", GetData<BuildingData>().devCap},
                     {"builders", GetData<BuildingData>().buildersTotal},
                     {"sacrifice", GetData<SacrificeData>().sacrificePercentageIncrease},
                     {"extra sacrifice", GetData<SacrificeData>().extraSacrifice},
                     {"happiness a day", GetData<HappinessData>().happinessRegenValue},
                     {"efficiency", GetData<BuildingData>().devReduction},
                     {"exploit rate", GetData<BuildingData>().exploitDevelopmentRate},
                     {"spies", GetData<IntatergenceData>().spyTatoMax},
                     {"lives", world.playerHealth},
                     {"looting", GetData<MilitaryData>().looting},
                     {"force limit", GetData<MilitaryData>().forceLimitAddBonus},
                     {"capital ranged", CapitalProvince().army()->Ranged()},
                     {"infantry attack", player.infAP - rivalryBonus},
                     {"artillery attack", player.artAP - rivalryBonus},
                     {"infantry health", player.infHP - rivalryBonus},
                     {"military points", research.mPoints()},
                     {"stability points", research.sPoints()},
                     {"intatergence points", research.iPoints()},
                     {"infantry price", GetData<MilitaryData>().InfTrainCost},
                     {"artillery price", GetData<MilitaryData>().ArtTrainCost},
                     {"capital infantry", CapitalProvince().army()->Infantry()},
                     {"capital artillery", CapitalProvince().army()->Artillery()},
                     {"blight gain", player.blightGainModifier}};
  // The faction's name becomes part of the key, as in "Yellow salt". These values go in raw, with
  // no rivalry taken out.
  for (Factions faction : kOriginalComputerFactions) {
    const FactionData& data = FactionOf(faction);
    figures[Format("{0} salt", faction)] = data.Saltiness();
    figures[Format("{0} potatoes", faction)] = data.Potatoes;
    figures[Format("{0} attack", faction)] = data.infAP;
    figures[Format("{0} dice", faction)] = data.dieBonus;
    figures[Format("{0} rebellion", faction)] = data.extraRebellionModifier;
  }
  return figures;
}

}  // namespace

// The campaign comes first, because the lines after it adjust that campaign's data. A test may
// call this again to start over, and must then repeat its own settings.
void StoryTest::SetUp() {
  NewCampaign();
  GetData<WorldData>().assassinationProbModifier = 0;
  DataReference::SetPlayerPotatoCount(20000);
  for (Factions faction : kOriginalComputerFactions) {
    // A known starting point for stories that move saltiness: one that takes off 60 brings it to
    // 0.
    FactionOf(faction).SetSaltiness(60);
    FactionOf(faction).attackRussetBonusProbability = -10000;
  }
}

Figures StoryTest::Changes(const std::function<void()>& action) {
  const Figures before = ReadFigures();
  action();
  Figures changes;
  for (const auto& [name, after] : ReadFigures()) {
    // Rounding to thousandths removes the noise of subtracting doubles: 0.35 - 0.3 gives
    // 0.04999999999999999, which becomes 0.05 and equals the literal in a test. A move smaller
    // than 0.0005 rounds to zero and is dropped.
    const double change = std::round((after - before.at(name)) * 1000) / 1000;
    if (change != 0) changes[name] = change;
  }
  return changes;
}

Figures StoryTest::Outcome(const std::string& title, int option, int reply) {
  // Leftover popups are answered before the first reading, so that their effects are not charged
  // to this story.
  AnswerPopups(game);
  return Changes([&] {
    Choose(title, option);
    // Replies count from 0 here and from 1 on the buttons, so reply 0 taps "Reply 1". The default
    // of -1 taps none.
    if (reply >= 0) game.Tap(Format("Reply {0}", reply + 1));
  });
}

void StoryTest::SetRelations(Factions rival, Factions ally) {
  // Only Russet's side of the relation is written; the other faction's own Rival and Alignment
  // stay as they were.
  FactionOf(Factions::Russet).Rival = rival;
  FactionOf(Factions::Russet).Alignment = ally;
}

// Grows first and shrinks second, and only one of the two has work to do in a call. The people
// apply just to newly claimed land. If the unclaimed land without monuments runs out, the realm
// ends up smaller than asked.
ProvinceList StoryTest::ResizeRealm(Factions faction, int provinces, Factions people) {
  for (const Ref<Hex_Info>& land : LandOf(Factions::NoFaction)) {
    // The realm is counted anew for each candidate, so once it is full the remaining candidates
    // are passed over.
    if (Count(LandOf(faction)) >= provinces || land->monument()) continue;
    land->FactionChange(faction);
    land->SetLoyalty(people == Factions::NoFaction ? faction : people);
  }
  while (Count(LandOf(faction)) > provinces) LandOf(faction).back()->FactionChange(Factions::NoFaction);
  return LandOf(faction);
}

int StoryTest::CountWith(std::string_view modifier) {
  // Looks at the whole map, whoever owns the land, so tests with modifiers already present should
  // compare two counts.
  return Count(ProvincesWhere(AllLand(), [modifier](const Hex_Info& land) { return land.HasModifier(modifier); }));
}

int StoryTest::Desire(Factions attacker, Factions target) {
  // The table belongs to the attacker, so swapping the arguments asks a different question.
  return Extension_Methods::GetValue(FactionOf(attacker).AttackFactionsBonusProbability(), target)->value;
}

}  // namespace Kolvane
