/*
 * Runs the recurring sacrifice to the campaign's deity, from choosing the deity to losing the game
 * when the potatoes run out. InitializeService() restores or creates the deity, resumes the
 * commitment countdown and starts two checks: one takes the sacrifice, the other watches the
 * potato count. The state lives in SacrificeData, so the amount is worked out from the record at
 * each request and the countdown can go on after a load. Just the handle of the running countdown
 * is kept in the service.
 */
#include "capital/sacrifice_system.h"

#include <algorithm>

#include "capital/api/victory.h"
#include "capital/deities.h"
#include "capital/ui/sacrifice_menu.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/day_pass.h"
#include "core/api/game_saver.h"
#include "core/api/sacrifice_data.h"
#include "factions/api/policies.h"
#include "military/api/training.h"
#include "notifications/api/notification_system.h"
#include "online/api/achievements.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

SacrificeData& Record() { return GetData<SacrificeData>(); }

class SacrificeTimer final : public MinuteCheck {
  void DoCheck() override { GetSystem<ISacrifice>().DoSacrifice(); }
};

// With no potatoes left to give, the deity takes the leader.
class PotatoDeathCheck final : public SecondCheck {
 public:
  explicit PotatoDeathCheck(Ref<Animator> characterPotato) : characterPotato_(characterPotato) {}

  void DoCheck() override {
    // DoSacrifice() takes the amount without asking whether the player can pay, so an unpaid debt
    // is noticed here, at the next check.
    if (DataReference::PlayerPotatoCount() > 0) return;
    auto& victory = GetSystem<IManageVictoryOptions>();
    // The count stays at zero while the ending plays, and without this test the defeat would be
    // declared again a second later.
    if (victory.Ending()) return;
    characterPotato_->SetTrigger("DeathNotAssassination");
    victory.PlayerLose(DefeatTypes::Sacrifice);
    Sounds().PlayMusic("lose");
  }

 private:
  Ref<Animator> characterPotato_;
};

// It starts after every service whose record a deity changes.
class DeitySacrifice final : public ISacrifice,
                             public DependsOn<IGameSaver, IDayPassSystem, IPolicySystem, IManageConstruction,
                                              INotificationSystem, IManageTraining> {
 public:
  static constexpr int DEFAULT_SACRIFICE_AMOUNT = 10;
  static constexpr int kOverwhelmingSacrifice = 10000;

  DeitySacrifice(Ref<SacrificeMenu> menu, Ref<Animator> characterPotato)
      : SacMenu_(menu), characterPotato_(characterPotato) {}

  void InitializeService() override {
    if (IsContinuedCampaign()) {
      // A loaded campaign has its tier and multiplier in the record already, so SetTier() is not
      // called on this path.
      Record().DeityInfo->LoadDeity();
    } else {
      AdoptChosenDeity();
    }
    ContinueCooldown();
    StartCheck<SacrificeTimer>();
    StartCheck<PotatoDeathCheck>(characterPotato_);
  }

  // The multiplier and the percentage are added before they scale the base: with a base of 30, a
  // multiplier of 2 and an increase of 0.5 the amount is 75. The discount halves it in whole
  // numbers to 37, and an extraSacrifice of 5, which is not halved, makes 42. A negative extra can
  // bring it no lower than 0.
  int PotatoSacrifice() const override {
    const SacrificeData& data = Record();
    const float base =
        GetData<BuildingData>().development + kDailySacrificeRise * DataReference::Day() + DEFAULT_SACRIFICE_AMOUNT;
    int amount = ToInt((data.deityMultiplier + data.sacrificePercentageIncrease) * base);
    if (data.AssassinationLeagueDiscount) amount /= 2;
    return std::max(amount + data.extraSacrifice, 0);
  }

  void SwitchSacrificeAmount(int SacrificeLevel) override {
    SetTier(SacrificeLevel);
    // A change of tier starts the full commitment over, whatever was left of the former one.
    Record().commitTime = Record().defaultCommitTime;
    ContinueCooldown();
  }

  void DoSacrifice() override {
    // Taken before the discount is cleared below, so that the discount counts for this one
    // sacrifice.
    const int amount = PotatoSacrifice();
    DataReference::AddPlayerPotatoes(-amount);
    SacrificeData& data = Record();
    data.AssassinationLeagueDiscount = false;
    // The demand grows by 2 and the satisfaction by the multiplier. With the multipliers of the
    // tiers, 1, 2 and 4, the first tier falls behind by 1 a time, the second keeps level and the
    // third gains 2.
    data.deitySatisfactionRequirement += 2;
    data.deitySatisfaction += ToInt(data.deityMultiplier);
    Sounds().PlayUISound("squish");
    if (amount >= kOverwhelmingSacrifice) UnlockAchievement("I Can't Do This!");
  }

 private:
  static void AdoptChosenDeity() {
    SacrificeData& data = Record();
    data.deityCode = Preferences::GetInt("deityCode");
    data.sacrificePercentageIncrease += CampaignOptions().sacrificeMultiplier;
    data.DeityInfo = MakeDeity(data.deityCode);
    // Comes before SetTier(), which already asks the deity to change its effect.
    data.DeityInfo->FirstDeityInitialization();
    SetTier(1);
  }

  static void SetTier(int tier) {
    SacrificeData& data = Record();
    // Called while the record still holds the former tier.
    data.DeityInfo->ChangeEffect(tier);
    data.sacrificeTier = tier;
    // A tier outside the range is still stored and passed to the deity, but leaves the multiplier
    // as it was.
    if (tier >= 1 && tier <= kSacrificeTiers) data.deityMultiplier = SacrificeMultiplier(tier);
  }

  void ContinueCooldown() {
    // Two countdowns at once would take two seconds off commitTime for each that passes.
    cooldown_.Stop();
    cooldown_ = host().StartRoutine(WaitToUnlock());
  }

  Routine WaitToUnlock() {
    // With nothing left to wait for, the routine ends at once and the menu is not touched.
    while (Record().commitTime > 0) {
      co_await Seconds(1);
      Record().commitTime -= 1;
      SacMenu_->UpdateObject();
    }
  }

  Ref<SacrificeMenu> SacMenu_;
  Ref<Animator> characterPotato_;
  RoutineHandle cooldown_;
};

}  // namespace

Shared<ISacrifice> SacrificeSystemContainer::CreateNewSystem() {
  return MakeShared<DeitySacrifice>(Sacrifice_Menu, CharacterPotato);
}

}  // namespace Kolvane
