/*
 * Counts taps on the capital and pays potatoes when the count reaches the quota. TapCapital starts
 * the swelling, then either pays out, with a chance of extra rewards, or shows the progress in a
 * floating text. The state between taps lies in WorldData: tapCount runs on until a payout, while
 * currentSecondTaps caps the pace and is cleared by the check that InitializeService starts.
 */
#include "map/capital_harvest.h"

#include <algorithm>

#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/reward_dinglers.h"
#include "map/ui/floating_text.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr int kMostTapsPerSecond = 10;
constexpr int kBaseRewardChance = 2;

class ResetTapMinimumCheck final : public SecondCheck {
 public:
  void DoCheck() override { GetData<WorldData>().currentSecondTaps = 0; }
};

void TapDingler(GameObject& text) { FloatingText({.size = 30, .seconds = 0.45f, .reused = true})(text); }

// Progress grows by four per second, so the swelling lasts about a quarter of one. With frames of
// 0.1 seconds the scale goes 1, 1.08, 1.16 and then back to 1.
Routine Swell(Ref<GameObject> top) {
  for (float progress = 0; progress <= 1; progress += 4 * Time::Delta()) {
    top->SetLocalScale(Lerp(1.f, 1.2f, progress));
    co_await NextFrame();
  }
  top->SetLocalScale(1);
}

void MaybeDropRewards(Hex_Info& province, WorldData& world) {
  const HappinessData& mood = GetData<HappinessData>();
  // Happiness may drop only up to 5 above the regeneration limit. Without a bonus a draw of 0, 1
  // or 2 wins.
  if (mood.happiness <= mood.happinessRegenLimit + 5 &&
      Random::Range(0, 100) <= world.happinessFromTappingChanceBonus + kBaseRewardChance) {
    DropHappinessReward(province);
  }
  // The count rises only with a drop, so a lost draw uses up none of the total.
  if (world.amountOfTimeDevWasGainedFromTapping < world.totalAmountOfDevFromTapping &&
      Random::Range(1, 100) <= world.devFromTappingChanceBonus + kBaseRewardChance) {
    DropDevelopmentReward(province);
    ++world.amountOfTimeDevWasGainedFromTapping;
  }
}

void PayOut(Hex_Info& province, WorldData& world) {
  if (TutorialOn()) GetSystem<ITutorialHelper>().NextStage();
  // Converted once, so the number shown is the number added.
  const int reward = ToInt(world.tapReward * world.tapMultiplier);
  ShowFloatingText(province, Format("+{0}", reward), "icons/potato");
  MaybeDropRewards(province, world);
  DataReference::AddPlayerPotatoes(reward);
  world.tapCount = 0;
  Sounds().PlayGiveThudGroup();
  Preferences::SetInt("total_tap_outputs", Preferences::GetInt("total_tap_outputs") + 1);
}

}  // namespace

void CapitalTapSystemFunctionality::InitializeService() { StartCheck<ResetTapMinimumCheck>(); }

void CapitalTapSystemFunctionality::TapCapital(GameObject& top) {
  Pop(top);
  WorldData& world = GetData<WorldData>();
  // The eleventh tap finds the count at 10 and stops here: it has swelled the capital but earns
  // nothing. The tutorial lifts the limit.
  if (world.currentSecondTaps >= kMostTapsPerSecond && !TutorialOn()) return;
  // Raised before the comparison, so with a quota of 10 the tenth tap pays.
  if (++world.tapCount >= world.tapQuota) {
    PayOut(*top.GetComponentInParent<Hex_Info>(), world);
  } else {
    ShowPotatoTapDingler(top);
    Sounds().PlayAClick(3);
  }
  ++world.currentSecondTaps;
}

void CapitalTapSystemFunctionality::Pop(GameObject& top) {
  // A stopped routine never reaches its last line, so the old object's scale is put back here
  // before the next swelling starts.
  popping_.Stop();
  if (popped_) popped_->SetLocalScale(1);
  popped_ = top;
  popping_ = host().StartRoutine(Swell(top));
}

void CapitalTapSystemFunctionality::ShowPotatoTapDingler(const GameObject& top) {
  // A text counts as idle once it is inactive, so a new one is made only when all are showing.
  auto idle = std::ranges::find_if(tapTransformCache, [](const auto& text) { return !text->activeSelf(); });
  if (idle == tapTransformCache.end()) {
    // Inserting can move the vector's storage, hence the iterator is taken anew.
    idle = tapTransformCache.insert(idle, Instantiate(TapDingler, host().object()));
  }
  GameObject& text = **idle;
  text.SetActive(true);
  text.SetPosition(top.position());
  text.SetLocalScale(1.5f);
  const WorldData& world = GetData<WorldData>();
  SetFloatingText(text, Format("{0}/{1} Taps", world.tapCount, world.tapQuota));
}

}  // namespace Kolvane
