/*
 * Builds the campaign's mode, difficulty and options from tables and from the saved record, the
 * main menu or the preferences. `SetUpGameMode` settles the mode, then the difficulty and the
 * options, and stores the record in the world data; the difficulty's changes follow on the shared
 * options. A new campaign gets the full adjustment, a continued one whose save holds a mode gets
 * only the prestige, and an older save gets neither.
 */
#include "core/game_mode_set_up.h"

#include "core/api/data_handler.h"
#include "core/api/modifier.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_modifier_effects.h"
#include "menu/api/data_transfer.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

using Options = GameModeCustomizationOptions;

// Compared as text. Saves from before it do not hold their mode.
constexpr std::string_view kFirstVersionWithMode = "1.3.2";

struct ModeRules {
  GameModes mode;
  float prestigeMultiplier;
  int days;
};

// The first row doubles as the fallback for an unknown mode, so Standard has to stay there.
constexpr ModeRules kModes[] = {
    {GameModes::Standard, 1, 90}, {GameModes::Tournament, 1, 25},  {GameModes::Shortened, 1, 60},
    {GameModes::Hectic, 2, 90},   {GameModes::Infinite, 0.5f, -1}, {GameModes::Custom, 0.1f, 90},
};

// The first three values replace an option; the others are added to one.
struct DifficultyRules {
  // The rows below are filled by position, so the fields must keep the order of the columns.
  Difficulty difficulty;
  int startingPotatoes;
  float startingTroops;
  float blightedStrength;
  int maxTroops;
  int colonizers;
  float health;
  float attack;
  int train;
  int saltGain;
  int attackRussets;
  double potatoGain;
  double sacrifice;
  float prestige;
};

// clang-format off
constexpr DifficultyRules kDifficulties[] = {
    //                   potatoes troops blight  max  col. health attack train salt aggr. income sacr. prestige
    {Difficulty::Easy,        500, 0.75f,   1,  -150,  -1,     0,     0,    0,   0,    0,  0.75, -0.3, -0.75f},
    {Difficulty::Hard,       2500, 1.25f,   3,   150,   0,     0,     0,    0,   0,    0,  1.25,  0.5,  0.25f},
    {Difficulty::Crazy,      5000,  1.5f,   4,   300,   0, 0.15f,     0,   25,   0,    0,  1.75,  1.0,   0.5f},
    {Difficulty::Legendary,  7500,     2,   5,   500,   1,  0.3f,     0,   50,   0,    0,   2.0,  2.0,  0.75f},
    {Difficulty::Deathwish, 10000,    10,   6,  2500,   2, 0.75f,  0.5f,  200,   1,   15,   5.0,  3.0,      1},
};
// clang-format on

const ModeRules& RulesOf(GameModes mode) {
  const auto* found = std::ranges::find(kModes, mode, &ModeRules::mode);
  if (found != std::end(kModes)) return *found;
  Log::Warning("There is no game mode {0}, so this is a standard campaign.", mode);
  return kModes[0];
}

// Null for Normal, which changes nothing.
const DifficultyRules* RulesOf(Difficulty difficulty) {
  const auto* found = std::ranges::find(kDifficulties, difficulty, &DifficultyRules::difficulty);
  return found == std::end(kDifficulties) ? nullptr : found;
}

// Must run once per campaign. The sums go into options that are saved, so a second run on
// Deathwish would raise the troop bonus by 5000 in all instead of 2500.
void Adjust(Options& options, const DifficultyRules& rules) {
  options.enemyStartingPotatoes = rules.startingPotatoes;
  options.enemyStartingTroopsModifier = rules.startingTroops;
  options.blightedFactionDifficultyModifier = rules.blightedStrength;
  options.enemyMaxTroopsBonus += rules.maxTroops;
  options.enemyBonusColonizers += rules.colonizers;
  options.enemyHPModifier += rules.health;
  options.enemyAPModifier += rules.attack;
  options.enemyTrainAmount += rules.train;
  options.factionSaltGain += rules.saltGain;
  options.enemyAttackRussetsAmount += rules.attackRussets;
  options.enemyBonusPotatoGainModifier += rules.potatoGain;
  options.sacrificeMultiplier += rules.sacrifice;
}

void GiveHeadStart(Factions, FactionData& faction) {
  if (!faction.attackFactionsBonusProbability) faction.InitializeClasses();
  for (FactionData::FactionToInt& other : faction.AttackFactionsBonusProbability()) other.value += 30;
  faction.attackRussetBonusProbability += 30;
  faction.attackRivalBonusProbability += 50;
  faction.Potatoes += 2000;
  // Goes up one level at a time, so `SetResearchLevel` runs for each of the six levels and not
  // just the last.
  for (int step = 0; step < 6; ++step) faction.SetResearchLevel(faction.ResearchLevel() + 1);
}

// Only for show: the salt itself comes through `factionSaltGain`.
void MarkDeathwish(Factions, FactionData& faction) {
  faction.modifierStorage.push_back(MakeShared<Modifier_Class>(
      Modifier_Class("Deathwish", ModifierImages::Salt, {FactionModifierEffects::SaltinessGain}, {1.0})));
}

bool SaveHoldsMode() {
  const WorldData& world = GetData<WorldData>();
  return IsContinuedCampaign() && world.lastVersion >= kFirstVersionWithMode && world.modeInformation;
}

Shared<Options> ChooseOptions(const ModeRules& rules) {
  const bool custom = rules.mode == GameModes::Custom;
  const Shared<ModeInformation> saved = GetData<WorldData>().modeInformation;
  // A custom campaign takes saved options whenever the record has them; other modes also need the
  // tests of `SaveHoldsMode`.
  if (saved && saved->Options && (custom || SaveHoldsMode())) return saved->Options;
  const Ref<DataTransferSingleton> mainMenu = DataTransferSingleton::Instance;
  // Shares the menu's own object; no difficulty changes it, since Custom runs as Normal.
  if (custom && mainMenu && mainMenu->customGameModeOptions) return mainMenu->customGameModeOptions;
  return MakeShared<Options>(rules.days);
}

Difficulty ChooseDifficulty(GameModes mode) {
  if (mode == GameModes::Custom) return Difficulty::Normal;
  // Tournament fixes the difficulty by overwriting the preference, which the next line then reads
  // back.
  if (mode == GameModes::Tournament) Preferences::SetInt("difficultyCode", ToInt(Difficulty::Crazy));
  return static_cast<Difficulty>(Preferences::GetInt("difficultyCode"));
}

}  // namespace

void GameModeSetUp::InitializeService() {
  // Asked before `SetUpGameMode`, which fills `modeInformation` and could turn the answer to true
  // for a save that had none.
  const bool saveHoldsMode = SaveHoldsMode();
  SetUpGameMode();
  if (!IsContinuedCampaign()) {
    NewSetUpDifficulty(modeInfo_->CurrentDifficulty);
  } else if (saveHoldsMode) {
    // The saved options already contain the difficulty's sums, so only the multiplier is worked
    // out again.
    ApplyPrestigeOf(modeInfo_->CurrentDifficulty);
  }
}

void GameModeSetUp::SetUpGameMode() {
  WorldData& world = GetData<WorldData>();
  if (SaveHoldsMode()) {
    Log::Info("Loading difficulty and game mode from save file.");
    // The saved choice goes through the preferences because the mode and the difficulty are read
    // from there below, for new and continued campaigns alike.
    Preferences::SetInt("difficultyCode", ToInt(world.difficulty()));
    Preferences::SetInt("GameMode", ToInt(world.gameMode()));
  } else {
    Log::Info("Loading difficulty and game mode from prefs.");
  }

  const ModeRules& rules = RulesOf(static_cast<GameModes>(Preferences::GetInt("GameMode")));
  modeInfo_ = MakeShared<ModeInformation>();
  modeInfo_->PrestigeMultiplier = rules.prestigeMultiplier;
  modeInfo_->CurrentGameMode = rules.mode;
  modeInfo_->CurrentDifficulty = ChooseDifficulty(rules.mode);
  modeInfo_->Options = ChooseOptions(rules);
  // Only a new campaign gets the head start, so that loading does not add 2000 potatoes and six
  // levels each time.
  if (rules.mode == GameModes::Hectic && !IsContinuedCampaign()) {
    FactionTable().ForEachNonRussetOriginalFaction(GiveHeadStart);
  }
  // Stored before the difficulty is applied; `Adjust` still reaches the saved options, because
  // both records hold the same object.
  world.modeInformation = modeInfo_;

  Analytics::Send(IsContinuedCampaign() ? "loaded_game" : "created_game",
                  {{"difficulty", modeInfo_->CurrentDifficulty}, {"game_mode", modeInfo_->CurrentGameMode}});
}

void GameModeSetUp::NewSetUpDifficulty(Difficulty difficulty) {
  const DifficultyRules* rules = RulesOf(difficulty);
  if (!rules) return;
  Adjust(*modeInfo_->Options, *rules);
  if (difficulty == Difficulty::Deathwish) FactionTable().ForEachNonRussetOriginalFaction(MarkDeathwish);
  ApplyPrestigeOf(difficulty);
}

// The saved record keeps the mode's own multiplier, and shares the options.
void GameModeSetUp::ApplyPrestigeOf(Difficulty difficulty) {
  const DifficultyRules* rules = RulesOf(difficulty);
  if (!rules) return;
  // A new record is made so that the one in the world data keeps its multiplier. Hectic with
  // Deathwish gives 2 + 1 = 3, while Infinite with Easy gives 0.5 - 0.75, which is held at 0.
  modeInfo_ = MakeShared<ModeInformation>(*modeInfo_, std::max(0.0f, modeInfo_->PrestigeMultiplier + rules->prestige));
}

}  // namespace Kolvane
