// Starchhenge, the Monolith and the heads of Yeaster Island.
#include "events/landmarks/landmark_event.h"
#include "map/api/hex_info.h"
#include "map/api/hex_modifier_effects.h"

namespace Kolvane {
namespace {

using enum HexModifierEffects;

// One spelling for the province lookup, the surrounding land and the ending of the landmark, which
// all find it by name.
constexpr std::string_view kStarchhenge = "Starchhenge";

// The stones' own province and the land around them take two separate calls. If LandmarkProvince
// gives nothing, the centre is skipped and the surroundings are still asked for.
void AddModifierAtAndAroundTheStones(const std::string& name, ModifierImages image, const ProvinceEffects& effects) {
  if (const Ref<Hex_Info> stones = LandmarkProvince(kStarchhenge)) AddProvinceModifier(*stones, name, image, effects);
  AddModifierAroundLandmark(kStarchhenge, name, image, effects);
}

struct StarchhengeEvent : LandmarkEvent {
  StarchhengeEvent() : LandmarkEvent("Starchhenge", 15) {}
};

struct StarchhengeFertilityEvent : LandmarkEvent {
  StarchhengeFertilityEvent() : LandmarkEvent("Starchhenge Fertility", 15) {}
  void NotificationResult(int) override {
    // Goes straight to the call for the surroundings, without the extra step for the stones' own
    // province that Power and Dies take.
    AddModifierAroundLandmark(kStarchhenge, "Starchhenge Fertility", ModifierImages::Grasslands, {{FarmGain, 30}});
  }
};

struct StarchhengeUnityEvent : LandmarkEvent {
  StarchhengeUnityEvent() : LandmarkEvent("Starchhenge Unity", 15) {}
  void NotificationResult(int) override {
    FactionTable().ForEachNonRussetOriginalFaction([](Factions, FactionData& faction) {
      faction.AddSaltiness(-15);
      // Progress is held at zero from below: 80 becomes 30, while 30 would give -20 and so becomes
      // 0. std::max needs both arguments to have one type, so the subtraction must go on yielding
      // an int. Saltiness gets no such floor here.
      faction.RevoltProgress = std::max(faction.RevoltProgress - 50, 0);
    });
  }
};

struct StarchhengePowerEvent : LandmarkEvent {
  StarchhengePowerEvent() : LandmarkEvent("Starchhenge Power", 15) {}
  void NotificationResult(int) override {
    GetData<FactionOverarchingData>().addAllAttack(Factions::Russet, 0.25);
    AddModifierAtAndAroundTheStones("Mountainous", ModifierImages::Mountainous, {{RangeAPDefend, 0.2}});
    // The modifier above carries only the 0.2 for defence; being mountainous is a property of the
    // province itself and is set one by one.
    for (const Ref<Hex_Info>& province : LandAroundLandmark(kStarchhenge)) province->SetMountainous(true);
  }
};

struct StarchhengeDiesEvent : LandmarkEvent {
  StarchhengeDiesEvent() : LandmarkEvent("Starchhenge Dies", 45) {}
  void NotificationResult(int) override {
    // The modifier is placed before EndLandmark, while the landmark it is looked up by still
    // stands. Keep that order.
    AddModifierAtAndAroundTheStones("Soulless Land", ModifierImages::Chains, {{FarmGain, -15}});
    EndLandmark(kStarchhenge);
  }
};

struct MonolithFacesEvent : LandmarkEvent {
  MonolithFacesEvent() : LandmarkEvent("Monolith Faces", 15) {}
};

struct YeasterNativesEvent : LandmarkEvent {
  YeasterNativesEvent() : LandmarkEvent("Yeaster Natives", 30) {}
  void NotificationResult(int) override {
    // Without such a province the event passes with no effect. Only the loyalty is set here; no
    // call changes who holds the island.
    if (const Ref<Hex_Info> island = LandmarkProvince("Yeaster Island")) island->SetLoyalty(Factions::Fingerling);
  }
};

struct YeasterIslandEvent : LandmarkEvent {
  YeasterIslandEvent() : LandmarkEvent("Yeaster Island", 45) {}
  void NotificationResult(int) override { AddHappiness(8); }
};

const EventFamily<StarchhengeEvent, StarchhengeFertilityEvent, StarchhengeUnityEvent, StarchhengePowerEvent,
                  StarchhengeDiesEvent, MonolithFacesEvent, YeasterNativesEvent, YeasterIslandEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
