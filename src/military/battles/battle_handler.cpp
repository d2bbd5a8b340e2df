/*
 * Starts battles, keeps track of those still running and hands their records to the save. A new
 * battle is first checked, then set up on its province by StartBattle, and only then do its
 * effects on troops and relations apply. A battle resumed from a save goes through StartBattle
 * alone, since its effects were applied when it first began. Finished battles vanish from the
 * scene by themselves, and the list drops them the next time it is read.
 */
#include "military/battles/battle_handler.h"
#include "core/api/all_save_classes.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/happiness.h"
#include "factions/api/relations.h"
#include "map/api/dingler.h"
#include "map/api/hex_info.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/battles/figures.h"
#include "platform/base/log.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

// Empty when nothing stands in the way.
std::string WhyNoAttack(const Shared<Battle_Class>& battle, const Ref<Hex_Info>& province) {
  // The null tests come first because the later ones, and the text of their reasons, read the
  // province and the battle.
  if (!province) return "No attack can take place because the Hex_Info was found to be null.";
  if (!battle) return "No attack can take place because the BattleInstructions were found to be null.";
  if (!battle->attackerTroops)
    return "No attack can take place because BattleInstruction's attackerTroops was found to be null.";
  if (!battle->defenderTroops)
    return "No attack can take place because BattleInstruction's defenderTroops was found to be null.";
  const auto busy = [&](const char* reason) { return reason + province->ClassLogableInfo(); };
  if (province->beingAttacked())
    return busy("No attack can take place because the location already has a battle taking place: \n");
  if (province->construction())
    return busy("No attack can take place because the location already has construction taking place: \n");
  if (province->beingSpied()) return busy("No attack can take place because the location is being spied: \n");
  return "";
}

// The king is recognised by his animation helper, and the first one whose object also has a
// brawler is taken. An empty result makes SpawnBrawlers create an ordinary defender instead.
Ref<Battle_Potato_Script> KingOf(const Siege_Script& siege) {
  for (const auto& king : siege.object().GetComponentsInChildren<Blighted_King_Animation_Helper>()) {
    if (const auto brawler = king->object().GetComponent<Battle_Potato_Script>()) return brawler;
  }
  return {};
}

// Reads attackTarget and BattleInfo from the script, so both must be set before the call. A siege
// lends its own figures, and only the places still empty get a new brawler.
void SpawnBrawlers(Battle_Script& script, const Ref<Siege_Script>& siege) {
  Hex_Info& province = *script.attackTarget;
  if (siege) {
    script.potatoBrawlera = siege->RussetGeneral;
    script.potatoBrawlerd = KingOf(*siege);
  }
  if (!script.potatoBrawlerd) {
    // With no occupier to represent, an unclaimed province is defended by a potato of the faction
    // it is loyal to.
    const Factions people = province.IsUnclaimed() ? province.loyalty() : province.occupation();
    script.potatoBrawlerd = SpawnBrawler(province, BattleSide::Defender, people);
  }
  if (!script.potatoBrawlera) {
    script.potatoBrawlera = SpawnBrawler(province, BattleSide::Attacker, script.BattleInfo->attackerTroops->Faction);
  }
  script.defenderHealthBar = AddHealthBar(*script.potatoBrawlerd, script, BattleSide::Defender);
  script.attackerHealthBar = AddHealthBar(*script.potatoBrawlera, script, BattleSide::Attacker);
  // The flag is set on both sides because a figure lent by a siege does not come from the template
  // that is already fighting.
  script.potatoBrawlerd->animator->SetBool("Fighting", true);
  script.potatoBrawlera->animator->SetBool("Fighting", true);
}

// The victim's friends resent the attack, and its rivals rather enjoy it.
void SpreadSaltiness(Factions victim) {
  FactionOf(victim).AddSaltiness(Extension_Methods::SaltinessGainFromRussetAggression());
  // The second argument chooses the relation: false yields the victim's allies, who gain 2, and
  // true its rivals, who lose 4.
  for (Factions ally : FactionTable().SiftForRelation(victim, false)) FactionOf(ally).AddSaltiness(2);
  for (Factions rival : FactionTable().SiftForRelation(victim, true)) FactionOf(rival).AddSaltiness(-4);
}

// First weighs the victim's own standing with the player, then how the player's ally feels about
// the victim. Attacking the ally itself costs 15 alignment, attacking the ally's ally costs 3, and
// attacking the ally's rival earns 8. The NoFaction tests keep a missing rival or ally from
// matching a victim that is NoFaction too.
void ShiftRelations(Factions victim) {
  const Factions rival = DataReference::PlayerRival();
  const Factions ally = DataReference::PlayerAlignment();
  if (rival != Factions::NoFaction && rival == victim) GetSystem<IManagePlayerRivalry>().AddRivalry(8);
  if (ally != Factions::NoFaction && ally == victim) GetSystem<IManagePlayerAlignment>().AddAlignment(-15);
  // Leaves before the ally's record is read when the player has no ally among the original
  // factions.
  if (!Extension_Methods::OriginalNonPlayerFactions(ally)) return;
  if (FactionOf(ally).Alignment == victim) GetSystem<IManagePlayerAlignment>().AddAlignment(-3);
  if (FactionOf(ally).Rival == victim) GetSystem<IManagePlayerAlignment>().AddAlignment(8);
}

void ApplyPlayerAttackEffects(const Battle_Class& battle, Hex_Info& province) {
  Log::Info("Applying battle start effects of an aggressive player.");
  const Factions victim = province.occupation();
  SpreadSaltiness(victim);
  ShiftRelations(victim);
  province.DiscoverMapRadius();
  // A siege's army left the capital when the siege began.
  if (!battle.isPartOfSiege) CapitalProvince().army()->Remove(battle.attackerTroops->Counts());
  // The battle record holds its own copy of the garrison. Left in the province as well, the same
  // troops would exist twice.
  province.army()->SetCounts({});
  GetSystem<IHappinessEffects>().ApplyAggressiveExpansion(victim);
  FactionOf(victim).SetAttackedByPlayer(true);
}

// Moves the troops out of their provinces once the record stands for them. An aggressor that sends
// 20 of its 50 infantry against the player keeps 30, while the capital's army drops to zero
// because all of it defends. In a battle between computer factions no troops are taken here.
void ApplyStartEffects(const Battle_Class& battle, Hex_Info& province) {
  if (battle.PlayerIsBeingAttacked()) {
    Log::Info("Applying battle start effects of a defending player.");
    ProvinceAt(*battle.aggressorLocation).army()->Remove(battle.attackerTroops->Counts());
    CapitalProvince().army()->SetCounts({});
  } else if (battle.PlayerIsAttacking()) {
    ApplyPlayerAttackEffects(battle, province);
  } else {
    Log::Info("Applying battle start effects of an AI versus AI battle.");
  }
  if (!province.IsUnclaimed()) AwardCrusadePointsForAttack(Factions::Russet);
}

void BattleTemplate(GameObject& object) {
  object.SetName("Battle");
  object.AddChild("Text Mover");
  object.AddComponent<Battle_Script>();
}

}  // namespace

// Does not use AttemptToStartBattle, which would take the troops and shift relations a second
// time. Sieges must already be restored, or GetActiveSiege comes back empty and the wave is fought
// by newly spawned brawlers.
void BattleHandler::InitializeService() {
  if (!IsContinuedCampaign()) return;
  for (const Shared<Battle_Class>& battle : GetData<MilitaryData>().BattleStorage) {
    const Ref<Siege_Script> siege =
        battle->isPartOfSiege ? GetSystem<ISiegeHandler>().GetActiveSiege(*battle) : nullptr;
    StartBattle(battle, ProvinceAt(*battle), siege);
  }
}

// BattleInfo must not be null here, as it is read before the check in the other overload. An
// unknown location may be passed on, since that check refuses it with a warning.
bool BattleHandler::AttemptToStartBattle(Shared<Battle_Class> BattleInfo) {
  if (BattleInfo->attackerTroops && BattleInfo->PlayerIsAttacking()) GetData<WorldData>().daysSinceRussetAttacked = 0;
  return AttemptToStartBattle(BattleInfo, GetSystem<IMapList>().ReturnCoordObject(*BattleInfo), nullptr);
}

bool BattleHandler::AttemptToStartBattle(Shared<Battle_Class> BattleInfo, Ref<Hex_Info> Location,
                                         Ref<Siege_Script> SiegeContainer) {
  // Nothing on the province or in the armies has changed yet, so a refused battle leaves no traces
  // to undo.
  if (const std::string reason = WhyNoAttack(BattleInfo, Location); !reason.empty()) {
    Log::Warning("{0}", reason);
    return false;
  }
  StartBattle(BattleInfo, *Location, SiegeContainer);
  ApplyStartEffects(*BattleInfo, *Location);
  Sounds().PlayWorldSound("battle");
  return true;
}

// Expects a checked battle with an aggressor location. The script gets its province and record
// before SpawnBrawlers reads them, and has its brawlers and health bars before the fight begins.
void BattleHandler::StartBattle(Shared<Battle_Class> battle, Hex_Info& province, Ref<Siege_Script> siege) {
  SetActive(province.object().FindChildWithTag(kDinglerTag), false);
  // From here on WhyNoAttack turns down a second battle on this province.
  province.SetBeingAttacked(true);
  Battle_Script& script = *Instantiate(BattleTemplate, province.object()).GetComponent<Battle_Script>();
  script.attackTarget = province;
  script.BattleInfo = battle;
  script.attackAggressor = ProvinceAt(*battle->aggressorLocation);
  SpawnBrawlers(script, siege);
  activeBattles_.push_back(script);
  script.StartBattleWithInternalBattleInfo();
}

// A reference turns empty once its battle has removed itself, and such entries are erased on each
// call. The result is the live list, so don't start a battle or call this again while walking it.
const std::vector<Ref<Battle_Script>>& BattleHandler::ActiveBattles() {
  std::erase_if(activeBattles_, [](const Ref<Battle_Script>& battle) { return !battle; });
  return activeBattles_;
}

// Compares coordinates, and the first match is enough because a province under attack refuses
// further battles.
Ref<Battle_Script> BattleHandler::ReturnBattle(const ICoordinate& Location) {
  for (const Ref<Battle_Script>& battle : ActiveBattles()) {
    if (Extension_Methods::SimilarTo(*battle->BattleInfo, Location)) return battle;
  }
  return {};
}

// Counts from the records, as the troops have left their provinces: 30 defending in one battle and
// 20 attacking in another give 50. Defenders count only while the target is still the player's.
int BattleHandler::RussetTroopsInBattles() {
  int troops = 0;
  for (const Ref<Battle_Script>& script : ActiveBattles()) {
    const Battle_Class& battle = *script->BattleInfo;
    if (script->attackTarget->IsPlayers() && battle.PlayerIsBeingAttacked())
      troops += battle.defenderTroops->TotalTroopCount();
    if (battle.PlayerIsAttacking()) troops += battle.attackerTroops->TotalTroopCount();
  }
  return troops;
}

// A battle that is decided but not yet settled is saved too: its armies exist nowhere else.
void BattleHandler::Save(AllSaveClasses& SaveData) {
  std::vector<Shared<Battle_Class>>& storage = SaveData.Military_Data->BattleStorage;
  // Without this, battles settled since an earlier save would stay in the storage and be fought
  // again after loading.
  storage.clear();
  for (const Ref<Battle_Script>& battle : ActiveBattles()) storage.push_back(battle->BattleInfo);
}

}  // namespace Kolvane
