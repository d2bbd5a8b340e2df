// How the blight reaches the cities, and what the realm and its neighbours do about it.

#include "capital/api/clay_pot.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "military/api/military_data.h"
#include "military/api/sieges.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "special_events/api/blight.h"

namespace Kolvane {
namespace {

IBlightSystem& Blight() { return GetSystem<IBlightSystem>(); }
bool BlightHasAppeared() { return GetData<WorldData>().blightFired; }

// Without the blight's centres.
ProvinceList CurableLandOf(Factions faction) { return Blight().BlightTileList(faction, false); }
// With them.
int PlayersBlightedProvinces() { return Count(ProvincesWhere(LandOf(Factions::Russet), &Hex_Info::IsBlighted)); }

// Takes off a flat amount, so calls add up: 0.25 and then 0.1 lower the modifier by 0.35.
void SlowPlayersBlight(double fraction) { FactionOf(Factions::Russet).blightGainModifier -= fraction; }

// ---- The arrival

struct BlightAppearsEvent : DecisionClassBasisMethods {
  BlightAppearsEvent() : DecisionClassBasisMethods("Reports of a New Plague", {StageTag::None, PulseTag::Min}) {}
  bool IsDue() override { return true; }
};

struct BlightSpreadToCitiesEvent : FollowUpEvent {
  BlightSpreadToCitiesEvent() : FollowUpEvent("Blight Spreads to Cities", 150, PulseTag::Sec10) {}
  void NotificationResult(int) override {
    ResetPulse();
    // No city may come back, and then the blight gains no new centre this time.
    if (const Ref<Hex_Info> city = NextCity()) Blight().CreateBlightCenter(*city);
  }

  // The blight travels with trade: to a city of the sick city's ally, if it has one.
  static Ref<Hex_Info> NextCity() {
    const ProvinceList cities = ProvincesWhere(AllLand(), &Hex_Info::city);
    const ProvinceList healthy = ProvincesWhere(cities, std::not_fn(&Hex_Info::IsBlighted));
    // With several sick cities the last one in the list decides where the blight goes next.
    if (const Ref<Hex_Info> infected = LastProvinceWhere(cities, &Hex_Info::IsBlighted)) {
      // The ally is that of the faction holding the sick city, not of the people who live in it.
      const Factions ally = FactionOf(infected->occupation()).Alignment;
      // Once there is an ally, this search alone decides. The random pick below serves a holder
      // without an ally, or the case where no sick city was found.
      if (ally != Factions::NoFaction) return FirstProvinceWhere(healthy, LoyalTo(ally));
    } else {
      Log::Warning("No city was found to have the blight, which shouldn't be the case currently.");
    }
    // Pick() needs something to choose from, so an empty list gives a null city instead.
    return healthy.empty() ? Ref<Hex_Info>() : Random::Pick(healthy);
  }
};

// ---- The neighbours

struct BlightDecimatesRivalsEvent : DecisionClassBasisMethods {
  BlightDecimatesRivalsEvent()
      : DecisionClassBasisMethods("Blight Decimates Rivals", {StageTag::None, PulseTag::Sec40}) {}
  bool IsDue() override {
    // The rival is confirmed before its land is counted. More than 11 means at least twelve
    // blighted provinces, centres not included.
    return PulseAllowed() && BlightHasAppeared() && PlayerHasRival() && Count(CurableLandOf(PlayerRival())) > 11;
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Any answer but 0 refuses help, which adds 15 rivalry and skips the gift below.
    if (decision != 0) return AddRivalry(15);
    AddSalt(PlayerRival(), -20);
    // The 1000 potatoes given here are matched by the same sum taken from the player on the next
    // line, so change both together.
    FactionOf(PlayerRival()).Potatoes += 1000;
    AddSafePlayerPotatoes(-1000);
  }
};

struct AlignmentBlightAidDecision : DecisionClassBasisMethods {
  AlignmentBlightAidDecision()
      : DecisionClassBasisMethods("Alignment Blight Aid", {StageTag::None, PulseTag::Sec, 0.1}) {}
  bool IsDue() override {
    // The ally is confirmed before its land is counted, and it takes six curable provinces to make
    // this due.
    return ProbabilityPulseTimeAllowed() && PlayerHasAlly() && BlightHasAppeared() &&
           Count(CurableLandOf(PlayerAlignment())) > 5;
  }
  void NotificationResult(int) override {
    ResetPulse();
    AddSafePlayerPotatoes(-500);
    AddAlignment(5);
  }
};

struct AlignmentBlightLessensEvent : FollowUpEvent {
  AlignmentBlightLessensEvent() : FollowUpEvent("Alignment Blight Lessens", 20, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The alliance may have ended since this follow-up was set in motion.
    if (!PlayerHasAlly()) return;
    const ProvinceList sick = CurableLandOf(PlayerAlignment());
    // The same province may be drawn twice.
    for (int draw = 0; draw < 2 && !sick.empty(); ++draw) {
      Hex_Info& province = *Random::Pick(sick);
      // The list is not refreshed between draws, so the second may land on a province just cured.
      // With a single sick province both draws hit it and the second does nothing.
      if (province.IsBlighted()) Blight().RemoveBlightFromTile(province);
    }
  }
};

// ---- The blight as a weapon

struct BlightWarfareEvent : DecisionClassBasisMethods {
  BlightWarfareEvent() : DecisionClassBasisMethods("Blight Warfare", {StageTag::None, PulseTag::Min, 4}) {}
  bool IsDue() override {
    return ProbabilityPulseTimeAllowed() && BlightHasAppeared() &&
           GetSystem<ISiegeHandler>().RussetTroopsInSiegeStandby() > 0;
  }
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision != 0) return;
    for (const Ref<Hex_Info>& city : ProvincesWhere(AllLand(), &Hex_Info::city)) {
      // Takes in each city under attack, whoever holds it and whoever is attacking.
      if (!city->beingAttacked()) continue;
      // A city that is already a centre is not made one again, but it still gets the siege
      // modifier below.
      if (!city->HasModifier(BLIGHT_CENTER_MODIFIER_NAME)) Blight().CreateBlightCenter(*city);
      AddProvinceModifier(*city, "Blight Siege", ModifierImages::Skeleton, {{HexModifierEffects::DefendHP, -0.3}}, 7);
    }
  }
};

// ---- The blighted flower

struct BlightedSeedEvent : FollowUpEvent {
  BlightedSeedEvent() : FollowUpEvent("Blighted Seed", 30) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Choice 0 gives 10 happiness and no plant; any other answer sets up the clay pot with the
    // blighted flower.
    if (decision == 0) return AddHappiness(10);
    GetSystem<IClayPotHandler>().EnableClayPot(ClayPotPlants::BlightedFlower);
  }
};

struct BlightedFlowerEvent : FollowUpEvent {
  BlightedFlowerEvent() : FollowUpEvent("Blighted Flower", 6000) {}
  void NotificationResult(int) override {
    ResetPulse();
    GetSystem<IClayPotHandler>().IncreaseClayPotLevel();
  }
};

// ---- Prayer

struct BlightInvokesPeityEvent : DecisionClassBasisMethods {
  BlightInvokesPeityEvent()
      : DecisionClassBasisMethods("Blight Invokes Piety", {StageTag::None, PulseTag::Sec20, 1.5}) {}
  bool IsDue() override {
    // Centres count, so a single one in the player's land is enough.
    return ProbabilityPulseTimeAllowed() && BlightHasAppeared() && PlayersBlightedProvinces() > 0;
  }
  void NotificationResult(int) override {
    ResetPulse();
    AddSacrificePercentage(-0.1);
  }
};

// ---- Breeding

struct CropImmunityDecision : DecisionClassBasisMethods {
  CropImmunityDecision() : DecisionClassBasisMethods("Crop Immunity", {StageTag::None, PulseTag::Sec10, 1}) {}
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayersBlightedProvinces() >= 5; }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Choice 0 cures and protects one province, while choice 1 slows the blight across the
    // player's realm. Any other answer does neither.
    if (decision == 0) PlantResistantStrain();
    if (decision == 1) SlowPlayersBlight(0.25);
  }

  static void PlantResistantStrain() {
    const ProvinceList sick = CurableLandOf(Factions::Russet);
    // This can be empty even though IsDue() saw five blighted provinces, since that count includes
    // centres.
    if (sick.empty()) return;
    Hex_Info& province = *Random::Pick(sick);
    // The modifier goes on the same province that is cured on the next line, so the one freed of
    // blight is also the one that resists it.
    AddProvinceModifier(province, "Resistant Strain", ModifierImages::HappyUp, {{HexModifierEffects::BlightGain, -8}});
    Blight().RemoveBlightFromTile(province);
  }
};

struct FearOfNewCultivar : FollowUpEvent {
  FearOfNewCultivar() : FollowUpEvent("Fear of New Cultivar", 120, PulseTag::Sec) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Returns before the blight is slowed: choice 0 trades the whole benefit for salt with all.
    if (decision == 0) return AddSaltToAll(15);
    // Choice 1 costs 10 happiness and slows the blight by 0.1; any later choice gives 5 and slows
    // it by 0.15.
    AddHappiness(decision == 1 ? -10 : 5);
    SlowPlayersBlight(decision == 1 ? 0.1 : 0.15);
  }
};

// ---- Force

struct MilitarizeBlightReductionDecision : DecisionClassBasisMethods {
  MilitarizeBlightReductionDecision()
      : DecisionClassBasisMethods("Militarize Blight Reduction", {StageTag::None, PulseTag::Sec10, 1}) {}
  bool IsDue() override { return ProbabilityPulseTimeAllowed() && PlayersBlightedProvinces() >= 5; }
  void NotificationResult(int decision) override {
    ResetPulse();
    // Any answer but 1 leaves the rate of the blight as it was.
    if (decision == 1) SlowPlayersBlight(0.1);
  }
};

struct MilitaryInfestedEvent : FollowUpEvent {
  MilitaryInfestedEvent() : FollowUpEvent("Military Infested", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    SlowPlayersBlight(0.05);
    // Goes up by one each time this event is resolved, and nothing here brings it down again.
    ++GetData<MilitaryData>().InfTrainCost;
  }
};

struct BlightedRegionsEvent : FollowUpEvent {
  BlightedRegionsEvent() : FollowUpEvent("Blighted Regions Attacked", 60, PulseTag::Sec) {}
  void NotificationResult(int) override {
    ResetPulse();
    // A tenth of what the player holds now: 2000 potatoes lose 200.
    AddPlayerPotatoes(-(PlayerPotatoCount() / 10));
    ProvinceList sick = CurableLandOf(Factions::Russet);
    for (int cured = 0; cured < 3 && !sick.empty(); ++cured) {
      const Ref<Hex_Info> province = Random::Pick(sick);
      // A drawn province leaves the list, so up to three different ones are cured; with two sick,
      // both are and the loop ends. The copy in province stays valid after the removal.
      RemoveFirst(sick, province);
      Blight().RemoveBlightFromTile(*province);
    }
  }
};

// As with the doctors, these structs can be reached only through this list, so a new event must be
// added to it.
const EventFamily<BlightAppearsEvent, BlightSpreadToCitiesEvent, BlightDecimatesRivalsEvent, AlignmentBlightAidDecision,
                  AlignmentBlightLessensEvent, BlightWarfareEvent, BlightedSeedEvent, BlightedFlowerEvent,
                  BlightInvokesPeityEvent, CropImmunityDecision, FearOfNewCultivar, MilitarizeBlightReductionDecision,
                  MilitaryInfestedEvent, BlightedRegionsEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
