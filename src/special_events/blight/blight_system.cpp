/*
 * Brings the blight into the world and lets it grow from province to province. One check waits
 * until the land is developed enough and then creates a center; another calls SpreadBlightTiles,
 * which adds progress to the cells on the rim and infects the provinces that have become blighted.
 * Each infection goes through AddBlightToTile and SpreadFrom, which registers the province as a
 * source for later passes. RemoveBlightFromTile takes a province back out.
 */
#include "special_events/blight/blight_system.h"

#include <algorithm>

#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "notifications/api/decision_graph.h"
#include "notifications/api/event_effects.h"
#include "platform/base/random.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/ui/blight_pictures.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

constexpr float kDevelopmentThatBringsBlight = 100;
constexpr int kDoctors = 3;
constexpr double kGainBesideCenter = 5;
constexpr double kUnclaimedResistance = 10;

// The sum runs over all land, so 50 provinces with a development of 2 reach the limit of 100 just
// as 10 with 10 do. It stops itself before acting and sets blightFired, which keeps
// InitializeService from starting it again.
class BlightCreationCheck final : public MinuteCheck {
  void DoCheck() override {
    float development = 0;
    for (const Ref<Hex_Info>& province : AllLand()) development += province->development();
    if (development < kDevelopmentThatBringsBlight) return;
    Stop();
    GetData<WorldData>().blightFired = true;
    GetSystem<IBlightSystem>().CreateBlightCenter();
    if (DecisionTrees::Find("Blight Arrives Event")) StartTree("Blight Arrives Event");
    GetSystem<IBlightDoctorSystem>().CreateRandomDoctors(kDoctors);
  }
};

class BlightSpreadCheck final : public MinuteCheck {
  void DoCheck() override { GetSystem<IBlightSystem>().SpreadBlightTiles(); }
};

// The flat parts are summed first and then scaled by the occupier's modifier. With a base of 1, a
// development of 3, 5 from a center and no other effect, the gain is 1 + 5 + 6 = 12; unclaimed
// land has 2 left, and a modifier of 0.5 makes that 3. Both factors are tested before multiplying,
// since two negative ones would give a positive gain. The result is never below 0.
double DailyGain(const Hex_Info& province, double baseGain) {
  double gain =
      province.blightAdditionalModifier() + baseGain + province.SumOfEffect(BlightGain) + 2 * province.development();
  if (province.IsUnclaimed()) gain -= kUnclaimedResistance;
  const double modifier = FactionOf(province.occupation()).blightGainModifier;
  return modifier <= -1 || gain <= 0 ? 0 : gain * (1 + modifier);
}

}  // namespace

void BlightSystemHandler::InitializeService() {
  WorldData& world = GetData<WorldData>();
  if (IsContinuedCampaign()) {
    // Also before the blight has appeared: a deity may have infected the capital.
    for (const Ref<Hex_Info>& province : AllLand()) {
      // Only the spreading cells and the look of the ground are rebuilt. AddBlightToTile would add
      // the modifier again, which the province already has.
      if (province->HasModifier(BLIGHT_MODIFIER_NAME)) SpreadFrom(*province);
    }
  } else {
    world.blightIncrease = CampaignOptions().baseBlightGain;
  }
  if (!world.blightFired) StartCheck<BlightCreationCheck>();
  StartCheck<BlightSpreadCheck>();
}

void BlightSystemHandler::CreateBlightCenter() {
  const ProvinceList cities = CitiesAndCapital();
  CreateBlightCenter(*Random::Pick(cities));
}

void BlightSystemHandler::CreateBlightCenter(Hex_Info& blightCenter) {
  AddProvinceModifier(blightCenter, BLIGHT_CENTER_MODIFIER_NAME, ModifierImages::Skeleton, {{BlightNoRemoved, 1.0}});
  for (const Ref<Hex_Info>& neighbour : Extension_Methods::FindSurroundingLand(blightCenter)) {
    // Added to what is there, so a province beside two centers gains 10.
    neighbour->SetBlightAdditionalModifier(neighbour->blightAdditionalModifier() + kGainBesideCenter);
  }
  AddBlightToTile(blightCenter);
}

void BlightSystemHandler::AddBlightToTile(Hex_Info& tile) {
  AddProvinceModifier(tile, BLIGHT_MODIFIER_NAME, ModifierImages::Skeleton,
                      {{DefendHP, -0.2}, {FarmGain, -30}, {DevelopmentEfficiency, -0.15}});
  SpreadFrom(tile);
  ShowMarker(tile);
  // A province that is infected outright is lifted to the infected level, while one that grew past
  // it keeps its higher progress.
  tile.SetBlightProgress(std::max(tile.blightProgress(), kInfectedBlightProgress));
}

// Leaves a center's own modifier and its neighbours' extra gain in place.
void BlightSystemHandler::RemoveBlightFromTile(Hex_Info& blightedTile) {
  blightedTile.RemoveModifier(BLIGHT_MODIFIER_NAME, /*all=*/true);
  blightedTile.SetBlightProgress(0);
  RemoveTargetChoice(blightedTile);
  ShowBlightOnGround(blightedTile, false);
}

void BlightSystemHandler::SpreadBlightTiles() {
  const double baseGain = GetData<WorldData>().blightIncrease;
  // Without a positive base gain nothing grows, whatever bonuses the provinces have.
  if (!(baseGain > 0)) return;
  ProvinceList overrun;
  for (const Hex_Coordinate& cell : blightTiles()) {
    const Ref<Hex_Info> province = GetSystem<IMapList>().ReturnCoordObject(cell);
    if (!province) continue;
    province->SetBlightProgress(province->blightProgress() + DailyGain(*province, baseGain));
    if (province->IsBlighted()) overrun.push_back(province);
  }
  // Only now, since each infection changes the rim.
  for (const Ref<Hex_Info>& province : overrun) AddBlightToTile(*province);
}

bool BlightSystemHandler::HasBlight(Hex_Info& tile) { return IsAvailableTarget(tile); }

ProvinceList BlightSystemHandler::BlightTileList(Factions faction, bool alsoCenters) {
  ProvinceList infected = LandOf(faction);
  std::erase_if(infected, [alsoCenters](const Ref<Hex_Info>& province) {
    return !province->IsBlighted() || (!alsoCenters && province->HasModifier(BLIGHT_CENTER_MODIFIER_NAME));
  });
  return infected;
}

void BlightSystemHandler::SpreadFrom(Hex_Info& province) {
  AddTargetChoice(province);
  ShowBlightOnGround(province, true);
}

void BlightSystemHandler::ShowMarker(const Hex_Info& province) {
  // An inactive marker is used again; the pool grows only when all its markers are active.
  const auto idle =
      std::ranges::find_if(markerPool_, [](const Ref<GameObject>& marker) { return !marker->activeSelf(); });
  GameObject& marker = idle != markerPool_.end()
                           ? **idle
                           : *markerPool_.emplace_back(Instantiate(BlightMarkerTemplate, host().object()));
  marker.SetPosition(province.object().position());
  marker.SetActive(true);
}

}  // namespace Kolvane
