/*
 * Turns the purchase of a military node into lasting changes of the player's army. ApplyEffect
 * first raises the army's generation if the node stands for one, then picks the node's own effect
 * by id. Bonuses go to the player's faction, to the military record or to all its troops through
 * AllAttack and AllHealth; some nodes start an event by name.
 */
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "notifications/api/notify.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "research/research_trees.h"
#include "research/skill_graph.h"

namespace Kolvane {
namespace {

// The nodes of the army's generations, from the first on.
constexpr std::array kGenerationNodes = {1, 9, 16, 23, 31, 38, 44, 53};
constexpr int kPotatoesPerFortLevel = 500;

// The fraction may be negative: several nodes pay for health with attack, or the other way round.
void AllAttack(double fraction) { GetData<FactionOverarchingData>().addAllAttack(Factions::Russet, fraction); }
void AllHealth(double fraction) { GetData<FactionOverarchingData>().addAllHealth(Factions::Russet, fraction); }

}  // namespace

// The tree keeps no generation of its own: it is read from the army in the capital, which
// therefore has to exist.
int Military_Tree::RussetArmyGeneration() { return CapitalProvince().army()->Gen; }
// This leaves the displayed number as it was; call ShowGeneration afterwards where a tree is at
// hand.
void Military_Tree::SetRussetArmyGeneration(int value) { CapitalProvince().setMilitaryGen(value); }
void Military_Tree::ShowGeneration() const { generation->SetText(ToText(RussetArmyGeneration())); }

void Military_Tree::ApplyEffect(int id) {
  // A node's place in the list is its generation: node 16 is third, so it brings generation 3. An
  // army that is already there or beyond keeps its own, so buying nodes out of order never sets it
  // back. None of the listed nodes has a case below; this is all they do.
  if (const int reached = IndexOf(kGenerationNodes, id) + 1; reached > RussetArmyGeneration()) {
    SetRussetArmyGeneration(reached);
    ShowGeneration();
  }
  FactionData& player = FactionOf(Factions::Russet);
  auto& military = GetData<MilitaryData>();
  // clang-format off
  switch (id) {
    case 2: case 6: AllHealth(0.05); break;
    case 3: AllHealth(0.15); AllAttack(-0.1); break;
    // Looting adds up over the tree: 25 each from nodes 4 and 25, 150 from node 35 and 250 from
    // node 37 make 450 in all.
    case 4: case 25: military.looting += 25; break;
    case 5: AllHealth(-0.1); AllAttack(0.15); break;
    case 7: military.showDie = true; break;
    case 8: AllHealth(0.2); break;
    case 10: AllHealth(0.15); break;
    case 11: player.artAP += 0.15; break;
    // With the 2 from node 54, these three nodes can raise the bonus by 5.
    case 12: case 39: case 51: player.dieBonus += 1; break;
    case 13: player.infAP += 0.2; break;
    case 14: case 50: AllHealth(0.1); break;
    // A trade: cheaper training for weaker troops, as with node 41 for the infantry.
    case 15: military.RangeTrainCost -= 1; player.rangeAP -= 0.2; break;
    case 17: AllAttack(0.15); StartTree("Broken Families"); break;
    case 18: player.survivors += 0.1; break;
    case 19: military.forceLimitAddBonus += 150; break;
    case 20: military.fry = true; break;
    case 21: AllAttack(0.05); AllHealth(0.05); break;
    case 22: case 24: military.fryProbability += 10; break;
    case 26: AllAttack(0.05); StartTree("Old Gods"); break;
    case 27: military.FryFactories = true; break;
    case 28: military.nofryLossChance += 35; break;
    case 29: player.artHP += 0.15; break;
    case 30: military.lureOfTheSea = true; break;
    case 32: military.highSeas = true; break;
    case 33: military.potatoganda = true; break;
    case 34: military.baseBattleRate -= 0.75f; break;
    case 35: military.looting += 150; AllHealth(-0.1); break;
    case 36: military.ImperialismActive = true; GetData<HappinessData>().baseAttackHappyLoss -= 1; break;
    case 37: military.looting += 250; AllAttack(0.1); break;
    case 40: player.survivors += 0.15; break;
    case 41: military.InfTrainCost -= 1; player.infHP -= 0.4; break;
    case 42: military.ArtTrainCost -= 1; player.artAP += 0.15; break;
    case 43: military.enemyOfThePotatoes = true; break;
    case 45: case 48: Log::Error("Prestige not set up yet"); break;
    case 46: military.mashattenProject = true; break;
    case 47: AllAttack(0.2); AllHealth(0.1); break;
    case 49: military.advancedWeaponry = true; Log::Info("Gene Convention event chain not set up yet"); break;
    case 52: military.forceLimitAddBonus += 400; break;
    case 54: player.dieBonus += 2; break;
    case 55: military.baseBattleRate -= 0.5f; break;
    case 56: player.infAP += 0.8; break;
    case 57: Log::Error("Burning skies option not available"); break;
    // Paid once, by the count at the moment of purchase: 3 gives 1500 potatoes, and forts built
    // later add nothing.
    case 58: DataReference::AddPlayerPotatoes(kPotatoesPerFortLevel * player.BuildingCount.Forts); break;
    case 59: StartTree("Termitater Event"); player.rangeAP += 0.4; break;
    // Runs anew at each purchase, so the small gains pile up without an end.
    case kRepeatableNodeId: AllAttack(0.01); AllHealth(0.01); break;
  }
  // clang-format on
}

}  // namespace Kolvane
