/*
 * Turns the purchase of an intatergence node into lasting changes of the campaign's records.
 * ApplyEffect picks the change by node id: most nodes set a flag or shift a number that other
 * systems read, while a few act at once through a system or start an event by name.
 */
#include "ai/api/espionage.h"
#include "ai/api/intatergence_data.h"
#include "capital/api/assassination.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/world_data.h"
#include "map/api/map_list.h"
#include "map/api/scene_components.h"
#include "notifications/api/notify.h"
#include "research/api/research_data.h"
#include "research/research_trees.h"
#include "research/skill_graph.h"

namespace Kolvane {
namespace {

// Adds to the health the leader has now, so lives lost earlier are not given back.
void AddLives(int lives) {
  auto& leader = GetSystem<IManageAssassinationAttempt>();
  leader.SetPlayerHealth(leader.playerHealth() + lives);
}

void RevealTheSea() {
  for (const Ref<GameObject>& fog : GetSystem<IMapList>().FogSea()) {
    // Fog that is no longer active is passed over, as are entries that have become empty.
    if (fog && fog->activeSelf()) fog->GetComponent<FogFade_Component>()->FadeFog(/*CheckForUnFog=*/true);
  }
}

}  // namespace

// Many cases add to a value, so running one twice for a single purchase would count it double.
// Nodes that share a case each add their own share: 2 and 11 together give 20.
void Intatergence_Tree::ApplyEffect(int id) {
  auto& spies = GetData<IntatergenceData>();
  // clang-format off
  switch (id) {
    case 1: GetData<WorldData>().assassinationProbModifier -= 0.1f; break;
    case 2: case 11: spies.assassinationChance += 10; break;
    // The minimum keeps node 14's gain: when accuracy is already 0, this node leaves it at 0 and
    // does not raise it to 5.
    case 3: spies.accuracy = std::min(spies.accuracy, 5.0f); break;
    case 4: GetData<BuildingData>().ciaAllowed = true; break;
    case 5: spies.Landmarks = true; break;
    case 6: case 7: AddLives(1); break;
    case 8: spies.RelicHunter = true; break;
    // Room and spy come together: 2 spies of at most 3 become 3 of at most 4.
    case 9: case 24: ++spies.spyTatoMax; spies.SetSpyTatoCount(spies.SpyTatoCount() + 1); break;
    case 10: spies.EconomicEspionage = true; break;
    case 12: spies.Sampling = true; break;
    case 13: spies.assassinationDevastation += 10; break;
    case 14: spies.accuracy = 0; break;
    case 15: spies.AssassinationLeague = true; StartTree("Mash Al Ghul"); break;
    case 16: spies.KnowYourEnemy = true; StartTree("Spy in Love Event"); break;
    case 17: case 22: spies.researchSpyReturn += 1; break;
    case 18: spies.assassinationFailRevenge -= 20; break;
    case 19: RevealTheSea(); break;
    case 20: spies.GloriousPropaganda = true; break;
    case 21: spies.Diplomacy = true; break;
    case 23: spies.CorporateSabotage = true; break;
    case 25: AddLives(2); break;
    case 26: spies.RivalGeneration = true; break;
    case 27: spies.Sonar = true; break;
    case 28: spies.AlignmentGeneration = true; break;
    // The flag is set first, so the effect already finds it when it runs.
    case 29: spies.GPS = true; GetSystem<IIntatergenceSystem>().GPSEffect(); break;
    case 30: spies.BigSpuder = true; GetData<ResearchData>().iResearchFinished = true; break;
    case 31: case 32: spies.diplomacyChanceIncrease += 1; break;
    case kRepeatableNodeId: GetData<WorldData>().playerHealth += 1; break;
  }
  // clang-format on
}

}  // namespace Kolvane
