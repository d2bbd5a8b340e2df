/*
 * Builds the page on which a difficulty is chosen, with the opponent, the best score and the stars
 * won, and from which the campaign begins. Names, descriptions and cards are loaded in the order
 * of the enum, so a swipe's index picks the matching one of each. The game mode belongs to another
 * swipe menu and is read at every update, as scores and star thresholds depend on both.
 */
#include "menu/road/difficulty_picker.h"

#include "capital/api/victory.h"
#include "core/api/popup.h"
#include "core/api/service_container.h"
#include "menu/api/profile.h"
#include "menu/api/saved_campaign_warning.h"
#include "menu/api/world_menu.h"
#include "platform/animation/curves.h"
#include "platform/base/log.h"
#include "platform/data/data_color.h"
#include "theme/potato_figure.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Who waits on the other side.
Node OpponentCard(const DataValue& row) {
  // The row is captured by value, so the setup can still use it after this function has returned.
  Node opponent = Figure(400, 2.5f).Height(Layout::kAuto).Fill().Set<FigureView>([row](FigureView& view) {
    // A tall card shows the opponent bigger, his weapon within the card. Weapons are held out to the right, so he
    // stands left of its middle.
    view.unitsWide = 2.4f;
    view.origin.x = 0.42f;
    const PotatoFigure figure = AddPotato(view.stage(), row["opponent"].Text());
    // Unscaled time keeps the opponent moving when the game's time is slowed or stopped.
    figure.animator.unscaledTime = true;
    figure.rig.SetMood(row["mood"].Enum<PotatoMood>());
  });
  return Stack(opponent).MinHeight(440).Background(ColorFrom(row["color"]), 36).Border(Palette::kInk, 6);
}

// On "reset" it pops up anew, a little after the star before it.
Node Star(int index) {
  // The middle star is the largest, at 170 against 130. The delays are 0, 0.2 and 0.4, so the
  // stars start from left to right.
  return Icon("", index == 1 ? 170 : 130).With<Animator>([index](Animator& animator) {
    const float delay = 0.2f * static_cast<float>(index);
    AnimatorState pop{.name = "Pop", .seconds = 0.6f};
    pop.pose = [&star = animator.object(), delay](float t) {
      star.SetLocalScale(EaseOutBack(Stretch(t, delay, delay + 0.6f)));
    };
    animator.unscaledTime = true;
    animator.AddState({.name = "Still"}).AddState(pop).OnTrigger("reset", "Pop");
  });
}

Node ScoreBoard(DifficultySelectionScript& picker) {
  return Well(Row(Star(0).Into(picker.starImages), Star(1).Into(picker.starImages), Star(2).Into(picker.starImages)),
              Heading().Lines(1).Into(picker.topScore), Label().Tint(Palette::kGold).Into(picker.pointsUntilNextScore))
      .Gap(8);
}

}  // namespace

// Updates even though the difficulty is the same, because the game mode or the best score may have
// changed while the page was hidden. SwipeResult would skip that case.
void DifficultySelectionScript::OnEnable() { UpdateObject(SelectedDifficulty); }

void DifficultySelectionScript::SwipeResult(int currentSwipe) {
  // A swipe that ends on the same card changes nothing, and must not make the stars pop again.
  if (currentSwipe != SelectedDifficulty) UpdateObject(currentSwipe);
}

void DifficultySelectionScript::UpdateObject(int currentSwipe) {
  SelectedDifficulty = currentSwipe;
  difficultyNameText->SetText(difficultyNames.at(currentSwipe));
  difficultyDescriptionText->SetText(difficultyDescriptions.at(currentSwipe));

  const auto difficulty = static_cast<Difficulty>(currentSwipe);
  // Relies on the mode menu's cards standing in the order of the enum, as its index is cast
  // straight to a mode.
  const auto mode = static_cast<GameModes>(gameModeSwipeMenu->currentSelection);
  const int best = Profile().GetGreatestVictoryPoint(difficulty, mode);
  Log::Info("difficulty: {0} game mode: {1}", currentSwipe, ToInt(mode));

  // Ends up as the first threshold above the best score, which is the nearest one as long as the
  // thresholds rise. With thresholds of 10, 20 and 30 and a best of 15, the first star is lit and
  // next is 20. A score equal to a threshold earns its star.
  std::optional<int> next;
  for (size_t i = 0; i < starImages.size(); ++i) {
    const int threshold = StarThresholdsOf(mode).at(i);
    if (best < threshold && !next) next = threshold;
    starImages[i]->SetPicture(best < threshold ? noStar : star);
    starImages[i]->object().GetComponent<Animator>()->SetTrigger("reset");
  }
  topScore->SetText(Format("Top {0} {1} Score: {2}", difficulty, mode, best));
  // Once all the stars are won there is no next threshold, and the line is hidden.
  pointsUntilNextScore->SetVisible(next.has_value());
  if (next) pointsUntilNextScore->SetText(Format("{0} Points For Next Star", *next));
}

DifficultySelectionScript& InstallDifficultyPicker(GameObject& scene, IWorldMenu& world, SwipeMenuComponent& modes) {
  auto& picker = AddObjectWith<DifficultySelectionScript>(scene);
  // Kept as a reference to the other menu and not as a mode, so each update sees the mode selected
  // at that moment.
  picker.gameModeSwipeMenu = modes;
  std::vector<Node> cards;
  // One pass fills the names, the descriptions and the cards, which keeps their indices alike.
  // UpdateObject casts the index back to a Difficulty, so the enum's values must run from 0
  // without gaps.
  for (Difficulty difficulty : EnumValues<Difficulty>()) {
    const DataValue row = LoadToml("data/menu/difficulties.toml")[EnumName(difficulty)];
    row.AllowOnly({"name", "description", "opponent", "mood", "color"});
    picker.difficultyNames.push_back(row["name"].Text());
    picker.difficultyDescriptions.push_back(row["description"].Text());
    cards.push_back(OpponentCard(row));
  }
  // "Begin" passes no difficulty to NewGame(); the choice stays in the picker's
  // SelectedDifficulty. The world is captured by reference and must outlive the page.
  Popup(
      // The opponent takes the room that a tall screen leaves.
      Page("Difficulty", SwipeSelector(picker, cards, 720).Grow(3),
           Title().FontSize(64).Into(picker.difficultyNameText),
           Inset(Label().FontSize(34).Into(picker.difficultyDescriptionText)).MinHeight(400).Justify(Alignment::Center),
           ScoreBoard(picker), Spacer(), SavedCampaignWarning(),
           PrimaryButton("Begin", "icons/play").OnTap([&world] { world.NewGame(); }).Silent()))
      .BuildOn(picker.object());
  return picker;
}

}  // namespace Kolvane
