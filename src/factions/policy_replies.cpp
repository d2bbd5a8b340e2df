/*
 * Decides by one draw whether a leader answers the player's new policy, and delays the speech.
 * MaybeReplyTo settles on approval, complaint or silence. The first two build a speech and pass it
 * to SpeakSoon, which attaches the callbacks and starts a FactionResponse check to deliver it. The
 * saltiness change sits in the onShown callback, so it does not happen at the moment of adoption.
 */
#include "factions/policy_replies.h"

#include "core/api/checks.h"
#include "core/api/faction_descriptions.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_description.h"
#include "factions/api/policies.h"
#include "notifications/api/dialogue.h"
#include "online/api/achievements.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

// Holds a leader's reply back until the news has reached them. It is not saved.
class FactionResponse final : public SecondCheck {
 public:
  FactionResponse(Factions leader, Speech speech) : leader_(leader), factionCommunications_(std::move(speech)) {}

 private:
  void DoCheck() override {
    // The counter is compared before it goes up: the first five checks see 0 to 4 and wait, and
    // the sixth sees 5 and speaks.
    if (secondsPassed_++ <= 4) return;
    Stop();
    Speak(leader_, factionCommunications_);
  }

  Factions leader_;
  Speech factionCommunications_;
  int secondsPassed_ = 0;
};

// `answers` are the leader's, one for each of the player's replies.
void SpeakSoon(Factions leader, int salt, Speech speech, std::vector<std::string> answers) {
  // The answers are captured by value because the speech outlives this call. at throws if a reply
  // number has no answer.
  speech.onReply = [answers](int reply) { AnswerWith(answers.at(reply)); };
  speech.onShown = [leader, salt] {
    FactionOf(leader).AddSaltiness(salt);
    UnlockAchievement("Getting Political");
  };
  // The callbacks must be set by now, since the speech is moved away here.
  StartCheck<FactionResponse>(leader, std::move(speech));
}

void Approve(const Policy& policy) {
  const Factions owner = policy.PolicyFaction;
  SpeakSoon(owner, -10,
            {.message = FactionDescriptions().GetDescription(owner)->HappyPolicyResponse,
             .mood = "happy",
             .replies = {"It was the right thing to do.", "Maybe something good can come out of this."}},
            {"Of course it was!", "Maybe something indeed.",
             policy.PolicyName + ". We implemented something similar, don't you remember?"});
  Log::Info("The player's decision of the policy {0} resulted in a positive response from {1}.", policy.ID, owner);
}

void Complain(const Policy& policy, Factions enemy) {
  SpeakSoon(enemy, 10,
            {.message = FactionDescriptions().GetDescription(enemy)->AngryPolicyResponse,
             .mood = "angry",
             .replies = {"Get out of our buisness.", "It's only one law."}},
            {"Bah! May your skin rot.", "Yes, but one potato can grow into many.",
             policy.PolicyName + ". Aren't you capable of remembering your own laws?"});
  Log::Info("The player's decision of the policy {0} resulted in a negative response from {1}.", policy.ID, enemy);
}

std::vector<Factions> EnemiesOf(Factions faction) {
  std::vector<Factions> enemies;
  for (Factions other : kOriginalComputerFactions) {
    // Read one way: a faction counts if it names this one as its rival, whomever this one names.
    if (FactionOf(other).Rival == faction) enemies.push_back(other);
  }
  return enemies;
}

}  // namespace

void MaybeReplyTo(const Policy& policy) {
  const int draw = Random::Range(0, 3);
  Log::Info("The draw for a response to the policy is {0}.", draw);
  const std::vector<Factions> enemies = EnemiesOf(policy.PolicyFaction);
  if (draw == 0) {
    Approve(policy);
  } else if (draw == 1 && !enemies.empty()) {
    Complain(policy, Random::Pick(enemies));
  } else {
    // A draw of 1 when the policy's faction has no enemies also ends here, rather than in another
    // draw.
    Log::Info("The player's decision of the policy {0} resulted in no responses.", policy.ID);
  }
}

}  // namespace Kolvane
