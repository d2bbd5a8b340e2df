// What the four named blight doctors do once the player listens to them.

#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "special_events/api/blight.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/api/special_event.h"

namespace Kolvane {
namespace {

// Doctor IDs as FindDoctor() takes them. Pirole's decision never looks him up, so he has none
// here.
constexpr int kBrigus = 2;
constexpr int kNorland = 3;
constexpr int kViridus = 4;

// The result may be null once a doctor has left the map, so callers test it before use.
Ref<BlightDoctorWanderer> FindDoctor(int doctorID) { return GetSystem<IBlightDoctorSystem>().FindDoctor(doctorID); }

// A doctor who has left the map says nothing.
void DoctorSays(int doctorID, std::string message) {
  const Ref<BlightDoctorWanderer> doctor = FindDoctor(doctorID);
  if (!doctor) return;
  const Shared<BlightDoctorPersonality> who = doctor->blightDoctorPersonality();
  Speak(who->communicationID, who->wandererName, {.message = std::move(message)});
}

// ---- Pirole, the idealist

struct PiroleMissionBlightDecision : DecisionClassBasisMethods {
  PiroleMissionBlightDecision() : DecisionClassBasisMethods("Pirole's Mission") {}
  bool IsDue() override { return true; }
  void NotificationResult(int decision) override {
    // The pulse is reset first in each result here, ahead of any early return, so it happens
    // whatever the player answered.
    ResetPulse();
    // Choice 0 costs 5000 potatoes and choice 1 takes 6 off the development cap. The cure event
    // below starts with either.
    if (decision == 0) AddSafePlayerPotatoes(-5000);
    if (decision == 1) AddDevelopmentCap(-6);
    StartSpecialEvent(SpecialEventTypes::BlightCure);
  }
};

// ---- Viridus, the fool

struct IdiotBlightDoctorDecisions : DecisionClassBasisMethods {
  IdiotBlightDoctorDecisions() : DecisionClassBasisMethods("Idiot Blight Doctor", {StageTag::None, PulseTag::Min}) {}
  // Viridus is looked up last, only when the pulse, the stage and the 90 seconds already allow the
  // event.
  bool IsDue() override { return PulseStageAllowed() && CheckForSecondsPassed(90) && IsOnPlayersLand(); }
  void NotificationResult(int decision) override {
    ResetPulse();
    if (decision != 1) return;
    // He is looked up again because he may have left between the notice and the answer.
    if (const auto viridus = FindDoctor(kViridus)) GetSystem<IBlightDoctorSystem>().DeleteWanderer(viridus);
  }

  static bool IsOnPlayersLand() {
    const Ref<BlightDoctorWanderer> viridus = FindDoctor(kViridus);
    // False if Viridus is gone, has no current location or stands on someone else's land; the
    // tests run in that order so that no null is followed.
    return viridus && viridus->CurrentLocation && viridus->CurrentLocation->IsPlayers();
  }
};

struct ViridusDeadEvent : FollowUpEvent {
  ViridusDeadEvent() : FollowUpEvent("Viridus Dead", 40) {}
  void NotificationResult(int) override {
    ResetPulse();
    HaveWords(Factions::Green,
              {.message = "How dare you! Viridus was a national hero. He may have been a complete imbicile, but his "
                          "heroic presence has inspired many! If they survive. <color=red>+25 Salt</color>",
               .mood = "ANGRY",
               .reply = "We did the world a service.",
               .lastWord = "...we will neither confirm nor deny that statement."});
    // The message above quotes this number, so the two must change together. The happiness limit
    // is raised as well, which the message does not mention.
    AddSalt(Factions::Green, 25);
    AddHappinessLimit(20);
  }
};

// ---- Brigus, the engineer

struct BrigusImprovementsDecision : FollowUpEvent {
  BrigusImprovementsDecision() : FollowUpEvent("Brigus Improvements", 30) {}
  void NotificationResult(int decision) override {
    ResetPulse();
    // Only choice 0 pays for the improvements; any other answer costs nothing here.
    if (decision == 0) AddSafePlayerPotatoes(-2500);
  }
};

struct CompostCentersEvent : FollowUpEvent {
  CompostCentersEvent() : FollowUpEvent("Compost Centers", 60) {}
  void NotificationResult(int) override {
    ResetPulse();
    DoctorSays(kBrigus,
               "Good news. I've made improvements on the blueprints of our compost centers. Their construction can "
               "now be expidited. <color=green>-20 Seconds Compost Build Time</color>");
    // Shortens the build time of the whole compost center family by the 20 seconds that the
    // message promises.
    GetData<BuildingData>().AddBuildTime(BuildingFamily::CompostCenter, -20);
  }
};

struct BrigusCompostCentersEvent : DecisionClassBasisMethods {
  BrigusCompostCentersEvent() : DecisionClassBasisMethods("Brigus Compost Centers", {StageTag::None, PulseTag::Min}) {}
  bool IsDue() override {
    // More than three means that the fourth compost center is the first to make this due.
    return PulseAllowed() && CheckForSecondsPassed(60) && FactionOf(Factions::Russet).BuildingCount.CompostCenters > 3;
  }
  void NotificationResult(int) override {
    ResetPulse();
    DoctorSays(kBrigus,
               "More good news. I've made some improvements to the surrounding infrastructure of your current compost "
               "centers. They should now be easier to develop on. <color=green>Each Tile With Compost Centers Gain "
               "Modifier: -50% Development Cost</color>");
    // Goes through the land as it is now. A compost center built later does not get this modifier
    // from here.
    for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) {
      if (!IsBuildingOf(BuildingFamily::CompostCenter, province->building())) continue;
      // The 0.5 is what the message calls -50% development cost, so a change to one needs a change
      // to the other.
      AddProvinceModifier(*province, "Brigus Improvements", ModifierImages::Development,
                          {{HexModifierEffects::DevelopmentEfficiency, 0.5}});
    }
  }
};

// ---- Norland, who has a use for the blight

// The player's provinces in which this people lives. A player who has lost their rival has no such people.
ProvinceList HomesOf(Factions people) {
  // The empty list lets callers loop without a test for a missing rival.
  return people == Factions::NoFaction ? ProvinceList() : ProvincesWhere(LandOf(Factions::Russet), LoyalTo(people));
}

void InfectHomesOf(Factions people) {
  for (const Ref<Hex_Info>& province : HomesOf(people)) {
    // Provinces that are already blighted are passed over, so the blight is not added to them
    // twice.
    if (!province->IsBlighted()) GetSystem<IBlightSystem>().AddBlightToTile(*province);
  }
}

struct NorlandSpreadsBlightDecision : DecisionClassBasisMethods {
  NorlandSpreadsBlightDecision() : DecisionClassBasisMethods("Norland Spreads Blight") {}
  bool IsDue() override { return true; }
  void NotificationResult(int decision) override {
    ResetPulse();
    // The rival is asked for at the moment of the answer. Only choice 0 spreads the blight, and
    // only to the player's own provinces where that rival's people live.
    if (decision == 0) InfectHomesOf(PlayerRival());
  }
};

struct BlightTargetedCommunitiesEvent : FollowUpEvent {
  BlightTargetedCommunitiesEvent() : FollowUpEvent("Blight Targeted Communities", 15) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The homes are worked out afresh, so they can differ from those infected earlier if land or
    // loyalty has changed since. No test for blight is made: each home gets the modifier.
    for (const Ref<Hex_Info>& province : HomesOf(PlayerRival())) {
      AddProvinceModifier(*province, "Norland's Work", ModifierImages::Chains,
                          {{HexModifierEffects::RebellionSizeFromDevPercent, -0.5}});
    }
    // Norland speaks even when there were no homes to change, provided he is still on the map.
    DoctorSays(kNorland, "Perfect. The deed has been done. I'm sure you will enjoy the outcome.");
  }
};

struct NorlandsWorkDecision : FollowUpEvent {
  NorlandsWorkDecision() : FollowUpEvent("Norland's Work", 60) {}
  // The answer makes no difference here; Norland gives his thanks either way.
  void NotificationResult(int) override {
    ResetPulse();
    DoctorSays(kNorland, "How kind of you! I will not forget this.");
  }
};

struct RebellionsHitWithBlightEvent : FollowUpEvent {
  RebellionsHitWithBlightEvent() : FollowUpEvent("Rebellions Hit With Blight", 45) {}
  void NotificationResult(int) override {
    ResetPulse();
    // The rival may be gone by now. HomesOf() covers that case for the events above, but this
    // modifier goes on the faction itself and needs its own test.
    if (PlayerRival() == Factions::NoFaction) return;
    AddFactionModifier(PlayerRival(), "Norland's Gratitude", ModifierImages::Skeleton,
                       {{FactionModifierEffects::RebellionSizeGain, -1.0}});
  }
};

struct RussetsTargetedBlightEvent : DecisionClassBasisMethods {
  RussetsTargetedBlightEvent()
      : DecisionClassBasisMethods("Russets Targeted by Blight", {StageTag::None, PulseTag::Sec40, 2}) {}
  bool IsDue() override {
    // The false leaves out blight centres, so a player whose only blighted provinces are centres
    // does not set this off.
    return ProbabilityPulseTimeAllowed() && !GetSystem<IBlightSystem>().BlightTileList(Factions::Russet, false).empty();
  }
  void NotificationResult(int) override {
    ResetPulse();
    // Takes the player's provinces whose people are loyal to the Russets, and infects those that
    // are still healthy.
    InfectHomesOf(Factions::Russet);
  }
};

// The structs sit in an unnamed namespace and nothing else mentions them, so an event left out of
// this list would be out of the game's reach. A new one has to be added here.
const EventFamily<PiroleMissionBlightDecision, IdiotBlightDoctorDecisions, ViridusDeadEvent, BrigusImprovementsDecision,
                  CompostCentersEvent, BrigusCompostCentersEvent, NorlandSpreadsBlightDecision,
                  BlightTargetedCommunitiesEvent, NorlandsWorkDecision, RebellionsHitWithBlightEvent,
                  RussetsTargetedBlightEvent>
    kEvents;

}  // namespace
}  // namespace Kolvane
