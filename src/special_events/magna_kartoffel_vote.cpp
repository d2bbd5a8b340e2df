/*
 * Runs the vote on the Magna Kartoffel, from the choice of camps to the rewards. The start fills
 * the PRO and CON camps, sets them against each other and begins a repeated check, which counts
 * down the time and now and then gives one camp points. When time runs out or a camp has enough
 * points, the check ends the event, and the end effects compare the points. Camps, points and time
 * live in the saved MagnaData, so loading just resumes the check.
 */
#include "special_events/magna_kartoffel_vote.h"

#include "ai/api/ai_base_values.h"
#include "core/api/checks.h"
#include "core/api/extension_methods.h"
#include "core/api/faction_descriptions.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_save_data.h"
#include "online/api/achievements.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "special_events/ui/vote_menu.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;
using Vote = MagnaKartoffelSpecialEvent;

constexpr int kSecondsBetweenFortunes = 70;
// The messages in TurnFortune spell out +50, so a change here needs one there too.
constexpr int kFortunePoints = 50;

// TurnFortune replaces WINNER and LOSER in capitals and leaves the s behind them: with Red as
// winner, WINNERs becomes Reds.
constexpr std::array flavorEventsMagnaKartoffel = {
    "The WINNERs told the LOSERs that they desired a peace treaty, but in reality it was just a ploy to get behind "
    "enemy lines for a few minutes. With the information that they gained, they managed to destroy a supply cache.",
    "The WINNERs have recently captured a tower of the LOSERs that has important cultural interest to the LOSERs "
    "society. While they haven't lost a military battle in the sense, it has more to do with a sense of both morale "
    "and morality.",
    "The WINNERs have taken a portion of the royal treasure of the LOSERs. Surely a devastating blow.",
    "Issues of religious governance have also plagued the battle over the Magna Kartoffel. It seems as if a prominent "
    "bishop has declared the WINNERs as favored by the gods. It is likely only an attempt at a grab of power by the "
    "bishop, but it was nonetheless effective.",
    "The LOSERs have been excommunicated by a large sect of religious followers that are loyal to the WINNERs. "
    "Interesting.",
    "A prominent potato in the religious community has declared themseleves as a religious overlord of the WINNERs. "
    "While this may affect the power of the WINNERs to some degree, it gives them the needed religious support.",
    "The WINNERs have successfully slandered the coronation of one of the LOSERs nobles: embarassing the LOSERs by "
    "quite a bit."};

// Returns the saved list itself, so a push_back on the result changes the vote.
std::vector<Factions>& Camp(bool pro) { return pro ? Vote::MagnaData().PROFactions : Vote::MagnaData().CONFactions; }

void TurnFortune() {
  const bool pro = Random::Range(0, 10) % 2 == 0;
  // Picks from both camps, so neither may be empty; SidesChooseForEvent puts two factions in each.
  const Factions winner = Random::Pick(Camp(pro));
  const Factions loser = Random::Pick(Camp(!pro));
  (pro ? Vote::MagnaData().proPoints : Vote::MagnaData().conPoints) += kFortunePoints;

  std::string text = Random::Pick(flavorEventsMagnaKartoffel);
  text = Replace(Replace(text, "WINNER", EnumName(winner)), "LOSER", EnumName(loser));
  // Green means good news for the player: the gaining camp is the one with Russet in it.
  text += Contains(Camp(pro), Factions::Russet) ? "<color=green>" : "<color=red>";
  text += pro ? " PRO: +50 Points</color>" : " CON: +50 Points</color>";
  Notify(text, pro ? "PRO Gains Advantage" : "CON Gains Advantage", NotificationImages::MagnaKartoffel);
}

class MagnaKartoffelEventChecker final : public SecondCheck {
 public:
  explicit MagnaKartoffelEventChecker(Ref<MagnaKartoffel_Menu> menu) : menu_(menu) {}

  void DoCheck() override {
    MagnaEventData& vote = Vote::MagnaData();
    --vote.timeLeft;
    menu_->Manager().UpdateObject();
    if (vote.timeLeft <= 0 || std::max(vote.proPoints, vote.conPoints) >= Vote::kDecisivePoints) {
      Stop();
      EndSpecialEvent(SpecialEventTypes::MagnaKartoffel);
    }
    // At a timeLeft of 140, for example, the remainder is 0, and one draw in three then turns a
    // fortune.
    if (vote.timeLeft % kSecondsBetweenFortunes == 0 && Random::Range(0, 3) == 1) TurnFortune();
  }

 private:
  Ref<MagnaKartoffel_Menu> menu_;
};

// The player's choice must be in choseYes before the event starts.
void AddRussetToCorrectSide() { Camp(Vote::MagnaData().choseYes).push_back(Factions::Russet); }

// The more aggressive it is, the likelier it is against the charter.
void JoinByTemper(Factions faction, int draws) {
  // With 15 draws, an Aggressive of 5 is against in 5 cases of 15, 0 never is, and 15 or more
  // always is. Fewer draws make the same temper likelier to be against.
  const bool against = Random::Range(0, draws) < FactionDescriptions().Behaviour(faction).Aggressive;
  Camp(!against).push_back(faction);
}

void SidesChooseForEvent() {
  for (Factions faction : {Factions::Fingerling, Factions::Yellow}) Camp(true).push_back(faction);
  for (Factions faction : {Factions::Red, Factions::Purple}) Camp(false).push_back(faction);
  JoinByTemper(Factions::Green, 15);
  JoinByTemper(Factions::White, 11);
}

// Toward the other camp, and the opposite within their own.
void ChangeFactionsAttackDesire(int attackDesire) {
  // With 10, Red gains 10 toward Yellow in the other camp and loses 10 toward Purple in its own.
  // Russet is skipped as attacker but still counts as a target. The same call with the sign
  // reversed undoes this, provided the camps have not changed.
  for (const bool pro : {true, false}) {
    for (const Factions member : Camp(pro)) {
      if (member == Factions::Russet) continue;
      for (auto& [target, bonus] : FactionOf(member).AttackFactionsBonusProbability()) {
        if (Contains(Camp(!pro), target)) bonus += attackDesire;
        if (Contains(Camp(pro), target) && target != member) bonus -= attackDesire;
      }
    }
  }
}

void RewardWinners(const std::vector<Factions>& camp) {
  constexpr double kGain = Vote::AI_APHP_MODIFIER_PERCENT_GAIN_ON_WIN;
  for (const Factions member : camp) {
    // Passes over the player's faction, whose gains come from EnactResult.
    if (!Extension_Methods::OriginalNonPlayerFactions(member)) continue;
    AddFactionModifier(member, "Magna Kartoffel Winner", ModifierImages::HappyUp, {{AllAP, kGain}, {AllHP, kGain}});
    FactionOf(member).Potatoes += Vote::AI_POTATO_WIN_COUNT;
  }
}

void EnactResult(bool passed, bool playerWon) {
  // Unlike the camp bonuses, this shift applies to each original faction toward all its targets,
  // and nothing in this file takes it back.
  const int desire = passed ? -Vote::PRO_MAGNA_WIN_ATTACK_DESIRE_REDUCTION : Vote::CON_MAGNA_WIN_ATTACK_DESIRE_ADDITION;
  FactionTable().ForEachOriginalFaction([=](Factions faction, FactionData& data) {
    for (FactionData::FactionToInt& bonus : data.AttackFactionsBonusProbability()) bonus.value += desire;
    if (passed && playerWon)
      AddFactionModifier(faction, "Magna Kartoffel", ModifierImages::HappyUp, {{SaltinessGain, -1}});
    if (faction != Factions::Russet)
      AddFactionModifier(faction, "Magna Truce", ModifierImages::Allied, {{Truce, 1}}, 5);
  });
  // A passed charter raises the requirement even if the player was against it. A denied one lowers
  // it just when the player was in CON; a player who lost with PRO sees no change.
  int& requirement = GetData<HappinessData>().happiness_attack_requirement;
  if (passed) {
    requirement += Vote::MAGNA_WIN_ATTACK_REQUIREMENT_INCREASE;
  } else if (playerWon) {
    requirement -= Vote::MAGNA_LOSS_ATTACK_REQUIREMENT_REDUCTION;
  }
}

void AnnounceResult(bool passed) {
  Notify(passed ? "It looks like the Magna Kartoffel has been passed universally!"
                : "Those who pushed the Magna Kartoffel lost! The Magna Kartoffel has been defeated!",
         passed ? "Magna Kartoffel Passes" : "Magna Kartoffel Denied", NotificationImages::MagnaKartoffel);
}

}  // namespace

MagnaEventData& MagnaKartoffelSpecialEvent::MagnaData() { return *GetData<NotificationSaveData>().MagnaData; }

void MagnaKartoffelSpecialEvent::SpecialEventStart() {
  SpecialEvent::SpecialEventStart();
  // Both camps must be filled before the attack desire is changed, as that step reads them. The
  // menu opens last, once Run has given it the data.
  AddRussetToCorrectSide();
  SidesChooseForEvent();
  ChangeFactionsAttackDesire(ATTACK_DESIRE_ADDITION_ON_START);
  Run();
  MagnaMenu->Manager().MenuEnable();
}

void MagnaKartoffelSpecialEvent::SpecialEventEndEffects() {
  SpecialEvent::SpecialEventEndEffects();
  // Takes back the bonus from the start, using the same camps.
  ChangeFactionsAttackDesire(-ATTACK_DESIRE_ADDITION_ON_START);
  // A tie counts as denied: at 300 to 300 this is false, and CON gets the rewards.
  const bool passed = MagnaData().proPoints > MagnaData().conPoints;
  const bool playerWon = Contains(Camp(passed), Factions::Russet);
  RewardWinners(Camp(passed));
  EnactResult(passed, playerWon);
  AnnounceResult(passed);
  if (playerWon) UnlockAchievement("Mega Magna");
}

void MagnaKartoffelSpecialEvent::SpecialEventLoad() {
  SpecialEvent::SpecialEventLoad();
  // A vote loaded without time left is logged and still resumed; the first check then ends it.
  if (const int timeLeft = MagnaData().timeLeft; timeLeft <= 0) {
    Log::Warning("There's a problem here with the loading, since the Magna Data's time left is: {0}", timeLeft);
  }
  // The camps are not chosen again here, or their members would be listed twice.
  Run();
}

void MagnaKartoffelSpecialEvent::Run() {
  // The menu gets its data before the check starts, because each check updates the menu.
  MagnaMenu->Manager().InitializeSpecialEvent(GetData<NotificationSaveData>().MagnaData);
  StartCheck<MagnaKartoffelEventChecker>(MagnaMenu);
}

void MagnaKartoffelSpecialEvent::ButtonAction() {
  Log::Info("The Magna Kartoffel button was pushed! Yay!");
  MagnaMenu->EnableMenu();
}

}  // namespace Kolvane
