#pragma once

#include <vector>

#include "core/api/incident_type.h"
#include "core/api/service.h"
#include "platform/base/enums.h"
#include "platform/base/shared.h"
#include "platform/serialization/record.h"

namespace Kolvane {

KOLVANE_ENUM(GameModes, Standard, Tournament, Shortened, Hectic, Infinite, Custom);
KOLVANE_ENUM(Difficulty, Easy, Normal, Hard, Crazy, Legendary, Deathwish);

// How a campaign is played: its mode, its difficulty and what they tune.
struct ModeInformation {
  struct GameModeCustomizationOptions {
    static constexpr int kStandardDays = 90;

    explicit GameModeCustomizationOptions(int daysUntilEnd = kStandardDays) : TimeVictory(daysUntilEnd) {}

    bool FirstExpansionEnabled = true;
    bool SecondExpansionEnabled = true;
    std::vector<IncidentType> IncidentsDisabled;
    int TimeVictory;  // the day of the time limit; negative for none
    int cityGenerationCount = 8;
    int monumentProbability = 8;  // in a thousand
    float baseBlightGain = 10.5f;
    double sacrificeMultiplier = 0;
    int factionSaltGain = -1;
    // These three are added to the computer factions' values, not multiplied.
    float rebellionSizeModifier = 1;
    float enemyAPModifier = 1;
    float enemyHPModifier = 1;
    int enemyMaxTroopsBonus = 0;
    float enemyStartingTroopsModifier = 1;
    int enemyBonusColonizers = 0;
    int enemyBonusBuilders = 0;
    int enemyStartingPotatoes = 1000;
    double enemyBonusPotatoGainModifier = 1;
    int enemyTrainAmount = 0;
    int enemyAttackRussetsAmount = 0;
    float blightedFactionDifficultyModifier = 2;

    // What the custom-game menu shows as the prestige multiplier.
    float prestigeGain() const;

    void ListFields(FieldList& fields);
  };

  ModeInformation() = default;
  // Shares the options of `info`.
  ModeInformation(const ModeInformation& info, float newPrestigeMultiplier);

  float PrestigeMultiplier = 0;
  GameModes CurrentGameMode = GameModes::Standard;
  Difficulty CurrentDifficulty = Difficulty::Easy;
  Shared<GameModeCustomizationOptions> Options;

  void ListFields(FieldList& fields);
};

using GameModeCustomizationOptions = ModeInformation::GameModeCustomizationOptions;

class IManageGameModeSetUp : public ISystemService {
 public:
  virtual const ModeInformation& ModeInfo() const = 0;
};

// Shortcuts to the running campaign's mode.
GameModes CampaignMode();
const GameModeCustomizationOptions& CampaignOptions();

}  // namespace Kolvane
