#include "tutorial/ui/tutorial_overlay.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/api/popup.h"
#include "platform/render/affine.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/inspection.h"
#include "platform/ui/widget_tree.h"
#include "theme/potato_figure.h"
#include "theme/skins.h"
#include "theme/theme.h"
#include "tutorial/screen_search.h"
#include "tutorial/stage_sequencer.h"
#include "tutorial/ui/spotlight.h"

namespace Kolvane {
namespace {

constexpr float kCardWidth = 1000;
constexpr float kBottomBar = 230;
constexpr float kWidgetHalo = 20;
// Of the side of a tile's middle: enough to show the whole tile.
constexpr float kLandHalo = 0.4f;
// Between the light and the card, for the pointing hand.
constexpr float kClearance = 130;
// Rectangles may be this far out before a thing counts as showing beside the card.
constexpr float kTolerance = 3;
// Room around the letters of a line, for the rounding of their pixels in a small window: the card hides a line with
// some to spare, since its shadow is thin and the tails of letters that hang from its lower edge show through it.
constexpr float kLetterRoom = 8;
constexpr float kTailRoom = 6;
constexpr double kSecondsBetweenLooks = 0.25;
// Above and below its words and buttons, and between them; less where no place is clear for it otherwise.
constexpr float kCardPadding = 28, kTightCardPadding = 14;
constexpr float kCardGap = 12, kTightCardGap = 6;

}  // namespace

TutorialOverlay& TutorialOverlay::AddTo(GameObject& scene, StageSequencer& sequencer) {
  auto& overlay = AddObjectWith<TutorialOverlay>(scene);
  overlay.object().SetActive(false);
  Stack(Spotlight::Describe().Fill().Into(overlay.spotlight_), overlay.SpeechCard(sequencer))
      .Name("Tutorial")
      .Layer(UiLayer::Tutorial)
      .Into(overlay.screen_)
      .Hidden()
      .Build(overlay);
  // On the menu stack while it asks, above the lesson's panel: the back key is its Cancel, and leaves the panel open.
  ClosedByBackKey(ConfirmPopup("Skip the Tutorial?", "The guide has all of this and more, whenever you want it.",
                               "Skip It", [&sequencer] { sequencer.Finish(); }))
      .Layer(UiLayer::Tutorial)
      .Into(overlay.skipQuestion_)
      .Build(overlay);
  return overlay;
}

Node TutorialOverlay::SpeechCard(StageSequencer& sequencer) {
  const Node steward = Figure(240, 2.4f).Width(236).Set<FigureView>([this](FigureView& view) {
    view.origin.x = 0.33f;  // to leave room for his hoe
    steward_ = AddPotato(view.stage(), "farmer").animator;
    steward_->unscaledTime = true;
  });
  const Node words = Column(Heading().Left().Tint(Palette::kRusset).Into(title_), Label().Left().Into(speech_)).Gap(6);
  const Node controls =
      Row(SecondaryButton("Skip").FontSize(32).Into(skip_).OnTap([this] { skipQuestion_->SetVisible(true); }),
          ProgressBar(Palette::kGold).Height(28).Grow().Into(progress_),
          PrimaryButton("Next").Name("Next Stage").Into(next_).OnTap(sequencer, &StageSequencer::NextStage));
  return Column(Picture().Into(picture_), Row(steward, Node(words).Grow()).Gap(12), controls)
      .Name("Tutorial Card")
      .Then(Wear(Skins::Paper()))
      .Padding(30, kCardPadding)
      .Gap(kCardGap)
      .Width(kCardWidth)
      .At(Place::Top)
      .BlocksTaps()
      .PopIn()
      .Into(card_);
}

void TutorialOverlay::Show(const TutorialStage& stage, const std::string& title, float progress) {
  screen_->SetVisible(true);
  // Hidden for an instant, so that it pops in again.
  card_->SetVisible(false);
  card_->SetVisible(true);
  title_->SetText(title);
  speech_->SetText(stage.text);
  picture_->SetPicture(stage.picture);
  picture_->SetVisible(!stage.picture.empty());
  progress_->SetValue(progress);
  next_->SetLabel(stage.button);
  next_->SetVisible(!stage.button.empty());
  steward_->Play(EnumName(stage.motion));
  tappable_ = stage.tappable;
  place_ = stage.card;
  Tighten(false);
  spotlight_->ForgiveLateTaps();
  nextLook_ = 0;
}

void TutorialOverlay::Hide() {
  screen_->SetVisible(false);
  skipQuestion_->SetVisible(false);
  spotlight_->SwitchOff();
}

// The question hides the card, and the panel that the light is on gives way to it: the light and its hand, left
// pointing into an empty rectangle of map, go out with them.
void TutorialOverlay::OnLateFrame() {
  const float shown = AsksAboutSkipping() ? 0 : 1;
  card_->opacity = shown;
  spotlight_->opacity = shown;
}

bool TutorialOverlay::AsksAboutSkipping() const { return skipQuestion_->visible(); }

Widget* TutorialOverlay::shownCard() {
  const bool shown = object().activeInHierarchy() && screen_->IsRunning() && card_->IsRunning() && card_->opacity > 0;
  return shown ? card_.Get() : nullptr;
}

// The camera is on its way to the province, so the card goes below the middle of the screen, wherever the light is now.
void TutorialOverlay::LightLand(const Rect& middle) {
  LookAgain();
  const float halo = middle.width * kLandHalo;
  PlaceCard(Screen::size().y / 2 + middle.height / 2 + halo + kClearance, middle.Inset(-halo));
  spotlight_->Shine(middle, halo, tappable_, InSight());
}

void TutorialOverlay::LightWidget(const Rect& bounds) {
  LookAgain();
  const Rect lit = bounds.Inset(-kWidgetHalo);
  if (place_ == CardPlace::Top) {
    PlaceCard(0, lit);
  } else if (place_ == CardPlace::Bottom) {
    PlaceCard(Screen::size().y - kBottomBar - card_->rect().height, lit);
  } else {
    const bool moreRoomAbove = bounds.center().y > Screen::size().y / 2;
    const float clearance = tappable_ ? kClearance : Palette::kMargin;
    PlaceCard(moreRoomAbove ? bounds.y - clearance - card_->rect().height : bounds.yMax() + clearance, lit);
  }
  // The card stands where it will be shown, so the hand keeps off its words and buttons as well.
  spotlight_->Shine(bounds, kWidgetHalo, tappable_, InSight());
}

void TutorialOverlay::LightNothing() {
  spotlight_->SwitchOff();
  LookAgain();
  PlaceCard((Screen::size().y - card_->rect().height) / 2, {});
}

// A look over the whole screen costs some milliseconds, so it is taken again only now and then. A window of a new
// size is looked at again at once.
void TutorialOverlay::LookAgain() {
  if (Time::RealNow() < nextLook_ && Screen::size() == lookedAt_) return;
  nextLook_ = Time::RealNow() + kSecondsBetweenLooks;
  lookedAt_ = Screen::size();
  inSight_ = ThingsInSight();
  texts_ = Ui::TextsBelow(static_cast<int>(UiLayer::Tutorial));
  for (Ui::SeenText& text : texts_) {
    for (Rect& line : text.lines)
      line = {line.x, line.y - kLetterRoom, line.width, line.height + kLetterRoom + kTailRoom};
  }
}

// What the card leaves in sight of the screens below, and the card's own words, buttons and progress bar. The hand may
// cover the rest of the card.
std::vector<KeepClear> TutorialOverlay::InSight() {
  const Rect card = card_->screenRect();
  std::vector<KeepClear> things;
  for (const KeepClear& thing : inSight_) {
    if (!card.Inset(-kTolerance).Holds(thing.area)) things.push_back(thing);
  }
  things.push_back({card});
  // The progress bar counts as its buttons do: a card moved aside for an icon may bring it under the hand.
  for (Control* control : std::initializer_list<Control*>{skip_.Get(), progress_.Get(), next_.Get()}) {
    if (control->IsRunning()) things.push_back({control->screenRect(), false, true});
  }
  for (Text* words : {title_.Get(), speech_.Get()}) {
    things.push_back({BoundsOf(WidgetTree::ToScreen(*words), words->LetterBounds()), true});
  }
  return things;
}

// As near `top` as it can be, it hides each text of the screen below whole, or none of it, and leaves the light alone.
// Where no place is clear, as between the top bar and the name over a province's ring that a short window leaves low,
// a card with less room around its words is tried, which then stays so for the stage, so that it does not change its
// size under the player's eyes.
void TutorialOverlay::PlaceCard(float top, const Rect& lit) {
  if (PlaceClear(top, lit)) return;
  if (!tight_) {
    Tighten(true);
    if (PlaceClear(top, lit)) return;
  }
  const Rect safe = Screen::safeArea().Inset(Palette::kGap);
  card_->offset = {0, std::max(safe.y, std::min(top, safe.yMax() - card_->rect().height))};
}

// Where the window is wider than the card and no place in the middle is clear, it stands at either side.
bool TutorialOverlay::PlaceClear(float top, const Rect& lit) {
  const Rect safe = Screen::safeArea().Inset(Palette::kGap);
  const Rect middle = card_->screenRect().Moved({-card_->offset.x, 0});
  const float y = std::max(safe.y, std::min(top, safe.yMax() - card_->rect().height));
  std::vector<float> across{middle.x};
  if (safe.width > middle.width + 2 * kTolerance) across.insert(across.end(), {safe.x, safe.xMax() - middle.width});
  for (const float x : across) {
    if (const std::optional<float> clear = ClearPlace({x, y, middle.width, card_->rect().height}, lit)) {
      card_->offset = {x - middle.x, *clear};
      return true;
    }
  }
  return false;
}

void TutorialOverlay::Tighten(bool tight) {
  if (tight == tight_) return;
  tight_ = tight;
  Layout& layout = card_->EditLayout();
  layout.padding.top = layout.padding.bottom = tight ? kTightCardPadding : kCardPadding;
  layout.gap = tight ? kTightCardGap : kCardGap;
}

// The top nearest to that of `card` at which it hides no text in part and leaves the light alone, in the safe area.
std::optional<float> TutorialOverlay::ClearPlace(const Rect& card, const Rect& lit) const {
  const Rect safe = Screen::safeArea().Inset(Palette::kGap);
  const auto within = [&](float y) { return std::max(safe.y, std::min(y, safe.yMax() - card.height)); };
  // A light on the whole screen, as on a notice that takes the tap anywhere, is bound to lie under the card.
  const bool litEverywhere = lit.Inset(kTolerance).Holds(safe);
  const auto fits = [&](float y) {
    const Rect at{card.x, y, card.width, card.height};
    return (litEverywhere || !at.Overlaps(lit)) &&
           std::ranges::none_of(texts_, [&](const Ui::SeenText& text) { return Ui::HidesPartOf(at, text); });
  };
  if (fits(card.y)) return card.y;
  std::optional<float> nearest;
  for (const Ui::SeenText& text : texts_) {
    for (const Rect& line : text.lines) {
      for (const float y : {line.y - card.height, line.yMax() - card.height, line.y, line.yMax()}) {
        const float candidate = within(y);
        if (fits(candidate) && (!nearest || std::abs(candidate - card.y) < std::abs(*nearest - card.y)))
          nearest = candidate;
      }
    }
  }
  return nearest;
}

}  // namespace Kolvane
