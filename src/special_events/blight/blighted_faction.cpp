/*
 * Raises the Blighted as a new faction once the blight is widespread, and runs the special event
 * that stands for it. A check started with the service tests the spread and calls CreateBlight one
 * time. That call founds the faction, takes infected provinces from the original factions, turns
 * one of them into a city and then announces the rise. The steps depend on this order, since
 * provinces can only change hands to a faction that is already in the tables.
 */
#include "special_events/blight/blighted_faction.h"

#include "ai/api/ai_base_values.h"
#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "core/api/mode_information.h"
#include "map/api/hex_gen.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "special_events/ui/blighted_menu.h"

namespace Kolvane {
namespace {

constexpr int kInfectedInEveryFaction = 5;
constexpr int kInfectedInAll = 45;
constexpr int kProvincesFromEachFaction = 3;
constexpr int kDesireToAttackBlighted = 30;
constexpr int kBlightedDesireToAttack = 115;

// Either each original faction has at least 5 infected provinces, or, outside Tournament, they
// have 45 between them. Counts of 30 and 15 with none elsewhere are enough for the second rule but
// not for the first. Centers are left out of both counts.
bool BlightHasTakenHold() {
  bool inEveryFaction = true;
  int total = 0;
  FactionTable().ForEachOriginalFaction([&](Factions faction, FactionData&) {
    const int infected = Count(GetSystem<IBlightSystem>().BlightTileList(faction, /*alsoCenters=*/false));
    inEveryFaction = inEveryFaction && infected >= kInfectedInEveryFaction;
    total += infected;
  });
  return inEveryFaction || (CampaignMode() != GameModes::Tournament && total >= kInfectedInAll);
}

class SpawnBlightedFactionCheck final : public MinuteCheck {
  void DoCheck() override {
    // The service starts this check in every campaign, so one in which the faction has already
    // risen ends it here.
    if (GetData<NotificationSaveData>().BlightFactionData->EventStarted) return Stop();
    Log::Info("Blight check happenoo");
    // The preference counts as allowed when it is not set. The check goes on running while it is
    // off, so switching it on later in the campaign still takes effect.
    if (Preferences::GetInt("allowBlighted", 1) != 1) {
      return Log::Info("Blight faction check happening but the blighted isn't allowed.");
    }
    if (!BlightHasTakenHold()) return;
    Stop();
    GetSystem<IBlightedFactionSystem>().CreateBlight();
  }
};

// Overwrites an entry that exists, so a target gets no second entry here.
void SetAttackDesire(FactionData& attacker, Factions target, int desire) {
  std::vector<FactionData::FactionToInt>& bonuses = attacker.AttackFactionsBonusProbability();
  if (auto* bonus = Extension_Methods::GetValue(bonuses, target)) {
    bonus->value = desire;
  } else {
    bonuses.push_back({target, desire});
  }
}

// The faction joins the table before its research is raised and its modifier added. The desire to
// attack is set both ways: 30 for the others against the Blighted, 115 for the Blighted against
// each of them.
void FoundFaction(const AI_Base_Values& character) {
  using enum FactionModifierEffects;
  const auto blighted = MakeShared<FactionData>(Factions::Blighted, /*Clear=*/false);
  FactionTable().Add(blighted);
  // One level at a time, so that it gets whatever each brings.
  for (int step = 0; step < character.StartingTech; ++step) blighted->SetResearchLevel(blighted->ResearchLevel() + 1);
  blighted->Potatoes = character.StartingPotatoes;
  FactionTable().ForEachOriginalFaction([&](Factions faction, FactionData& data) {
    SetAttackDesire(data, Factions::Blighted, kDesireToAttackBlighted);
    SetAttackDesire(*blighted, faction, kBlightedDesireToAttack);
  });
  AddFactionModifier(Factions::Blighted, "Spiteful Zeal", ModifierImages::Skeleton, {{AllHP, 0.2}, {AllAP, 3.0}});
}

bool IsBusy(const Hex_Info& province) {
  return province.construction() || province.beingAttacked() || province.beingSpied();
}

// A draw is wasted on a province that cannot be taken, or that has been drawn before.
ProvinceList TakeProvinces() {
  // A difficulty modifier of 2 gives 400 + 200 = 600 artillery, and 1200 of each of the other two
  // troop kinds.
  const int artillery = 400 + 100 * ToInt(CampaignOptions().blightedFactionDifficultyModifier);
  ProvinceList taken;
  FactionTable().ForEachOriginalFaction([&](Factions faction, FactionData&) {
    // The list is made once per faction and does not shrink as provinces are taken. The same one
    // can therefore be drawn twice, and a faction loses three at most.
    const ProvinceList infected = GetSystem<IBlightSystem>().BlightTileList(faction, /*alsoCenters=*/true);
    for (int draw = 0; draw < kProvincesFromEachFaction && !infected.empty(); ++draw) {
      Hex_Info& province = *Random::Pick(infected);
      if (IsBusy(province) || province.city() || province.capital()) continue;
      province.FactionChange(Factions::Blighted);
      // Replaces the army that stood there instead of joining it.
      province.ChangeArmy(TroopCounts{2 * artillery, 2 * artillery, artillery}, /*add=*/false);
      taken.push_back(province);
    }
  });
  return taken;
}

void FoundCity(const ProvinceList& taken) {
  // When each draw was wasted, the faction starts without land and without a city.
  if (taken.empty()) return;
  Ref<Hex_Info> site = taken.front();
  for (const Ref<Hex_Info>& province : taken) {
    // The first province taken is the fallback. A later one must be strictly more developed, so of
    // 2, 5 and 5 the second is chosen.
    if (province->development() > site->development() && !IsBusy(*province) && !province->monument()) site = province;
  }
  site->SetLoyalty(Factions::Blighted);
  site->TryRemoveBuilding();
  site->SetCity(true);
  site->AddModifier(CityWalls());
  site->PlaceCity();
  site->DestroyImagery();
}

void AnnounceRise() {
  Notify(
      "Those afflicted by the blight now find their loyalties aligned with the blight. <color=red>Provinces with the "
      "blight will slowly defect to the Blighted faction over time.</color>",
      "The Blighted Rise", NotificationImages::BlightKing);
  Speak(Factions::Blighted,
        {.message = FactionDescriptions().GreetingDescription(Factions::Blighted), .mood = "angry"});
  // Sets the started flag that SpawnBlightedFactionCheck looks at, so the faction is not raised
  // again after a load.
  StartSpecialEvent(SpecialEventTypes::BlightFaction);
  Sounds().PlayMusic("blight_music");
}

}  // namespace

void BlightedFactionSpecialEvent::SpecialEventEndEffects() {
  Sounds().PlayMusic("normal");
  SpecialEvent::SpecialEventEndEffects();
}

void BlightedFactionSpecialEvent::SpecialEventLoad() {
  Log::Info("Blight Faction Loading Special Event Load.");
  Log::Info("Blight Faction event started load");
  SpecialEvent::SpecialEventLoad();
}

void BlightedFactionSpecialEvent::ButtonAction() { BlightMenu->EnableMenu(); }

SpecialEventData& BlightedFactionSpecialEvent::Record() const {
  return *GetData<NotificationSaveData>().BlightFactionData;
}

void BlightedFactionCreationSystem::InitializeService() { StartCheck<SpawnBlightedFactionCheck>(); }

void BlightedFactionCreationSystem::CreateBlight() {
  const AI_Base_Values& character = FactionDescriptions().Behaviour(Factions::Blighted);
  // Comes before any change because it is the step that throws on a second call. It also gives the
  // faction its entry for land before TakeProvinces hands it any.
  GetSystem<IMapList>().FactionLandDictionary().Add(Factions::Blighted, {});
  FoundFaction(character);
  FoundCity(TakeProvinces());
  AnnounceRise();
}

}  // namespace Kolvane
