// The Whites build a citadel at the player's expense, and send a smaller bill besides.

#include "capital/api/victory_points.h"
#include "construction/api/construction.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "notifications/api/event_effects.h"

namespace Kolvane {
namespace {

// The later events find the site by this name, which is all that a save needs to hold.
constexpr char kCitadelName[] = "White Citadel";
// TroubledCitadelEnding removes the modifier by this name, so adding and removing must share it.
constexpr char kWorksModifier[] = "Citadel Construction";
// Used both to draw the city and as the value of the Variant modifier. They have to agree, or the
// city would look different after loading.
constexpr int kCitadelPicture = 1;

// Land already under construction is ruled out, which also keeps a marked citadel site from being
// picked again.
bool CouldBeSite(const Hex_Info& land) {
  return !land.construction() && !land.city() && !land.capital() && !land.monument() && !land.beingAttacked();
}

// Empty land of the player's, or else land that can be cleared, or else anyone's.
Ref<Hex_Info> MakeRoomForCitadel() {
  // Each step is tried only if the one before finds nothing. With two built-up provinces at
  // development 120 and 40 and no empty one, the first search fails and the second clears the
  // province at 40. If both stood at 100 or more, the search would move on to the whole map.
  const ProvinceList own = ProvincesWhere(LandOf(Factions::Russet), CouldBeSite);
  if (auto empty = FirstProvinceWhere(own, [](const Hex_Info& land) { return land.building() == kNoBuilding; })) {
    return empty;
  }
  if (auto cleared = LastProvinceWhere(own, [](const Hex_Info& land) { return land.development() < 100; })) {
    cleared->TryRemoveBuilding();
    return cleared;
  }
  // Owners no longer matter at this point, so the citadel may end up on foreign land;
  // CitadelEnding deals with that. The result is empty when nothing fits, and the caller must
  // check for it.
  return LastProvinceWhere(AllLand(), [](const Hex_Info& land) { return CouldBeSite(land) && !land.beingSpied(); });
}

struct WhiteCitadelDecision : DecisionClassBasisMethods {
  WhiteCitadelDecision() : DecisionClassBasisMethods("Citadel in the Works") {}
  bool IsDue() override {
    // There are two ways to qualify: alignment with White at 90 or more, or a development of at
    // least 250 with no grudge from White. A player whose rival is White is turned away in both
    // cases.
    const bool trusted = PlayerAlignment() == Factions::White && GetData<WorldData>().alignmentValue >= 90;
    const bool admired = GetData<BuildingData>().development >= 250 && FactionOf(Factions::White).Saltiness() <= 0;
    // More than 9999 means at least 10000, twice the 5000 that accepting costs.
    return PlayerRival() != Factions::White && (trusted || admired) && PlayerPotatoCount() > 9999;
  }
  void NotificationResult(int decision) override {
    if (decision != 0) return;
    AddPlayerPotatoes(-5000);
    const Ref<Hex_Info> site = MakeRoomForCitadel();
    if (!site) return;
    // The name is the only link to the later events, which look it up with ProvinceNamed. Renaming
    // the province would cut the site off from the choices and endings.
    site->SetProvinceName(kCitadelName);
    // Keeps the site from being built on while work goes on. The owner isn't changed here, only
    // the loyalty.
    AddProvinceModifier(*site, kWorksModifier, ModifierImages::Builder, {{HexModifierEffects::NoBuild, 1}});
    site->SetLoyalty(Factions::White);
    site->SetConstruction(true);
  }
};

struct CitadelTroublesDecision : FollowUpEvent {
  CitadelTroublesDecision() : FollowUpEvent("Citadel Troubles", 90) {}
  void NotificationResult(int decision) override {
    // The first choice lowers the development cap by 5; any other keeps the cap and adds 5 salt
    // with White.
    decision == 0 ? AddDevelopmentCap(-5) : AddSalt(Factions::White, 5);
  }
};

struct CityResearchersDecision : FollowUpEvent {
  CityResearchersDecision() : FollowUpEvent("City Researchers", 60) {}
  void NotificationResult(int decision) override {
    // Refusing is free: no potatoes are taken and no research is given.
    if (decision != 0) return;
    AddSafePlayerPotatoes(-500);
    AddResearchPoints(ResearchTree::Stability, 2);
  }
};

struct SlowCitadelDecision : FollowUpEvent {
  SlowCitadelDecision() : FollowUpEvent("Slow Citadel Progress", 60) {}
  void NotificationResult(int decision) override {
    decision == 0 ? AddPlayerPotatoes(-1000) : AddSalt(Factions::White, 5);
  }
};

struct CitadelProposalDecision : FollowUpEvent {
  CitadelProposalDecision() : FollowUpEvent("Citadel Proposal", 60) {}
  void NotificationResult(int decision) override {
    // Unlike in CitadelTroublesDecision, turning this down brings no salt.
    if (decision == 0) AddDevelopmentCap(-5);
  }
};

struct CitadelChoicesDecision : FollowUpEvent {
  CitadelChoicesDecision() : FollowUpEvent("Citadel Choices", 60) {}
  void NotificationResult(int decision) override {
    const Ref<Hex_Info> citadel = ProvinceNamed(kCitadelName);
    // Only the second choice strengthens the citadel, and only while a province still bears its
    // name.
    if (decision != 1 || !citadel) return;
    AddProvinceModifier(*citadel, "Strong Citadel", ModifierImages::HP, {{HexModifierEffects::DefendHP, 0.3}});
  }
};

// ---- The endings

// Hands the site to the player, whoever has come to hold it, and finishes it.
class CitadelEnding : public FollowUpEvent {
 public:
  // Final, so an ending can vary only what Finish does. The site becomes the player's before
  // Finish runs, and with no site Finish isn't called at all, so rewards placed there, such as the
  // alignment in BeautifulCitadelEnding, are skipped too.
  void NotificationResult(int) final {
    const Ref<Hex_Info> citadel = ProvinceNamed(kCitadelName);
    if (!citadel) return;
    if (!citadel->IsPlayers()) citadel->FactionChange(Factions::Russet);
    Finish(*citadel);
  }

 protected:
  explicit CitadelEnding(std::string title) : FollowUpEvent(std::move(title), 120) {}
  virtual void Finish(Hex_Info& citadel) = 0;
};

// The works' modifier and mark stay, so nobody builds there or attacks it.
void FoundCity(Hex_Info& citadel, int picture) {
  citadel.DestroyImagery();
  citadel.SetCity(true);
  citadel.PlaceCity(picture);
  GetData<WorldData>().tapReward += 30;
  FactionOf(Factions::Russet).VictoryPoints->ConqueredCities.push_back(Factions::White);
}

struct CitadelCompleteEnding : CitadelEnding {
  CitadelCompleteEnding() : CitadelEnding("Citadel Complete!") {}
  void Finish(Hex_Info& citadel) override { FoundCity(citadel, 0); }
};

struct TroubledCitadelEnding : CitadelEnding {
  TroubledCitadelEnding() : CitadelEnding("Troubled Citadel") {}
  void Finish(Hex_Info& citadel) override {
    // FoundCity leaves this modifier in place, but here a building follows, so the ban on building
    // is lifted first.
    citadel.RemoveModifier(kWorksModifier, false);
    GiveBuilding(citadel, BuildingType(BuildingFamily::Fortress, 4));
  }
};

struct BeautifulCitadelEnding : CitadelEnding {
  BeautifulCitadelEnding() : CitadelEnding("Beautiful Citadel Complete!") {}
  // The same picture number, 1, goes to FoundCity for now and into the Variant modifier for later
  // loads.
  void Finish(Hex_Info& citadel) override {
    FoundCity(citadel, kCitadelPicture);
    // A loaded map reads the picture from this.
    AddProvinceModifier(citadel, "Beautiful Citadel", ModifierImages::Legendary,
                        {{HexModifierEffects::Variant, kCitadelPicture}});
    AddAlignment(20);
    AddHappiness(10);
  }
};

// ---- The bill

struct Whites_Building_Bill_Event : DecisionClassBasisMethods {
  Whites_Building_Bill_Event() : DecisionClassBasisMethods("Building Bill", {StageTag::None, PulseTag::Sec, 0.0005}) {}
  bool IsDue() override { return PlayerAlignment() == Factions::White && ProbabilityPulseTimeAllowed(); }
  void NotificationResult(int decision) override {
    // Paying costs 500 potatoes and gains 10 alignment. Declining keeps the potatoes but loses 5
    // alignment.
    if (decision == 0) {
      AddPlayerPotatoes(-500);
      AddAlignment(10);
    }
    if (decision == 1) AddAlignment(-5);
  }
};

const EventFamily<WhiteCitadelDecision, CitadelTroublesDecision, CityResearchersDecision, SlowCitadelDecision,
                  CitadelProposalDecision, CitadelChoicesDecision, CitadelCompleteEnding, TroubledCitadelEnding,
                  BeautifulCitadelEnding, Whites_Building_Bill_Event>
    kEvents;

}  // namespace
}  // namespace Kolvane
