/*
 * Registers the pictures of building: jobs under way, the build menu in several states,
 * exploitation and a ripe harvest. All but kIdle start from Settled, which decides what stands on
 * each plot, and the entries then pick a province by its index through Plot. An index therefore
 * has a meaning only together with Settled: 0 to 3 are the farm, the research tower, the fortress
 * and the compost center, while 4 and 5 get no building. OpenOn prepares the chosen province and
 * opens its build menu.
 */
#include "construction/api/construction.h"

#include <cmath>

#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/world_data.h"
#include "map/api/map_list.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

// The ring is searched anew on each call, so an index names the same province only as long as the
// search keeps its order. The code uses 0 to 5.
Hex_Info& Plot(int index) { return *Extension_Methods::FindSurroundingLand(CapitalProvince()).at(index); }

// The player holds the ring around the capital, with four buildings on it, and may order anything.
void Settled(Driver& game) {
  StartCampaign(game);
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(CapitalProvince())) {
    land->FactionChange(Factions::Russet);
    land->DiscoverMapRadius();
  }
  auto& data = GetData<BuildingData>();
  data.ciaAllowed = data.adminAllowed = data.manuAllowed = data.courtHouseAllowed = true;
  data.clearJunglesAllowed = data.clearBlightAllowed = data.exploitationAllowed = true;
  GiveBuilding(Plot(0), BuildingType(BuildingFamily::Farm, 1));
  GiveBuilding(Plot(1), BuildingType(BuildingFamily::StabilityResearchTower, 2));
  GiveBuilding(Plot(2), BuildingType(BuildingFamily::Fortress, 4));
  GiveBuilding(Plot(3), BuildingType(BuildingFamily::CompostCenter, 1));
  // Time runs only after the buildings are placed, so they have stood for 50 seconds when the
  // entries take over.
  Player(game, PlayerKind::idle).PlaySeconds(50);
}

// On a blighted jungle, which has every button.
void OpenOn(Driver& game, Hex_Info& province) {
  GetData<WorldData>().blightFired = true;
  province.SetBiome(Biomes::Jungle);
  province.SetBlightProgress(100);
  // The province is changed before its menu opens, because the buttons depend on its biome and
  // blight.
  TapCell(game, province);
  game.Tap("Build");
}

// Each job gets a province of its own. Plot 2 already has its fortress, and the colony goes to
// unclaimed land, as the whole ring is the player's.
void ShowJobs(Driver& game) {
  GetSystem<IManageConstruction>().BuildConfirmation(BuildingType(BuildingFamily::Manufactory, 1), Plot(4));
  GetSystem<IManageChopping>().StartChopping(Plot(5));
  GetSystem<IManageExploitDevelopment>().StartExploitation(Plot(2));
  GetSystem<IManageColonization>().StartColonization(NearestLand("unclaimed"), Factions::Russet);
  game.Wait(3);
}

// The province straight under this one.
Hex_Info& Beneath(const Hex_Info& province) {
  const Vec3 here = province.object().position();
  for (const Ref<Hex_Info>& land : Extension_Methods::FindSurroundingLand(province)) {
    const Vec3 way = land->object().position() - here;
    // Down is negative y, and the sideways limit leaves out the slanting neighbours. A neighbour
    // 0.1 to the side and 1.7 below is taken; one 1.5 to the side and 0.9 below is not.
    if (way.y < 0 && std::abs(way.x) < 0.5f) return *land;
  }
  // Reached when no neighbour fits, as at the lower edge of the map.
  throw ArgumentError("No land beneath " + province.provinceName());
}

// A harvest ready on a farm, whose pin stands up into the province above, where a research tower counts down.
void RipeUnderATower(Driver& game) {
  Hex_Info& tower = Plot(0);
  // Settled put a farm on this plot, and the tower is now given to the same province.
  GiveBuilding(tower, BuildingType(BuildingFamily::MilitaryResearchTower, 1));
  Hex_Info& farm = Beneath(tower);
  // Settled claims only the ring, and the province beneath need not belong to it.
  farm.FactionChange(Factions::Russet);
  farm.SetBiome(Biomes::Grasslands);
  GiveBuilding(farm, BuildingType(BuildingFamily::Farm, 1));
  game.Wait(1);
  // The harvest now takes one second, so the three seconds that follow are enough for it to ripen.
  farm.TryGetBuilding().As<ResourceCollectionBuilding>()->resourceData->SetTotalSeconds(1);
  game.Wait(3);
}

const Register<GalleryEntry> kJobs({"construction-jobs", Settled, ShowJobs});
const Register<GalleryEntry> kRipe({"construction-harvest-under-tower", Settled, RipeUnderATower});
// Taps the province as it is, without OpenOn, so the menu has only what ordinary land offers at
// the start.
const Register<GalleryEntry> kIdle({"construction-build-idle", InCampaign, [](Driver& game) {
                                      TapCell(game, NearestLand("own"));
                                      game.Tap("Build");
                                    }});
const Register<GalleryEntry> kBuild({"construction-build", Settled, [](Driver& game) {
                                       OpenOn(game, Plot(4));
                                       game.Tap("Administration Center");
                                     }});
// The capital's level is set before the menu opens, and plot 0 holds the level 1 farm to be
// upgraded.
const Register<GalleryEntry> kUpgrade({"construction-upgrade", Settled, [](Driver& game) {
                                         GetData<BuildingData>().capitalLevel = 1;
                                         OpenOn(game, Plot(0));
                                       }});
// With no builders left, the upgrade of the tower on plot 1 is shown locked.
const Register<GalleryEntry> kLocked({"construction-upgrade-locked", Settled, [](Driver& game) {
                                        GetData<BuildingData>().builders = 0;
                                        OpenOn(game, Plot(1));
                                      }});
const Register<GalleryEntry> kExploit({"construction-exploit", Settled, [](Driver& game) {
                                         Plot(2).SetDevelopment(6);
                                         OpenOn(game, Plot(2));
                                         game.Tap("Exploit");
                                       }});

}  // namespace

}  // namespace Kolvane
