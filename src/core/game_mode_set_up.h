#pragma once

#include "core/api/game_saver.h"
#include "core/api/mode_information.h"
#include "core/api/service_container.h"
#include "map/api/map_list.h"

namespace Kolvane {

// Turns the main menu's choice, or the saved one, into the campaign's `ModeInformation`. The Hectic head start re-arms
// the factions' garrisons, which is why it waits for the list of provinces.
class GameModeSetUp final : public IManageGameModeSetUp, public DependsOn<IGameSaver, IMapList> {
 public:
  void InitializeService() override;
  const ModeInformation& ModeInfo() const override { return *modeInfo_; }

 private:
  void SetUpGameMode();
  void NewSetUpDifficulty(Difficulty difficulty);
  void ApplyPrestigeOf(Difficulty difficulty);

  Shared<ModeInformation> modeInfo_;
};

class GameModeSetupContainer final : public SystemContainer<ISystemService, GameModeSetUp> {};

}  // namespace Kolvane
