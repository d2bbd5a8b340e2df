/*
 * Builds the achievements and leaderboards pages from the lists that GameServices holds, and the
 * two buttons that lead to them. A button does not show its page directly: it carries a small
 * opener component that asks the matching controller. Both pages are shown by
 * ShowInPlaceOfTheLast, so a new one replaces the one before.
 */
#include "online/ui/game_services_screens.h"

#include "core/api/popup.h"
#include "online/api/achievements.h"
#include "online/api/leaderboards.h"
#include "online/api/main_menu_parts.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/services/game_services.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

class OpenAchievementUIComponent final : public Component {
 public:
  void OpenAchievementUI() { GetController<IAchievementController>().OpenAchievementMenu(); }
};

class OpenLeaderboardComponent final : public Component {
 public:
  void OpenLeaderboardUI() { GetController<ILeaderboardController>().OpenLeaderboardUI(); }
};

// Adds the opener component to the button's own object and ties the click to the given method. The
// word template is needed because the type of opener depends on Opener.
template <class Opener>
Node OpenedBy(Node button, void (Opener::*open)()) {
  return button.With<Opener>([open](Opener& opener) {
    opener.object().template GetComponent<Button>()->onClick.Connect(opener, [&opener, open] { (opener.*open)(); });
  });
}

void ShowInPlaceOfTheLast(Node page) {
  // Static, so it outlives the call and also knows a page of the other kind: opening the
  // leaderboards destroys an achievements page.
  static Ref<GameObject> shown;
  Destroy(shown);
  shown = Popup(page).Layer(UiLayer::Rewards).Build();
  shown->SetActive(true);
}

Node FilledBar(double done, double goal, std::string label, Color color) {
  return ProgressBar(color)
      .Set<Slider>([=](Slider& bar) { bar.SetValue(static_cast<float>(done / goal)); })
      .Set<Text>([=](Text& text) { text.SetText(label); });
}

// A goal of zero or less gives an empty node, which also keeps FilledBar from dividing by zero.
// Progress is capped at the goal: 70 with a goal of 50 reads "50 / 50" and fills the bar.
Node ProgressOf(const Achievement& achievement) {
  if (achievement.unlocked) return Caption("Unlocked").Left().Heavy().Tint(Palette::kGain);
  if (achievement.goal <= 0) return Node();
  const int done = ToInt(std::min(achievement.progress, achievement.goal));
  const std::string label = Format(achievement.goalIsPercent ? "{0}%" : "{0} / {1}", done, achievement.goal);
  return FilledBar(done, achievement.goal, label, Palette::kGo);
}

Node AchievementRow(const Achievement& achievement) {
  Node row =
      ListRow(Icon(achievement.icon, 104).Opacity(achievement.unlocked ? 1 : 0.35f),
              Column(Heading(achievement.name).Left(), Caption(achievement.description).Left(), ProgressOf(achievement))
                  .Gap(6)
                  .Grow(),
              Icon(achievement.unlocked ? "icons/trophy" : "icons/lock", 64));
  return achievement.unlocked ? row : row.Tint(Palette::kSand);
}

// A game day lasts a minute.
std::string ScoreText(const Leaderboard& board, int64_t score) {
  // A timed score is in milliseconds: 185000 / 60000 gives day 3, and 185000 / 1000 % 60 leaves 5,
  // so the text is "Day 3, 5 s".
  if (!board.isTime) return ToText(score);
  return Format("Day {0}, {1} s", score / 60000, score / 1000 % 60);
}

Node BoardCard(const Leaderboard& board) {
  std::vector<Node> rows;
  for (const Leaderboard::Entry& entry : board.entries) {
    // The rank is the number of rows so far plus one, so the entries must already be in rank
    // order.
    rows.push_back(Row(Heading(Format("#{0}", rows.size() + 1)).Left().Width(100),
                       Label(ScoreText(board, entry.score)).Left().Grow(), Caption(ToText(entry.when, "yyyy-MM-dd"))));
  }
  if (rows.empty()) rows.push_back(Caption("Nothing yet. The top spot is going cheap."));
  return Card(Row(Icon(board.icon, 80), Heading(board.name).Left().Grow()), Inset(rows));
}

}  // namespace

void ShowAchievementsScreen() {
  std::vector<Achievement> all = GameServices::achievements();
  // Unlocked achievements move to the front and both groups keep their order. The returned
  // iterator points at the first locked one, so its distance from the start is the number
  // unlocked.
  const auto locked = std::stable_partition(all.begin(), all.end(), [](const Achievement& a) { return a.unlocked; });
  const int unlocked = static_cast<int>(locked - all.begin());
  std::vector<Node> rows;
  for (const Achievement& achievement : all) rows.push_back(AchievementRow(achievement));
  const std::string total = Format("{0} of {1} unlocked", unlocked, Count(all));
  ShowInPlaceOfTheLast(Page("Achievements", FilledBar(unlocked, Count(all), total, Palette::kGold), Scroll(rows)));
}

void ShowLeaderboardsScreen() {
  std::vector<Node> cards;
  for (const Leaderboard& board : GameServices::leaderboards()) cards.push_back(BoardCard(board));
  ShowInPlaceOfTheLast(Page("Leaderboards", Caption("Your best campaigns on this device."), Scroll(cards)));
}

Node AchievementsButton() {
  return OpenedBy(RoundButton("icons/trophy", "Feats").Name("Achievements"),
                  &OpenAchievementUIComponent::OpenAchievementUI);
}

Node LeaderboardsButton() {
  return OpenedBy(RoundButton("icons/leaderboard", "Scores").Name("Leaderboards"),
                  &OpenLeaderboardComponent::OpenLeaderboardUI);
}

}  // namespace Kolvane
