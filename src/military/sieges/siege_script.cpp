/*
 * Runs one siege from wave to wave until the city falls or the siege is aborted. Each time the
 * countdown ends, FinishTimer starts a wave or, when none is left, takes the city. While a wave is
 * being fought the record's BattleGoingOn holds the siege still, and IterateToNextPhase then
 * counts the wave and restarts the clock. The besieging army lives in the record, and must be
 * handed back to the capital before End destroys the siege.
 */
#include "ai/api/faction_ai.h"
#include "capital/api/sacrifice.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/battles.h"
#include "military/api/brawler.h"
#include "military/api/seize_supplies.h"
#include "military/api/sieges.h"
#include "military/battles/figures.h"
#include "military/sieges/siege_handler.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/notify.h"
#include "online/api/achievements.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

constexpr const char* kFlowerTree = "Blighted Flower Event";

void Annex(Hex_Info& province) {
  province.SetKnownOnMap(true);
  province.FactionChange(Factions::Russet);
  // The new province takes its generation from the capital's army, not from the one that besieged
  // it.
  province.setMilitaryGen(CapitalProvince().army()->Gen);
}

void AnnexHinterland(const Hex_Info& city) {
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(city)) {
    // Only land of the same holder falls with the city, and a province with construction on it is
    // passed over. The test needs the city's old occupation, so it must run before the city itself
    // is annexed.
    if (neighbour->occupation() != city.occupation() || neighbour->construction()) continue;
    Annex(*neighbour);
    neighbour->DiscoverMapRadius();
    // A seizure or another faction's attack there is void now. Each is called off and frees the province as it ends,
    // so that nothing of it is left to free the province later, under a raid or battle that came since.
    GetSystem<IManageFactionAttacking>().CallOffBattle(*neighbour);
    GetSystem<ISeizeSuppliesSystem>().CallOff(*neighbour);
  }
}

void RewardConquest(Factions loser, int waves) {
  if (Extension_Methods::OriginalNonPlayerFactions(loser)) {
    Speak(loser, {.message = FactionDescriptions().DefeatedDescription(loser),
                  .mood = "sad",
                  .replies = {"Who's superior now?"}});
  }
  // A siege of 5 waves adds 0.5 to the multiplier.
  GetData<WorldData>().tapMultiplier += waves * 0.1;
  GetData<BuildingData>().devCap += 10;
  FactionOf(loser).AddSaltiness(-Siege_Script::SALT_LOSS_FROM_SIEGE_WIN);
  AwardMagnaPoints(Factions::Russet, loser, RUSSET_WIN_ENEMY_SIEGE_POINTS);
}

void FindBlightedFlower() {
  if (DecisionTrees::Find(kFlowerTree)) {
    StartTree(kFlowerTree);
  } else {
    Log::Error("The blighted flower event couldn't start because it could not load the blighted flower event!");
  }
  // Granted even if the event could not be started.
  UnlockAchievement("The Blighted Keep");
}

void Sack(const Hex_Info& city) {
  DataReference::AddPlayerPotatoes(8000);
  // Comes on top of the 10 that RewardConquest has just added, so a sacked city still leaves a
  // gain of 9.
  GetData<BuildingData>().devCap -= 1;
  Notify("The siege of " + city.provinceName() +
             " has finished. The troops are unruly with the victory, and have sacked the city! <color=green>+8000 "
             "Potatoes,</color> <color=red>-1 Development Cap</color>",
         "Sack of " + city.provinceName(), NotificationImages::GreatSetback);
}

// On the bar of the waves still to fight.
void CaptionWaves(const Slider& bar, const Siege_Class& record) {
  const Ref<Text> caption = bar.object().GetComponentInChildren<Text>();
  if (!caption) return;
  // `currentLevel` counts the waves already fought. With 2 of 5 behind, the caption reads WAVE 3
  // OF 5 and the bar stands at 3.
  caption->SetText(record.SiegeIsNotFinished() ? Format("WAVE {0} OF {1}", record.currentLevel + 1, record.siegeLevels)
                                               : "THE WALLS ARE BREACHED");
}

}  // namespace

void Siege_Script::Initialize() {
  const Siege_Class& record = *TimeLeft();
  // Runs again after each wave, when the location is known already.
  if (!SiegeLocation) SiegeLocation = ProvinceAt(*record.Location);
  // A mismatch is only logged, and the siege goes on at `SiegeLocation`.
  if (!Extension_Methods::SimilarTo(*SiegeLocation, *record.Location)) {
    Log::Error(
        "The object location of the siege and siege class' location are not similar: \nHexInfo Log: \n{0} \nSiegeClass "
        "Log: \n{1}",
        SiegeLocation->ClassLogableInfo(), record.ClassLogableInfo());
  }
  SiegeLocation->SetBeingAttacked(true);
  titleText->SetText("SIEGE OF THE " + Extension_Methods::CapitalizeAll(SiegeLocation->provinceName()));
  health->SetMaxValue(static_cast<float>(record.siegeLevels));
  health->SetValue(static_cast<float>(record.siegeLevels - record.currentLevel));
  CaptionWaves(*health, record);
  // The siege's own display is hidden for as long as a wave is being fought.
  siegeCanvas->SetActive(!record.BattleGoingOn);
  ShowTimeLeft();
  // True when one wave is left, as with 6 of 7 fought. A siege loaded at that point summons him as
  // well.
  if (IsBlightedKeep(*SiegeLocation) && record.currentLevel + 1 == record.siegeLevels) SummonBlightedKing();
}

// He climbs down from his walls for the last wave.
void Siege_Script::SummonBlightedKing() {
  const auto king = object().GetComponentInChildren<Blighted_King_Animation_Helper>();
  // Without a king among the children, or a figure to put in his place, the last wave goes on
  // without him.
  if (!king || !king->blightKingBattlePotatoPrefab) return;
  king->object().GetComponentInChildren<Animator>()->SetTrigger("disappearTrigger");
  // He is broader than a brawler, and would hide the general.
  const Vec3 place = BrawlerOffset(*SiegeLocation, BattleSide::Defender) + Vec3(-0.3f, 0, 0);
  Instantiate(king->blightKingBattlePotatoPrefab, object(), place);
}

void Siege_Script::ShowTimeLeft() { waitWave->SetText("NEXT WAVE: " + TimeLeft()->TimeText()); }

void Siege_Script::TickDownTime() {
  TimeLeft()->DecrementTime();
  ShowTimeLeft();
}

void Siege_Script::FinishTimer() {
  // The countdown stays at its end during a wave, so this must come first, or a second wave would
  // start on top of it.
  if (BattleGoingOn()) return;
  // A wave against the player's own city would count as a defence of it.
  if (SiegeLocation->IsPlayers()) return Abort();
  TimeLeft()->SiegeIsNotFinished() ? StartWave() : TakeCity();
}

// A wave that is refused is tried again every second.
void Siege_Script::StartWave() {
  Siege_Class& record = *TimeLeft();
  const Shared<Battle_Class> wave = GetSystem<IBattleSetup>().ConstructBattleClass(*SiegeLocation, CapitalProvince(),
                                                                                   Factions::Russet, record.RussetArmy);
  wave->isPartOfSiege = true;
  // Lowered for the attempt only. It is raised again whether or not the battle began, so that the
  // province stays marked as attacked between waves.
  SiegeLocation->SetBeingAttacked(false);
  // A refusal leaves this false, which lets FinishTimer try again and keeps the display visible.
  record.BattleGoingOn = GetSystem<IHandleBattles>().AttemptToStartBattle(wave, SiegeLocation, this);
  SiegeLocation->SetBeingAttacked(true);
  siegeCanvas->SetActive(!record.BattleGoingOn);
}

void Siege_Script::TakeCity() {
  Hex_Info& city = *SiegeLocation;
  // The rewards, the hinterland and the test for the Blighted keep all depend on who held the
  // city, so they come before Annex(city).
  RewardConquest(city.occupation(), TimeLeft()->siegeLevels);
  AnnexHinterland(city);
  if (GetData<MilitaryData>().enemyOfThePotatoes)
    DataReference::AddPlayerPotatoes(12 * GetSystem<ISacrifice>().PotatoSacrifice());
  if (IsBlightedKeep(city) && GetData<WorldData>().currentPlant == ClayPotPlants::NoPlant) FindBlightedFlower();
  Annex(city);
  // Must come before End, since the army is kept in the siege's record.
  CapitalProvince().ChangeArmy(TimeLeft()->RussetArmy, true);
  End();
  UnlockAchievement("Siege Master");
  // `city` refers to the province and not to the siege, so it can still be used after End.
  if (Random::Range(0, 3) == 2) Sack(city);
}

void Siege_Script::IterateToNextPhase() {
  TimeLeft()->secondsLeft = kSecondsBetweenWaves;
  // BattleGoingOn is not touched here, and Initialize shows the waiting display only if it is
  // false by then.
  ++TimeLeft()->currentLevel;
  Initialize();
}

void Siege_Script::SetTimeToFive() {
  // Acts only on a siege that is waiting. An expired countdown is left alone, because setting it
  // to 5 would put off the wave that is due.
  if (!BattleGoingOn() && !TimeLeft()->TimerFinished()) TimeLeft()->SetTotalSeconds(5);
}

void Siege_Script::Abort() {
  // The troops go home and the city keeps its holder. After a call without a record there is no
  // army to return.
  if (TimeLeft()) CapitalProvince().ChangeArmy(TimeLeft()->RussetArmy, true);
  End();
}

void Siege_Script::End() {
  // Does not return the army; TakeCity and Abort do that before they call this.
  if (SiegeLocation) SiegeLocation->SetBeingAttacked(false);
  GetSystem<ISiegeHandler>().RemoveTimer(this);
  object().Destroy();
}

std::string Siege_Script::ClassLogableInfo() const {
  return "SiegeClass Logable Info: \n" + (TimeLeft() ? TimeLeft()->ClassLogableInfo() : "");
}

}  // namespace Kolvane
