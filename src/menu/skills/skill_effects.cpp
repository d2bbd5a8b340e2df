/*
 * Turns the skill levels kept in the profile into bonuses for the campaign that is starting. On
 * initialization the system checks that the campaign is not a continued one, then passes each
 * skill with its level to a single switch. That switch changes data objects shared with the rest
 * of the game, such as those for factions, buildings and espionage, or the garrison of the
 * capital. The changes are relative to the values found there, so the pass is meant to run once
 * for a campaign, after the services named in `DependsOn`.
 */
#include "menu/skills/skill_effects.h"

#include "ai/api/espionage.h"
#include "ai/api/intatergence_data.h"
#include "capital/api/victory.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "core/api/game_saver.h"
#include "core/api/happiness_data.h"
#include "core/api/sacrifice_data.h"
#include "core/api/service_container.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/happiness.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "menu/api/profile.h"
#include "menu/api/skill_effects.h"
#include "military/api/military_data.h"

namespace Kolvane {
namespace {

// Scales the level in one of three ways, depending on the unit of the target: at level 7,
// `percent` is 0.07, `tens` is 70 and the bare level is 7. Numbered skills such as InfHP1 and
// InfHP2 share a case, so each makes its own call with its own level. No upper or lower limit is
// applied here.
void FindAndApplySkillLevel(SkillType type, int level) {
  using enum SkillType;
  using enum TroopType;
  using enum BuildingFamily;
  // The same faction by which Battle_Class tells whether the player attacks or is attacked.
  constexpr Factions kPlayer = Factions::Russet;
  const double percent = level * 0.01;
  const int tens = level * 10;
  FactionOverarchingData& factions = GetData<FactionOverarchingData>();
  WorldData& world = GetData<WorldData>();
  BuildingData& building = GetData<BuildingData>();
  MilitaryData& military = GetData<MilitaryData>();
  IntatergenceData& spies = GetData<IntatergenceData>();

  // clang-format off
  switch (type) {
    // Health and attack take a fraction, not whole points: level 10 passes 0.1.
    case InfHP1: case InfHP2:     factions.addHealth(Infantry, kPlayer, percent); break;
    case InfAP1: case InfAP2:     factions.addAttack(Infantry, kPlayer, percent); break;
    case RangeHP1: case RangeHP2: factions.addHealth(Ranged, kPlayer, percent); break;
    case RangeAP1: case RangeAP2: factions.addAttack(Ranged, kPlayer, percent); break;
    case ArtHP1: case ArtHP2:     factions.addHealth(Artillery, kPlayer, percent); break;
    case ArtAP1: case ArtAP2:     factions.addAttack(Artillery, kPlayer, percent); break;

    // The position in TroopCounts chooses the troop type, in the order infantry, ranged,
    // artillery. StartingRanged at level 3 passes {0, 30, 0}.
    case StartingInfantry:  CapitalProvince().ChangeArmy(TroopCounts{tens, 0, 0}, true); break;
    case StartingRanged:    CapitalProvince().ChangeArmy(TroopCounts{0, tens, 0}, true); break;
    case StartingArtillery: CapitalProvince().ChangeArmy(TroopCounts{0, 0, tens}, true); break;
    case StartingTroopMax:  military.forceLimitAddBonus += tens; break;
    case FryChance:         military.fryProbability += level; break;
    // A fraction as well, unlike the whole levels added for `fryProbability` and `looting` beside
    // it.
    case Survivors:         FactionOf(kPlayer).survivors += percent; break;
    case Looting1: case Looting2: case Looting3: military.looting += level; break;

    // Build times shrink, hence the minus sign: level 4 passes -4.
    case FortBuildTime:                 building.AddBuildTime(Fortress, -level); break;
    case RegimentBuildTime:             building.AddBuildTime(RegimentalCamp, -level); break;
    case AdminCenterBuildTime:          building.AddBuildTime(AdministrationCenter, -level); break;
    case ManufactoryBuildTime:          building.AddBuildTime(Manufactory, -level); break;
    case MilitaryResearchBuildTime:     building.AddBuildTime(MilitaryResearchTower, -level); break;
    case StabilityResearchBuildTime:    building.AddBuildTime(StabilityResearchTower, -level); break;
    case IntatergenceResearchBuildTime: building.AddBuildTime(IntatergenceResearchTower, -level); break;
    // The cast is explicit because this is added as a float, while the other building skills pass
    // whole numbers.
    case StartingDevelopment:           building.devCap += static_cast<float>(level); break;

    case TapOutput1: case TapOutput2: case TapOutput3: world.tapReward += level; break;
    case DevelopmentFromTappingChance: world.devFromTappingChanceBonus += level; break;
    case HappinessFromTappingChance:   world.happinessFromTappingChanceBonus += level; break;
    case TotalDevCapGainedFromTapping1: case TotalDevCapGainedFromTapping2:
      world.totalAmountOfDevFromTapping += level; break;
    case StartingPotatoes1: case StartingPotatoes2: case StartingPotatoes3:
      // Ten for each level, so level 3 gives 30 to start with.
      DataReference::AddPlayerPotatoes(tens); break;

    case PrestigeGain1: case PrestigeGain2: world.extraPrestigeGain += percent; break;
    case HappinessCap: GetData<HappinessData>().happinessRegenLimit += level; break;
    // A cooldown improves by falling. Both skills at level 10 take off 100 each, 200 together.
    case DeitySacrificeCooldown1: case DeitySacrificeCooldown2: GetData<SacrificeData>().commitTime -= tens; break;

    case AssassinationDevastation:     spies.assassinationDevastation += level; break;
    // Each mission kind has its own entry in `staticTime`, and a level shortens that entry by one.
    case ResearchEspionageMissionTime: spies.staticTime[SpyMission::kResearch] -= level; break;
    case ExplorationMissionTime:       spies.staticTime[SpyMission::kExploration] -= level; break;
    case DiplomacyMissionTime:         spies.staticTime[SpyMission::kDiplomatic] -= level; break;

    // The default value of a SkillType field, which has no effect of its own.
    case NO_SKILL: break;
  }
  // clang-format on
}

// Serves as the implementation of IApplySkillEffects, which lets other code start the same pass
// through `ApplySkillEffects`.
class SkillEffectsSystem final : public IApplySkillEffects,
                                 public DependsOn<IGameSaver, IHexGeneration, IManageConstruction, IHappinessEffects,
                                                  IManageVictoryOptions, IIntatergenceSystem> {
 public:
  void InitializeService() override {
    // The cases add to whatever is there, so a second pass over values that already hold the
    // bonuses would count them twice.
    if (!IsContinuedCampaign()) ApplySkillEffects();
  }

  // Doesn't repeat the check for a continued campaign; a direct caller has to decide that.
  void ApplySkillEffects() override {
    for (const auto& [skill, level] : Profile().AllSkillLevels()) FindAndApplySkillLevel(skill, level);
  }
};

class SkillEffectsSystemContainer final : public SystemContainer<IApplySkillEffects, SkillEffectsSystem> {};

}  // namespace

void InstallSkillEffects(GameObject& scene) { AddSystem<SkillEffectsSystemContainer>(scene); }

}  // namespace Kolvane
