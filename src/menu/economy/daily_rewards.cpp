/*
 * Pays the daily rewards and shows them in a claim panel and on a badge. DailyRewards decides what
 * can be claimed and raises onClaimPrize; the handler answers by crediting the profile and keeping
 * the payment. InstallDailyRewards puts the service, its table and the panel on one object. The
 * panel and the badge are not told of a claim but ask the service each frame.
 */
#include "menu/economy/daily_rewards.h"

#include "core/api/hud.h"
#include "core/api/popup.h"
#include "menu/api/profile.h"
#include "menu/economy/purchase.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/data_value.h"
#include "platform/scene/scenes.h"
#include "platform/services/daily_rewards.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Currency = PurchaseObject::Currency;

class IDailyRewardsSystem : public ISystemService {
 public:
  virtual void OnEnable(DailyRewards& rewards) = 0;
  virtual void OnDestroy() = 0;
};

class DailyRewardsHandler final : public IDailyRewardsSystem {
 public:
  void OnEnable(DailyRewards& rewards) override {
    rewards_ = rewards;
    // Registered under this handler, which is the key OnDestroy uses to disconnect it.
    rewards.onClaimPrize.Connect(*this, [this](int day) { OnClaimPrizeDailyRewards(day); });
  }

  void OnDestroy() override {
    if (rewards_) rewards_->onClaimPrize.Disconnect(*this);
  }

 private:
  void OnClaimPrizeDailyRewards(int day) {
    const DailyRewards::Reward& reward = rewards_->GetReward(day);
    // A unit that names neither currency leaves this empty, so both comparisons fail and no
    // balance changes. A unit of "Gold Chips" with an amount of 50 adds 50 to goldChips.
    const std::optional<Currency> currency = CurrencyNamedBy(reward.unit);
    if (currency == Currency::Gold) Profile().goldChips += reward.amount;
    if (currency == Currency::Prestige) Profile().prestige += reward.amount;
    // One reward a calendar day.
    KeepPayment({"day " + ToText(DateTime::UtcNow(), "yyyy-MM-dd")});
  }

  Ref<DailyRewards> rewards_;
};

class DailyRewardsSystemContainer final : public SystemContainer<IDailyRewardsSystem, DailyRewardsHandler> {
  void OnEnable() override { ReturnService().OnEnable(*object().GetComponent<DailyRewards>()); }
  // Runs at each disable, despite the name it calls. If the listener stayed connected, enabling
  // again would add a second one.
  void OnDisable() override { ReturnService().OnDestroy(); }
};

class DailyRewardsPanel final : public Component {
 public:
  Ref<DailyRewards> rewards;
  Ref<GameObject> panel;
  std::vector<Ref<Widget>> cards;
  std::vector<Ref<GameObject>> ticks;
  Ref<Button> claimButton;

 private:
  void OnFrame() override {
    // Nothing is refreshed while the panel is closed; the first frame after it opens catches up.
    if (!panel->activeSelf()) return;
    const bool waiting = rewards->CanClaim();
    // The number of cards already claimed. With seven cards, day 3 next means 2. Day 1 next is
    // ambiguous: with a reward waiting the round is new and the count is 0, otherwise the last
    // round has just been finished and all 7 stay ticked.
    const int claimed = rewards->nextDay() > 1 || waiting ? rewards->nextDay() - 1 : Count(cards);
    for (int i = 0; i < Count(cards); ++i) {
      // While a reward waits, the card at index claimed is the one to collect and turns gold.
      // Cards before it are sand, later ones cream.
      cards[i]->SetColor(waiting && i == claimed ? Palette::kGold : i < claimed ? Palette::kSand : Palette::kCream);
      ticks[i]->SetActive(i < claimed);
    }
    const std::string timeLeft = ToText(rewards->nextClaimTime() - DateTime::UtcNow());
    // Cuts the text up to and including its first colon, so "0:05:12" would become "05:12".
    // Without a colon, find gives npos, npos + 1 wraps to 0, and the text stays whole.
    claimButton->SetDisabledReason(waiting ? "" : "Next in " + timeLeft.substr(timeLeft.find(':') + 1));
  }
};

class RewardWaitingBadge final : public Component {
 public:
  Ref<Widget> badge;

 private:
  // The badge sits on a button apart from the service, so it searches the scene, where the service
  // must exist by now.
  void OnStart() override { rewards_ = Scenes::FindComponent<DailyRewards>(); }
  void OnFrame() override { badge->SetVisible(rewards_->CanClaim()); }

  Ref<DailyRewards> rewards_;
};

// Refused before the claim is recorded, so that the reward is still there to claim once it can be kept.
void ClaimUnlessItWaits(DailyRewards& rewards) {
  const std::optional<std::string> why = WhyClaimsWait();
  if (!why) return rewards.Claim();
  RefuseWithToast(*why);
}

// Adds one entry each to cards and ticks. OnFrame reads both by the same index, so the cards must
// be made in day order.
Node RewardCard(DailyRewardsPanel& view, int day) {
  const DailyRewards::Reward& reward = view.rewards->GetReward(day);
  const std::optional<Currency> currency = CurrencyNamedBy(reward.unit);
  return Card(Caption(Format("Day {0}", day)), Icon(currency ? CurrencyIcon(*currency) : "icons/gift", 96),
              Heading(ToText(reward.amount)), Icon("icons/check", 56).At(Place::TopRight, 8, -8).Into(view.ticks))
      .Gap(6)
      .Align(Alignment::Center)
      .Into(view.cards);
}

void BuildClaimPanel(DailyRewardsPanel& view) {
  std::vector<Node> cards;
  for (int day = 1; day <= Count(view.rewards->rewards); ++day) cards.push_back(RewardCard(view, day));
  // The last day is taken out of the grid to stand below it: seven rewards give two rows of three
  // and a single card. The reward table must have at least one row, or at() fails.
  const Node lastCard = cards.at(cards.size() - 1);
  cards.pop_back();
  Popup(Panel("Daily Reward", Label("The peasants leave something at the gate each day."), Grid(3, cards), lastCard,
              PrimaryButton("Claim").Into(view.claimButton).OnTap([rewards = view.rewards] {
                ClaimUnlessItWaits(*rewards);
              })))
      .Into(view.panel)
      .Build(view);
}

}  // namespace

std::optional<Currency> CurrencyNamedBy(const std::string& unit) {
  // Matches anywhere in the unit and in any letter case.
  if (ContainsText(ToLower(unit), "gold")) return Currency::Gold;
  if (ContainsText(ToLower(unit), "prestige")) return Currency::Prestige;
  return std::nullopt;
}

void InstallDailyRewards(GameObject& scene) {
  GameObject& object = AddSystem<DailyRewardsSystemContainer>(scene).object();
  auto& rewards = object.AddComponent<DailyRewards>();
  for (const DataValue& row : LoadToml("data/menu/daily_rewards.toml")["rewards"].Items()) {
    row.AllowOnly({"unit", "amount"});
    // The order of the rows is the order of the days, the first being day 1.
    rewards.rewards.push_back({row["unit"].Text(), row["amount"].Int()});
  }
  auto& view = object.AddComponent<DailyRewardsPanel>();
  view.rewards = rewards;
  // Comes last, since it makes one card for each reward in the table and reads them through
  // view.rewards.
  BuildClaimPanel(view);
}

Node DailyRewardsButton() {
  return RoundButton("icons/gift", "Daily")
      .OnTap([] { Scenes::FindComponent<DailyRewardsPanel>()->panel->SetActive(true); })
      .Then(
          [](Widget& button) { Badge().Into(button.object().AddComponent<RewardWaitingBadge>().badge).Build(button); });
}

}  // namespace Kolvane
