/*
 * Registers the pictures of the map: its timers and rewards, the weather, the whole island, the
 * ring around a province and the province's details. All but kStart begin from Explored, so no
 * land is hidden in them. Timers are placed by hand and the weather is forced through scripted
 * random numbers, so the pictures do not wait for chance.
 */
#include "core/api/extension_methods.h"
#include "map/ambience.h"
#include "map/api/large_time_dingler.h"
#include "map/api/map_list.h"
#include "map/api/reward_dinglers.h"
#include "map/api/small_time_dingler.h"
#include "map/api/touch_camera.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"

namespace Kolvane {
namespace {

// At the campaign's first second, when discoveries open no dialogue.
void Explored(Driver& game) {
  StartCampaign(game);
  // Must stay ahead of the wait: once the clock has moved on, discoveries would open dialogues.
  for (const Ref<Hex_Info>& province : AllLand()) province->DiscoverMapRadius();
  game.Wait(1.5);
}

// Each pop-up gets a province of its own, three neighbours and the capital, so they do not all
// pile up in one spot.
void ShowPopups(Driver&) {
  const ProvinceList around = Extension_Methods::FindSurroundingLand(CapitalProvince());
  Instantiate(LargeTimerTemplate<>, around.at(0)->object())
      .GetComponent<LargeTimeDinglerComponent>()
      ->DinglerInitialize({48, "Building", "icons/build", 90});
  Instantiate(SmallTimerTemplate, around.at(1)->object())
      .GetComponent<SmallTimeDingler>()
      ->DinglerInitialize({1, 5, "icons/potato"});
  DropResearchReward(*around.at(2));
  ShowFloatingText(CapitalProvince(), "+20", "icons/potato");
}

void ShowWeather(Driver& game) {
  const auto ambience = Scenes::FindComponent<MiscellaneousMapGraphicChecksContainer>();
  // Stops the days from passing, and with them whatever a new day sets off, during the long wait
  // below.
  GetSystem<IDayPassSystem>().host().StopAllRoutines();
  // Scripted numbers decide the checks in place of chance. Each script is set right before its
  // check, two numbers for the birds and one for the rain, so keep these pairs together.
  Random::Script({0, 0});
  ambience->BirdCheckInstance->DoCheck();
  Random::Script({0});
  ambience->RainCheckInstance->DoCheck();
  game.Wait(17);
}

// Moves the camera to a fixed point and zooms out to the limit, so the view does not depend on
// where the campaign started.
void ShowIsland(Driver&) {
  TouchCamera::Main().JumpTo({27.7f, -21.5f});
  Camera::Main()->orthographicSize = TouchCamera::Main().zoomMax;
}

const Register<GalleryEntry> kStart({"map-start", InCampaign, [](Driver& game) { game.Wait(1); }});
const Register<GalleryEntry> kPopups({"map-popups", Explored, ShowPopups});
const Register<GalleryEntry> kWeather({"map-weather", Explored, ShowWeather});
const Register<GalleryEntry> kIsland({"map-island", Explored, ShowIsland});
// The same view as kIsland, so the two pictures can be compared.
const Register<GalleryEntry> kTactical({"map-tactical", Explored, [](Driver& game) {
                                          ShowIsland(game);
                                          game.Tap("Tactical View");
                                        }});
const Register<GalleryEntry> kRing({"map-ring", Explored,
                                    [](Driver& game) { TapCell(game, NearestLand("unclaimed")); }});
const Register<GalleryEntry> kInfo({"map-province-info", Explored, [](Driver& game) {
                                      TapCell(game, NearestLand("city"));
                                      game.Tap("Info");
                                    }});

}  // namespace
}  // namespace Kolvane
