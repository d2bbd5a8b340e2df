/*
 * Carries out what the player can do toward a faction, apart from loans. ActionAvailable decides
 * by the faction's relation to the player whether an action is offered, and DoActionEffect applies
 * it at once without testing the price. Gifts and insults have a countdown that limits their
 * benefit but not their use, and the checks started in their constructors run it down.
 */
#include "ai/diplomacy/actions.h"

#include <algorithm>

#include "ai/api/ai_base_values.h"
#include "ai/api/diplomacy_data.h"
#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "factions/api/faction_data.h"
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "online/api/achievements.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

constexpr int BASE_TRUCE_ACCEPTANCE_SALTINESS_CAP = 75;
constexpr int TRUCE_ACCEPTANCE_AGGRESSIVE_MULTIPLIER = 10;
constexpr int TRUCE_ACCEPTANCE_MILITARY_GEN_DIFFERENCE_MULTIPLIER = 5;
constexpr double TRUCE_ACCEPTANCE_TERRITORY_DIFFERENCE_MULTIPLIER = 0.25;
constexpr int AGGRESSIVE_TRUCE_MULTIPLIER = 300;
constexpr int TRIBUTE_SALTINESS_MULTIPLIER = 10;
constexpr int TRIBUTE_MILITARY_GEN_DIFFERENCE_MULTIPLIER = 500;
constexpr int TRIBUTE_DAY_MULTIPLIER = 75;
constexpr int TRIBUTE_ALIGNMENT_MULTIPLIER = 30;

constexpr std::array insultResponses = {"Hey... that wasn't very nice...", "Wait, uh... No you!",
                                        "Ugh! It's like high school all over again...", "Stop it!",
                                        "Sticks and steel may skin my peel, but words will never hurt me!"};

// Stops at 0, which the actions read as ready again.
void CountDown(int& days) {
  if (days > 0) --days;
}

// Each faction has its own countdown, so a gift to one does not delay the effect of a gift to
// another.
class GiftTimeRemainingCheck final : public MinuteCheck {
  void DoCheck() override {
    for (Factions faction : FactionTable().Keys()) CountDown(FactionOf(faction).daysUntilGiftRefreshed);
  }
};

// A single countdown for all factions: insulting one uses up the happiness to be had from
// insulting the next.
class InsultCountdownCheck final : public MinuteCheck {
  void DoCheck() override { CountDown(GetData<DiplomacyData>().insultReset); }
};

int Aggression(Factions faction) { return FactionDescriptions().Behaviour(faction).Aggressive; }

// Positive when the faction's army is ahead of the one in the player's capital, negative when it
// is behind.
int GenerationLead(Factions faction) { return FactionOf(faction).ArmyGeneration() - CapitalProvince().army()->Gen; }

void MakeTruce(Factions faction, int days) {
  AddFactionModifier(faction, "Truce", ModifierImages::Allied, {{FactionModifierEffects::Truce, 1}}, days);
}

}  // namespace

// ---- Gifts

void SendGiftDAction::ChangeSlider(int steps) {
  // Four steps make a gift of 1000 potatoes and 4 saltiness. The values are static and stay until
  // the next change, and the number of steps is not limited here.
  GiftAmount = steps * GIFT_SLIDER_INCREMENT_VALUE;
  SaltDecreaseAmount = steps * SALT_REDUCTION_PER_INCREMENT;
}

// Started with the action, so a second instance would run the countdowns at double speed.
SendGiftDAction::SendGiftDAction() { StartCheck<GiftTimeRemainingCheck>(); }

bool SendGiftDAction::ActionAvailable(Factions faction) const {
  return Extension_Methods::OriginalNonPlayerFactions(faction) && faction != PlayerRival();
}

void SendGiftDAction::DoActionEffect(Factions faction) {
  FactionData& record = FactionOf(faction);
  // Within the waiting time the gift is still paid in full below but no longer lowers saltiness.
  if (record.daysUntilGiftRefreshed <= 0) {
    record.AddSaltiness(-SaltDecreaseAmount);
    record.daysUntilGiftRefreshed += DAYS_UNTIL_GIFT_REFRESH;
  }
  PayFaction(faction, GiftAmount);
}

// ---- Maps

bool PurchaseMapsDAction::ActionAvailable(Factions faction) const {
  Log::Info("Diplomacy Faction: {0}", faction);
  return faction != PlayerRival();
}

void PurchaseMapsDAction::DoActionEffect(Factions faction) {
  PayFaction(faction, MAPS_COST);
  for (const Ref<Hex_Info>& province : LandOf(faction)) province->SetKnownOnMap(true);
}

// ---- Truces

bool NegotiateTruceDAction::FactionAllowsTruce(Factions faction) {
  const int landLead = Count(LandOf(faction)) - Count(LandOf(Factions::Russet));
  // One generation ahead, an aggression of 2 and 8 more provinces give 75 - 5 - 20 - 2 = 48, so
  // the faction agrees up to a saltiness of 47. A faction that is behind in generation or land
  // gets a higher cap.
  const int cap = BASE_TRUCE_ACCEPTANCE_SALTINESS_CAP -
                  TRUCE_ACCEPTANCE_MILITARY_GEN_DIFFERENCE_MULTIPLIER * GenerationLead(faction) -
                  TRUCE_ACCEPTANCE_AGGRESSIVE_MULTIPLIER * Aggression(faction) -
                  ToInt(TRUCE_ACCEPTANCE_TERRITORY_DIFFERENCE_MULTIPLIER * landLead);
  return FactionOf(faction).saltiness < cap && faction != PlayerRival();
}

int NegotiateTruceDAction::TruceTributeRequirement(Factions faction) {
  // One generation ahead, an aggression of 2, a saltiness of 20 and day 4 make 500 + 600 + 200 +
  // 300 = 1600 potatoes.
  int tribute = TRIBUTE_MILITARY_GEN_DIFFERENCE_MULTIPLIER * GenerationLead(faction) +
                AGGRESSIVE_TRUCE_MULTIPLIER * Aggression(faction) +
                TRIBUTE_SALTINESS_MULTIPLIER * FactionOf(faction).saltiness + TRIBUTE_DAY_MULTIPLIER * Day();
  if (faction == PlayerAlignment()) {
    tribute += TRIBUTE_ALIGNMENT_MULTIPLIER * GetSystem<IManagePlayerAlignment>().AlignmentValue();
  }
  // A faction far behind in generation can bring the sum below zero, and PayFaction would then
  // take potatoes from it and give them to the player.
  return std::max(tribute, 0);
}

// Tells only whether talks are possible. The faction's consent is FactionAllowsTruce, which
// neither this nor DoActionEffect consults, so the caller has to ask it.
bool NegotiateTruceDAction::ActionAvailable(Factions faction) const { return faction != PlayerRival(); }

void NegotiateTruceDAction::DoActionEffect(Factions faction) {
  PayFaction(faction, TruceTributeRequirement(faction));
  MakeTruce(faction, TRUCE_DAYS);
  Speak(faction, {.message = FactionDescriptions().TruceDescription(faction), .mood = "happy"});
}

// ---- Admitting inferiority

bool AdmitInferiorityDAction::ActionAvailable(Factions faction) const { return faction == PlayerRival(); }

void AdmitInferiorityDAction::DoActionEffect(Factions faction) {
  GetData<DiplomacyData>().inferiorityAdmitted = true;
  AddHappiness(-HAPPINESS_REDUCTION);
  GetSystem<IManagePlayerRivalry>().SetRivalryValue(0);
  AddSalt(faction, -RIVAL_SALTINESS_REDUCTION);
  // Goes straight to the modifier, since NegotiateTruceDAction is closed to the rival.
  MakeTruce(faction, ADMIT_DEFEAT_TRUCE_DAYS);
  // Half of what the player holds at this moment, so 1001 potatoes cost 500 and the price needs no
  // test beforehand.
  PayFaction(faction, PlayerPotatoCount() / 2);
  for (const Ref<Hex_Info>& province : LandOf(faction)) {
    // That is 225 troops in each province, so the price grows with the size of the rival's realm.
    Reinforce(*province, {RIVAL_TROOP_BOOST, RIVAL_TROOP_BOOST, RIVAL_TROOP_BOOST});
  }
  AddFactionModifier(faction, "Victorious", ModifierImages::Prestige,
                     {{FactionModifierEffects::TrainAddition, 15}, {FactionModifierEffects::AllAP, 0.25}});
  Speak(faction, {.message = FactionDescriptions().SuperiorityDescription(faction), .mood = "happy"});
  UnlockAchievement("Mercy!");
}

// ---- Insults

InsultDAction::InsultDAction() { StartCheck<InsultCountdownCheck>(); }

bool InsultDAction::ActionAvailable(Factions faction) const { return faction != PlayerAlignment(); }

void InsultDAction::DoActionEffect(Factions faction) {
  DiplomacyData& data = GetData<DiplomacyData>();
  // Only the happiness waits for the countdown. The salt below is added by every insult, so
  // repeating one within five days just angers the faction.
  if (data.insultReset <= 0) {
    AddHappiness(HAPPINESS_GAIN_FROM_INSULT);
    data.insultReset = DAYS_UNTIL_INSULTS_WORK_AGAIN;
  }
  AddSalt(faction, SALT_GAIN_FROM_INSULT);
  Speak(faction, {.message = Random::Pick(insultResponses), .mood = "SAD"});
  UnlockAchievement("If You Had Any Feet, They Would Stink!");
}

}  // namespace Kolvane
