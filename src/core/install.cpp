/*
 * Assembles scenes from the core's components, processors, controllers and systems; no game rule
 * is decided here. `InstallServiceFrame` returns a `ServiceHandler`, the type
 * `InstallCoreServices` fills, so the frame comes first. The campaign and the clock are added to a
 * scene by separate calls.
 */
#include "core/install.h"

#include "core/api/offhand_routine_script.h"
#include "core/api/service_handler.h"
#include "core/api/tutorial_system.h"
#include "core/audio_reference.h"
#include "core/data_registry.h"
#include "core/day_clock.h"
#include "core/descriptions.h"
#include "core/game_mode_set_up.h"
#include "core/game_state_controller.h"
#include "core/lookup_processors.h"
#include "core/menu_stack.h"
#include "core/rng_system.h"
#include "core/save_system.h"
#include "core/ui/main_interface.h"
#include "core/ui/save_screens.h"

namespace Kolvane {

ServiceHandler& InstallServiceFrame(GameObject& scene) {
  // Goes in ahead of the handler, as services read their data through it.
  AddObjectWith<DataHandler>(scene);
  AddObjectWith<OffhandRoutineScript>(scene);
  return AddObjectWith<ServiceHandler>(scene);
}

void InstallCoreServices(ServiceHandler& app) {
  app.AddProcessor<FactionDescriptionProcessor>();
  app.AddProcessor<StoreModifierDescription>();
  app.AddProcessor<BuildEligibleChecker>();
  app.AddProcessor<HexCoordinateCache>();
  app.AddProcessor<LoyaltyCountProcessor>();
  app.AddProcessor<WaitForSecondCache>();
  app.AddProcessor<WaitForSecondRealtimeCache>();
  app.AddProcessor<FindInterfacesProcessor>();
  app.AddController<AudioReferenceControllerContainer>();
  app.AddController<MenuControllerContainer>();
  app.AddController<GameStateControllerContainer>();
}

void InstallCampaign(GameObject& scene) {
  // The save button is built on this container, so the saver has to be added before it.
  auto& saver = AddSystem<GameSaverSystemContainer>(scene);
  BuildMainInterface(AddSystem<MainUIConfigurationSystemContainer>(scene));
  BuildSaveButton(saver);
  AddSystem<GameModeSetupContainer>(scene);
  AddSystem<RNGSystemContainer>(scene);
  AddSystem<TutorialSystemContainer>(scene);
}

// `DayPassFunctionality` depends on `IGameSaver` and `ITutorialHelper`, so a scene with a clock
// needs providers of both.
void InstallClock(GameObject& scene) { AddSystem<DayPassSystemContainer>(scene); }

}  // namespace Kolvane
