// What the other factions do unasked: the nuclear threat, and preying on a player who never attacks.
#include <algorithm>

#include "core/api/mode_information.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/misc_checks.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "military/api/missiles.h"
#include "notifications/api/dialogue.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notify.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Threaten spells this sum out in its dialogue text, so a change here has to be made there too.
constexpr int kRansom = 10000;
constexpr int kBombCost = 5000;

bool WouldThreaten(Factions faction) {
  const FactionData& record = FactionOf(faction);
  return record.saltiness >= 110 && record.researchLevel >= 200 && record.Potatoes >= kBombCost;
}

// The faction pays first, and the weapon type is selected before the shot at one random province
// of the player's land.
void DropBomb(Factions faction) {
  AnswerWith("Then perish.");
  FactionOf(faction).Potatoes -= kBombCost;
  const ProvinceList land = LandOf(Factions::Russet);
  IManageMissiles& missiles = GetSystem<IManageMissiles>();
  missiles.SetMissileTargetMode(false, WeaponryTypes::PotomicBomb);
  missiles.FireMissile(*Random::Pick(land));
  // Every strike is taken from the player's stock, and this bomb was not theirs.
  ++GetData<MilitaryData>().Stock(WeaponryTypes::PotomicBomb);
}

void PayRansom(Factions faction) {
  AddPlayerPotatoes(-kRansom);
  FactionOf(faction).Potatoes += kRansom;
  EndDialogue();
}

// The player's purse is checked once, when the dialogue opens. That result decides both which
// replies are offered and what reply 0 means.
void Threaten(Factions faction) {
  using Replies = std::vector<std::string>;
  const bool canPay = PlayerPotatoCount() >= kRansom;
  Speak(faction, {.message = "You've stood in our way too long, Russets. We have nuclear capabilities. Give us "
                             "<color=red>10000</color> potatoes, or else.",
                  .mood = "ANGRY",
                  .replies = canPay ? Replies{"Fine! Take them!", "The Russets will never submit to you!"}
                                    : Replies{"But I don't have 10000 potatoes!"},
                  .onReply =
                      [faction, canPay](int reply) {
                        // With 10000 potatoes or more, reply 0 pays and reply 1 refuses. With
                        // less, reply 0 is the only one and brings the bomb.
                        const bool pays = canPay && reply == 0;
                        pays ? PayRansom(faction) : DropBomb(faction);
                        // Both values are below the 110 that WouldThreaten asks for, so the
                        // faction must grow saltier before it can threaten again. A player who
                        // could pay gets 60 even after refusing.
                        FactionOf(faction).SetSaltiness(canPay ? 60 : 90);
                      },
                  .mustReply = true});
}

// At most one faction threatens per run: the first in list order that qualifies. On Easy none
// does.
void CheckNuclearThreat() {
  if (GetData<WorldData>().difficulty() == Difficulty::Easy) return;
  const auto first = std::ranges::find_if(kOriginalComputerFactions, WouldThreaten);
  if (first != kOriginalComputerFactions.end()) Threaten(*first);
}

void WarnOfWeakness() {
  Notify(
      "Our nation is new. We have yet to solidfy our place as a true power. We haven't attacked any of our enemies "
      "recently, and  they may start plotting against us.",
      "Enemies Sense Weakness", NotificationImages::Rivalries);
}

// The raises go straight into the records and not into a modifier with a duration, so the daily
// countdown of modifiers does not end them.
void ApplyForeignPressure() {
  Notify(
      "Our inability to launch an offensive has evidently rubbed off on the other nations. <color=red>Each Faction: "
      "+15 Attack Russet Desire, +20% Rebellion Size</color>",
      "Foreign Pressure", NotificationImages::Rivalries);
  FactionTable().ForEachOriginalFaction([](Factions, FactionData& record) {
    record.attackRussetBonusProbability += 15;
    record.extraRebellionModifier += 0.2;
  });
}

// The 15 comes on top of the 15 from ApplyForeignPressure, so a player who stays peaceful through
// both stages faces 30.
void AidRebels() {
  Notify(
      "Our poor offense has caused other nations to think they can get away with interfering with our internal "
      "affairs. <color=red>Each Faction: +15 Attack Russet Desire, +1 Daily Rebellion Progress Gain</color>",
      "Foreign Aid of Rebels", NotificationImages::Rivalries);
  FactionTable().ForEachOriginalFaction([](Factions, FactionData& record) {
    record.attackRussetBonusProbability += 15;
    ++record.RevoltProgressGain;
  });
}

void ProvokeRebels() {
  FactionData& record = FactionOf(Random::Pick(kOriginalComputerFactions));
  Notify(
      "Because we haven't attacked, foreign nations have amplified their attempts at provoking rebellions in our "
      "nation. <color=red>" +
          record.FactionName() + " Faction: +10 Rebellion Progress</color>",
      "Rebels Provoked", NotificationImages::Revolt);
  record.RevoltProgress += 10;
}

// All stages hang on one counter, which starts to move on day 11. Counting from 0 with one run a
// day and no attack, it reads 15 on day 25, 20 on day 30, 27 on day 37 and 34 on day 44.
void SenseWeakness() {
  int& peacefulDays = GetData<WorldData>().daysSinceRussetAttacked;
  if (Day() > 10) ++peacefulDays;
  // The counter moves by one per run, so a test for equality lets a stage fire once as the count
  // passes it. The last stage has a lower bound and a random draw instead, so it can recur.
  if (peacefulDays == 15) WarnOfWeakness();
  if (peacefulDays == 20) ApplyForeignPressure();
  if (peacefulDays == 27) AidRebels();
  if (peacefulDays >= 34 && Random::Range(0, 3) == 2) ProvokeRebels();
}

}  // namespace

Shared<GenericMinuteCheck> AIPotomicBombCheck::CreateCheck() {
  return StartCheck<GenericMinuteCheck>("AI Potomic Bomb Check", CheckNuclearThreat,
                                        [] { return "NO DEBUG AVAILABLE"; });
}

Shared<GenericMinuteCheck> MiscSenseWeaknessEventCheck::CreateCheck() {
  return StartCheck<GenericMinuteCheck>("Sense Weakness Check", SenseWeakness,
                                        [] { return "NO DEBUG DATA AVAILABLE"; });
}

}  // namespace Kolvane
