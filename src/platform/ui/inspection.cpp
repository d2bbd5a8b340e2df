#include "platform/ui/inspection.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/render/affine.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/layout_pass.h"
#include "platform/ui/widget_tree.h"
#include "platform/ui/widgets.h"
#include "platform/ui/world_canvas.h"

namespace Kolvane::Ui {
namespace {

// Rectangles may be this far out before it counts as a fault.
constexpr float kTolerance = 3;
// A coat at least this opaque hides what lies under it; the player reads what shows through a fainter one.
constexpr float kSeeThrough = 0.9f;

// A text or a control, and what can be seen of it.
struct Sighting {
  Widget* widget = nullptr;
  Widget* root = nullptr;
  Text* text = nullptr;
  Control* control = nullptr;
  Rect bounds;
  Rect inView;                    // what its clipping ancestors leave of `bounds`
  Widget* scrollView = nullptr;   // the nearest around it
  Widget* scrolledOut = nullptr;  // the outermost scroll view that hides its centre
  Vec2 spot;                      // its centre, or where that would come into view
  size_t order = 0;               // in drawing
  Widget* cutBy = nullptr;        // the innermost clipping ancestor that hides some of what would show
  bool masked = false;            // a clipping ancestor that does not scroll hides its centre
  bool covered = false;
};

// What a widget paints of its own over those drawn before it.
struct Coat {
  Widget* widget = nullptr;
  Widget* root = nullptr;
  size_t order = 0;  // in drawing
  Rect area;         // what its clipping ancestors leave of it
  Rect whole;
  float alpha = 1;
};

// The outline of a box that leaves what is inside it to show, as a ring's circle: it cuts only what its line crosses.
struct Outline {
  Widget* root = nullptr;
  size_t order = 0;        // in drawing
  Rect core;               // the box drawn in from its corners by their radius; the line runs round it
  float from = 0, to = 0;  // how far from the core the line runs
};

Rect ScreenRect() { return {0, 0, Screen::size().x, Screen::size().y}; }

float DistanceBetween(Vec2 point, const Rect& rect) {
  const float dx = std::max({rect.x - point.x, 0.f, point.x - rect.xMax()});
  const float dy = std::max({rect.y - point.y, 0.f, point.y - rect.yMax()});
  return std::hypot(dx, dy);
}

// Whether the line crosses the rectangle. The core and the rectangle are convex, so the point of the rectangle nearest
// the core and the corner furthest from it bound what the rectangle holds.
bool Crosses(const Outline& outline, const Rect& rect) {
  const Rect inner = rect.Inset(kTolerance);
  if (inner.IsEmpty()) return false;
  const Rect& core = outline.core;
  const float dx = std::max({core.x - inner.xMax(), 0.f, inner.x - core.xMax()});
  const float dy = std::max({core.y - inner.yMax(), 0.f, inner.y - core.yMax()});
  float furthest = 0;
  for (const Vec2 corner :
       {Vec2{inner.x, inner.y}, {inner.xMax(), inner.y}, {inner.x, inner.yMax()}, {inner.xMax(), inner.yMax()}}) {
    furthest = std::max(furthest, DistanceBetween(corner, core));
  }
  return std::hypot(dx, dy) <= outline.to && furthest >= outline.from;
}

// A moment's effect, as a figure that rises and fades, crosses the labels on its way.
bool IsPassing(const Widget& root) {
  const Ref<WorldCanvas> canvas = root.object().GetComponent<WorldCanvas>();
  return canvas && canvas->passing;
}

bool IsInWorld(const Sighting& sighting) { return !sighting.root->object().GetComponent<Canvas>(); }

bool IsInside(const Widget& widget, const Widget& outer) {
  return &widget == &outer || widget.object().IsBelow(outer.object());
}

bool SticksOut(const Rect& inner, const Rect& outer) {
  return std::max({outer.x - inner.x, inner.xMax() - outer.xMax(), outer.y - inner.y, inner.yMax() - outer.yMax()}) >
         kTolerance;
}

bool IsTurned(const Affine& transform) {
  return std::abs(transform.xAxis.y) > 0.001f || std::abs(transform.yAxis.x) > 0.001f;
}

std::string OneLine(Text& text) { return Replace(text.plainText(), "\n", " "); }

// Everything on the screens and in the world at one moment, in drawing order.
class Survey {
 public:
  // The layout's survey also sees the texts that a clipping ancestor cuts through their middle, and what is painted.
  enum Subject { kEverything, kControls, kLayout };

  explicit Survey(Subject subject = kEverything, std::vector<Widget*> roots = WidgetTree::Roots())
      : subject_(subject), roots_(std::move(roots)) {
    for (Widget* root : roots_) {
      LayoutPass::Update(*root);
      Visit(*root, *root, 1, ScreenRect());
    }
    for (Sighting& sighting : sightings_)
      sighting.covered = sighting.control != nullptr ? !FindFreeSpot(sighting) : IsCovered(sighting);
  }

  const std::vector<Sighting>& sightings() const { return sightings_; }
  const std::vector<Coat>& coats() const { return coats_; }
  const std::vector<Outline>& outlines() const { return outlines_; }
  const std::vector<FigureView*>& figureViews() const { return figureViews_; }

 private:
  void Visit(Widget& widget, Widget& root, float opacity, Rect window) {
    drawingOrder_.emplace(&widget, drawingOrder_.size());
    opacity *= widget.opacity;
    Sighting sighting{&widget, &root, dynamic_cast<Text*>(&widget), dynamic_cast<Control*>(&widget)};
    sighting.order = drawingOrder_.at(&widget);
    const bool readable =
        subject_ != kControls && sighting.text != nullptr && !sighting.text->text().empty() && opacity > 0.05f;
    const bool operable = sighting.control != nullptr && widget.blocksTaps;
    const bool keepMasked = subject_ == kLayout && sighting.text != nullptr;
    if (widget.enabled() && (readable || operable) && Locate(sighting, keepMasked)) sightings_.push_back(sighting);
    if (subject_ == kLayout) AddCoats(widget, root, opacity, window);
    // A view that the edge of a list or of a swiping row cuts is on its way into sight or out of it.
    if (auto* view = dynamic_cast<FigureView*>(&widget); view != nullptr && subject_ == kLayout && opacity > 0.05f &&
                                                         widget.enabled() && !SticksOut(view->screenRect(), window))
      figureViews_.push_back(view);
    if (widget.clips) window = window.Intersection(widget.screenRect());
    for (Widget* child : LayoutPass::Children(widget)) Visit(*child, root, opacity, window);
  }

  // Boxes and pictures that are at least half opaque; what an outline or a faint tint leaves readable does not count,
  // nor what is turned, whose upright bounds claim far more than it paints (a pie's wedges, a figure's limbs and its
  // swaying body).
  void AddCoats(Widget& widget, Widget& root, float opacity, const Rect& window) {
    if (opacity < 0.5f || window.IsEmpty()) return;
    for (const DrawCommand& command : WidgetTree::OwnDrawing(widget)) {
      const auto* box = std::get_if<BoxShape>(&command.shape);
      const auto* picture = std::get_if<PictureShape>(&command.shape);
      const float alpha = box != nullptr       ? box->style.fill.a * opacity
                          : picture != nullptr ? picture->style.tint.a * opacity
                                               : 0;
      const bool opaque = alpha >= 0.5f;
      if (box != nullptr && !opaque) AddOutline(*box, command, root, drawingOrder_.at(&widget), opacity);
      if (!opaque || command.opacity < 0.5f || IsTurned(command.transform)) continue;
      const Rect whole =
          BoundsOf(command.transform, box != nullptr ? box->rect : picture->rect).Intersection(command.clip);
      coats_.push_back(
          {&widget, &root, drawingOrder_.at(&widget), whole.Intersection(window), whole, alpha * command.opacity});
    }
  }

  void AddOutline(const BoxShape& box, const DrawCommand& command, Widget& root, size_t order, float opacity) {
    const float scale = Length(command.transform.xAxis);
    const float width = box.style.outlineWidth * scale;
    if (box.style.outline.a * opacity < 0.5f || command.opacity < 0.5f || width < 1 || IsTurned(command.transform))
      return;
    const Rect whole = BoundsOf(command.transform, box.rect);
    const float radius = std::min({box.style.radius * scale, whole.width / 2, whole.height / 2});
    outlines_.push_back({&root, order, whole.Inset(radius), radius - width, radius});
  }

  // Returns false when no scrolling would bring it into view. What a clipping ancestor that does not scroll cuts
  // through its middle is kept only when `keepMasked`.
  static bool Locate(Sighting& sighting, bool keepMasked) {
    Widget& widget = *sighting.widget;
    sighting.bounds = sighting.text != nullptr ? BoundsOf(WidgetTree::ToScreen(widget), sighting.text->LetterBounds())
                                               : widget.screenRect();
    sighting.inView = sighting.bounds;
    sighting.spot = sighting.bounds.center();
    for (Widget* outer = WidgetTree::Parent(widget); outer != nullptr; outer = WidgetTree::Parent(*outer)) {
      if (!outer->clips) continue;
      const Rect window = outer->screenRect();
      const bool scrolls = dynamic_cast<ScrollView*>(outer) != nullptr;
      if (sighting.cutBy == nullptr && !sighting.inView.IsEmpty() && SticksOut(sighting.inView, window))
        sighting.cutBy = outer;
      sighting.inView = sighting.inView.Intersection(window);
      if (scrolls && sighting.scrollView == nullptr) sighting.scrollView = outer;
      if (sighting.masked || window.Contains(sighting.spot)) continue;
      if (!scrolls) {
        sighting.masked = true;
        continue;
      }
      sighting.scrolledOut = outer;
      sighting.spot = window.center();
    }
    if (sighting.masked) {
      if (!keepMasked || sighting.inView.IsEmpty()) return false;
      sighting.spot = sighting.inView.center();
    }
    return !sighting.bounds.IsEmpty() && (!IsInWorld(sighting) || ScreenRect().Contains(sighting.spot));
  }

  bool IsCovered(const Sighting& sighting) const {
    const Widget* blocker = WidgetTree::BlockerAt(sighting.spot, roots_);
    if (blocker == nullptr || drawingOrder_.at(blocker) <= drawingOrder_.at(sighting.widget)) return false;
    const bool sameList =
        sighting.scrolledOut != nullptr && IsInside(*blocker, *sighting.scrolledOut) &&
        blocker->object().GetComponentInParent<Canvas>() == sighting.root->object().GetComponent<Canvas>();
    return !sameList;
  }

  // A control that is partly covered can still be tapped elsewhere.
  bool FindFreeSpot(Sighting& sighting) const {
    if (sighting.scrolledOut != nullptr) return !IsCovered(sighting);
    const Rect area = sighting.inView;
    for (const Vec2 at : {Vec2{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}}) {
      const Vec2 spot{area.x + area.width * at.x, area.y + area.height * at.y};
      if (WidgetTree::ControlOf(WidgetTree::BlockerAt(spot, roots_)) != sighting.control) continue;
      sighting.spot = spot;
      return true;
    }
    return false;
  }

  Subject subject_;
  std::vector<Widget*> roots_;
  std::vector<Sighting> sightings_;
  std::vector<Coat> coats_;
  std::vector<Outline> outlines_;
  std::vector<FigureView*> figureViews_;
  std::unordered_map<const Widget*, size_t> drawingOrder_;
};

void CollectTexts(Widget& widget, std::vector<std::string>& texts) {
  if (auto* text = dynamic_cast<Text*>(&widget); text != nullptr && !text->text().empty())
    texts.push_back(OneLine(*text));
  for (Widget* child : LayoutPass::Children(widget)) {
    if (dynamic_cast<Control*>(child) == nullptr) CollectTexts(*child, texts);
  }
}

std::vector<std::string> TextsOf(Widget& control) {
  std::vector<std::string> texts;
  CollectTexts(control, texts);
  return texts;
}

// 0 for no match; a whole text beats an object's name, which beats a part of a text.
int MatchOf(const Sighting& sighting, std::string_view label) {
  int match = sighting.widget->object().name() == label ? 2 : 0;
  for (const std::string& text : TextsOf(*sighting.widget))
    match = std::max(match, text == label ? 3 : ContainsText(text, label) ? 1 : 0);
  return match;
}

// Of equally good ones, the first on the topmost screen.
const Sighting* BestMatch(const Survey& survey, std::string_view label) {
  const Sighting* best = nullptr;
  std::tuple<bool, int, bool> bestRank;
  for (const Sighting& sighting : survey.sightings()) {
    const int match = sighting.control != nullptr ? MatchOf(sighting, label) : 0;
    if (match == 0) continue;
    const std::tuple rank{!sighting.covered, match, sighting.control->interactable()};
    if (best == nullptr || rank > bestRank || (rank == bestRank && sighting.root != best->root)) {
      best = &sighting;
      bestRank = rank;
    }
  }
  return best;
}

std::string Describe(const Sighting& sighting) {
  if (sighting.text != nullptr) return Format("The text \"{0}\"", OneLine(*sighting.text).substr(0, 60));
  return Format("The control \"{0}\"", sighting.widget->object().name());
}

// Whether some of it stays hidden however the view around it is scrolled.
bool IsOutOfScrollingReach(const Sighting& sighting) {
  auto* view = dynamic_cast<ScrollView*>(sighting.scrollView);
  if (view == nullptr) return false;
  const Rect content{-view->scroll().x, -view->scroll().y, view->rect().width + view->maxScroll().x,
                     view->rect().height + view->maxScroll().y};
  return SticksOut(sighting.bounds, BoundsOf(WidgetTree::ToScreen(*view), content));
}

// Whether the lines that show end where a line ends, so that nothing in the text tells the player that it goes on.
// A line sliced through its letters at the edge of a scroll view shows that there is more to scroll to.
bool EndsOnAWholeLine(const Sighting& sighting) {
  const Affine toScreen = WidgetTree::ToScreen(*sighting.widget);
  bool someShow = false;
  for (const Rect& line : sighting.text->LineBounds()) {
    const Rect bounds = BoundsOf(toScreen, line);
    const Rect shown = bounds.Intersection(sighting.inView);
    if (!SticksOut(bounds, sighting.inView)) {
      someShow = true;
    } else if (!shown.IsEmpty() && shown.width * shown.height >= bounds.width * bounds.height / 3) {
      return false;
    }
  }
  return someShow;
}

// Whether a card or a picture that holds the text is cut by the same edge, as the rows of a list are.
bool IsInASlicedCoat(const Sighting& sighting, const std::vector<Coat>& coats) {
  Widget& view = *sighting.cutBy;
  return std::ranges::any_of(coats, [&](const Coat& coat) {
    return coat.widget != &view && IsInside(*coat.widget, view) && IsInside(*sighting.widget, *coat.widget) &&
           SticksOut(coat.whole, view.screenRect());
  });
}

// What hides a part of a text that can be seen: a clipping ancestor that does not scroll, or the edge of a scroll
// view where the player cannot tell that the text goes on.
std::string Cut(const Sighting& sighting, const std::vector<Coat>& coats) {
  if (sighting.text == nullptr || sighting.cutBy == nullptr || sighting.inView.IsEmpty()) return "";
  const std::string& by = sighting.cutBy->object().name();
  if (dynamic_cast<ScrollView*>(sighting.cutBy) == nullptr) return Format(" is cut off by \"{0}\".", by);
  const bool unseen = EndsOnAWholeLine(sighting) && !IsInASlicedCoat(sighting, coats);
  return unseen ? Format(" ends unseen at the edge of \"{0}\".", by) : "";
}

// The first thing painted later over a part of the text that would show.
const Coat* CoatOver(const Sighting& sighting, const std::vector<Coat>& coats) {
  if (sighting.text == nullptr) return nullptr;
  const Rect shown = sighting.bounds.Intersection(sighting.inView);
  for (const Coat& coat : coats) {
    if (coat.root != sighting.root || coat.order <= sighting.order || IsInside(*coat.widget, *sighting.widget))
      continue;
    const Rect shared = shown.Intersection(coat.area);
    if (shared.width > kTolerance && shared.height > kTolerance) return &coat;
  }
  return nullptr;
}

// Whether it is painted later than the text and nothing of the text shows through it. The player reads what shows
// through a shade or a veil, as a panel's dimmed map or a locked page, though it keeps the taps from what is under it.
bool HidesFromSight(const Coat& coat, const Sighting& sighting) {
  return coat.order > sighting.order && coat.alpha >= kSeeThrough && !IsInside(*coat.widget, *sighting.widget);
}

// Small enough for a card to hide whole.
bool IsSmall(Widget& widget) {
  const Rect area = widget.screenRect();
  return std::max(area.width, area.height) <= Screen::size().x / 4;
}

// A button that a card can hide whole, as a page's close button, a round one beside the map or one of the ring's on
// the map, of which a sliver beside the card would still look as if it could be tapped.
bool IsSmallButton(const Sighting& sighting) {
  return sighting.control != nullptr && !sighting.inView.IsEmpty() && IsSmall(*sighting.widget);
}

// Whether something painted later hides the middle of the text.
bool IsHidden(const Sighting& sighting, const std::vector<Coat>& coats) {
  return std::ranges::any_of(coats, [&sighting](const Coat& coat) {
    return HidesFromSight(coat, sighting) && coat.area.Contains(sighting.spot);
  });
}

// An icon or a badge, which a card hides whole or leaves whole: the player reads it beside the card as he reads a word,
// and a sliver of it by the card's edge shows as plainly. A badge is a small box that holds its figure, on its own or
// pinned to a button's corner, out over its edge; a box that lies inside its button is the button's face, and the
// icon of a small button goes with the button. On the map a label's board or bubble is one too, whether it holds
// words, as a battle's board of health, or only pictures, as the icons of a province's terrain under the ring, and
// however wide its figure makes it, as the name over the ring: a card that hides the name whole would leave the rim
// of its bubble in sight. A figure that rises and fades is gone before the card could make way for it.
bool IsPictureReadWhole(const Coat& coat) {
  const Rect seen = coat.area.Intersection(ScreenRect());
  if (seen.IsEmpty() || IsPassing(*coat.root)) return false;
  const bool onMap = !coat.root->object().GetComponent<Canvas>();
  const bool image = dynamic_cast<Image*>(coat.widget) != nullptr;
  if ((image || !onMap) && std::max(coat.whole.width, coat.whole.height) > Screen::size().x / 4) return false;
  Control* control = WidgetTree::ControlOf(coat.widget);
  if (image) return control == nullptr || !IsSmall(*control);
  const auto holdsItsFigure = [onMap](Widget* child) {
    return dynamic_cast<Text*>(child) != nullptr || (onMap && dynamic_cast<Image*>(child) != nullptr);
  };
  return (control == nullptr || !control->screenRect().Inset(-kTolerance).Holds(coat.whole)) &&
         std::ranges::any_of(LayoutPass::Children(*coat.widget), holdsItsFigure);
}

// Whether something painted later over its middle hides it from sight.
bool IsHiddenPicture(const Coat& picture, const std::vector<Coat>& coats) {
  const Vec2 middle = picture.area.Intersection(ScreenRect()).center();
  return std::ranges::any_of(coats, [&](const Coat& coat) {
    return coat.order > picture.order && coat.alpha >= kSeeThrough && coat.area.Contains(middle) &&
           !IsInside(*coat.widget, *picture.widget);
  });
}

// The lines of a text as far as they show, with the tops and tails of their letters.
SeenText LinesOf(const Sighting& sighting) {
  const Affine toScreen = WidgetTree::ToScreen(*sighting.widget);
  SeenText seen{{}, OneLine(*sighting.text)};
  for (const Rect& line : sighting.text->InkLineBounds()) {
    const Rect shown = BoundsOf(toScreen, line).Intersection(sighting.inView).Intersection(ScreenRect());
    if (!shown.IsEmpty()) seen.lines.push_back(shown);
  }
  return seen;
}

bool Overlap(const Sighting& a, const Sighting& b) {
  if (a.text == nullptr || b.text == nullptr || a.root != b.root) return false;
  const bool scrollTogether = a.scrollView != nullptr && a.scrollView == b.scrollView;
  const Rect shared = scrollTogether ? a.bounds.Intersection(b.bounds) : a.inView.Intersection(b.inView);
  return shared.width > kTolerance && shared.height > kTolerance;
}

// Whether it is one of the labels on the map, which must leave the others in sight.
bool IsLabel(const Coat& coat) { return !coat.root->object().GetComponent<Canvas>() && !IsPassing(*coat.root); }

// The first label on the map, other than the text's own, that is painted later over a part of the text.
const Coat* LabelOver(const Sighting& sighting, const std::vector<Coat>& coats) {
  const Rect shown = sighting.bounds.Intersection(sighting.inView).Intersection(ScreenRect());
  for (const Coat& coat : coats) {
    if (coat.root == sighting.root || coat.order <= sighting.order || !IsLabel(coat)) continue;
    const Rect shared = shown.Intersection(coat.area);
    if (shared.width > kTolerance && shared.height > kTolerance) return &coat;
  }
  return nullptr;
}

// The first outline of another label on the map, painted later, whose line crosses the text.
const Outline* OutlineOver(const Sighting& sighting, const std::vector<Outline>& outlines) {
  const Rect shown = sighting.bounds.Intersection(sighting.inView).Intersection(ScreenRect());
  for (const Outline& outline : outlines) {
    if (outline.root == sighting.root || outline.order <= sighting.order || IsPassing(*outline.root) ||
        outline.root->object().GetComponent<Canvas>())
      continue;
    if (Crosses(outline, shown)) return &outline;
  }
  return nullptr;
}

// What a screen such as a panel covers is no label's fault.
bool IsUnderAScreen(const Sighting& sighting, const std::vector<Coat>& coats) {
  return std::ranges::any_of(coats, [&sighting](const Coat& coat) {
    return coat.root->object().GetComponent<Canvas>() && coat.area.Contains(sighting.spot);
  });
}

// The first of the screen's own boxes that hides a part of a text brought into view on the map.
const Coat* ScreenOver(const Sighting& sighting, const std::vector<Coat>& coats) {
  const Ref<WorldCanvas> canvas = sighting.root->object().GetComponent<WorldCanvas>();
  if (!canvas || !canvas->broughtIntoView) return nullptr;
  const Rect shown = sighting.bounds.Intersection(sighting.inView).Intersection(ScreenRect());
  for (const Coat& coat : coats) {
    if (!coat.root->object().GetComponent<Canvas>()) continue;
    const Rect shared = shown.Intersection(coat.area);
    if (shared.width > kTolerance && shared.height > kTolerance) return &coat;
  }
  return nullptr;
}

// More than half of a picture that must stay in sight, hidden under the labels of the map. As with a text, one whose
// middle is beyond the window's side or under a screen, as the top bar, is out of the player's sight already.
bool IsHiddenUnderLabels(const Renderer& renderer, const std::vector<Coat>& coats) {
  if (!renderer.enabled() || !renderer.object().activeInHierarchy()) return false;
  const Rect whole = BoundsOf(renderer.LocalToCanvas(), renderer.LocalBounds());
  const Vec2 middle = whole.center();
  if (!ScreenRect().Contains(middle) || std::ranges::any_of(coats, [middle](const Coat& coat) {
        return coat.root->object().GetComponent<Canvas>() && coat.area.Contains(middle);
      }))
    return false;
  const Rect seen = whole.Intersection(ScreenRect());
  if (seen.IsEmpty()) return false;
  float hidden = 0;
  for (const Coat& coat : coats) {
    if (!IsLabel(coat)) continue;
    const Rect shared = seen.Intersection(coat.area);
    if (!shared.IsEmpty()) hidden += shared.width * shared.height;
  }
  return hidden > seen.width * seen.height / 2;
}

// The map goes on past the top and the bottom bars, but nothing hides what the sides cut off, and a letter cut by a
// pixel already shows.
bool IsCutBySide(const Sighting& sighting) {
  const Rect screen = ScreenRect();
  return sighting.inView.x < screen.x || sighting.inView.xMax() > screen.xMax();
}

// A province's picture goes by the province's name.
std::string PictureName(const Renderer& renderer) {
  const GameObject* parent = renderer.object().parent();
  return parent != nullptr && parent->parent() != nullptr ? parent->name() : renderer.object().name();
}

// A text's letter bounds run from the tops of its capitals to a little under the baseline; the tails of "g", "p" and
// "y" hang further, and accents and the tops of "d" and "l" reach a little higher. On the map, where labels lie close
// together, those count too: a board that hides the tails of a name above it is as plain to see as one on its middle.
void AddTopsAndTails(Sighting& sighting) {
  constexpr float kLetterBox = 0.9f;  // of the size, from `Text::LineBounds`
  constexpr float kTops = 0.05f, kTails = 0.07f;
  const std::vector<Rect> lines = sighting.text->LineBounds();
  if (lines.empty()) return;
  const float size = BoundsOf(WidgetTree::ToScreen(*sighting.widget), lines.front()).height / kLetterBox;
  for (Rect* area : {&sighting.bounds, &sighting.inView}) {
    if (area->IsEmpty()) continue;
    area->y -= kTops * size;
    area->height += (kTops + kTails) * size;
  }
}

bool LabelsOverlap(const Sighting& a, const Sighting& b) {
  if (a.text == nullptr || b.text == nullptr || a.root == b.root) return false;
  const Rect shared = a.inView.Intersection(b.inView).Intersection(ScreenRect());
  return shared.width > kTolerance && shared.height > kTolerance;
}

// A view of figures goes by the widget that holds it, as the visitor's box.
std::string FigureViewName(const FigureView& view) {
  const GameObject* holder = view.object().parent();
  return holder != nullptr ? holder->name() : view.object().name();
}

// Whether something stands on the view's stage but none of it is drawn inside the view: a figure that has walked out
// of its box, or not yet into it. A piece shows when its middle does, since a turned limb's upright bounds reach far
// beyond what it paints.
bool ShowsNoneOfItsFigure(FigureView& view) {
  const std::vector<Ref<Renderer>> renderers = view.object().GetComponentsInChildren<Renderer>();
  const bool standing = std::ranges::any_of(renderers, [](const Ref<Renderer>& renderer) {
    return renderer->enabled() && renderer->object().activeInHierarchy();
  });
  if (!standing) return false;
  const Rect area = view.screenRect();
  return std::ranges::none_of(WidgetTree::OwnDrawing(view), [&area](const DrawCommand& command) {
    const auto* picture = std::get_if<PictureShape>(&command.shape);
    if (picture == nullptr) return false;
    const Vec2 middle = command.transform.Apply(picture->rect.center());
    return area.Contains(middle) && command.clip.Contains(middle);
  });
}

// A picture that keeps its proportions and grows into the room left over, in a list that has to scroll: the screen
// was laid out to fit, and the picture was squeezed to its least before the list gave way.
void FindSqueezedPictures(Widget& widget, ScrollView* list, std::vector<std::string>& faults) {
  const Layout& layout = widget.layout();
  if (list != nullptr && layout.aspect > 0 && layout.growY > 0 && list->maxScroll().y > kTolerance) {
    faults.push_back(Format("The picture \"{0}\" is squeezed while \"{1}\" scrolls.", widget.object().name(),
                            list->object().name()));
  }
  if (auto* view = dynamic_cast<ScrollView*>(&widget)) list = view;
  for (Widget* child : LayoutPass::Children(widget)) FindSqueezedPictures(*child, list, faults);
}

// A control on the map without words, such as a harvest's pin or a reward to tap.
bool IsPin(const Sighting& sighting) {
  return sighting.control != nullptr && IsInWorld(sighting) && !IsPassing(*sighting.root) &&
         TextsOf(*sighting.control).empty();
}

// Each pin that lies on a timer or a name of another province, whichever is painted over the other: a pin stands up
// into the province above, and either hides a part of what the player reads there.
std::vector<std::string> PinFaults(const Survey& survey, const std::vector<Sighting>& onMap) {
  std::vector<std::string> faults;
  for (const Sighting& pin : survey.sightings()) {
    if (!IsPin(pin) || IsUnderAScreen(pin, survey.coats())) continue;
    const Rect area = pin.inView.Intersection(ScreenRect());
    for (const Sighting& label : onMap) {
      if (label.root == pin.root) continue;
      const Rect shared = area.Intersection(label.bounds.Intersection(label.inView));
      if (shared.width > kTolerance && shared.height > kTolerance)
        faults.push_back(Format("The pin \"{0}\" on the map lies on {1}.", pin.widget->object().name(),
                                Describe(label).replace(0, 3, "the")));
    }
  }
  return faults;
}

// A text on a screen that shows through a veil of the same screen, as a locked page does under its notice: what lies
// on the veil hides each of its lines whole, and all of them, or none. Of a card only its outline counts, not the
// pictures on it. A pop-up over a dimmed screen is another matter: the screen below waits, and is not to be read.
std::optional<std::string> CutUnderAVeil(const Sighting& sighting, const std::vector<Coat>& coats) {
  if (sighting.text == nullptr || !sighting.covered || IsInWorld(sighting)) return std::nullopt;
  const SeenText text = LinesOf(sighting);
  std::vector<const Coat*> hiders;
  for (const Coat& coat : coats) {
    if (coat.root == sighting.root && HidesFromSight(coat, sighting) &&
        std::ranges::any_of(text.lines, [&coat](const Rect& line) { return line.Overlaps(coat.area); }))
      hiders.push_back(&coat);
  }
  const auto holdsAll = [&text](const Coat* coat) {
    return std::ranges::all_of(text.lines,
                               [coat](const Rect& line) { return coat->area.Inset(-kTolerance).Holds(line); });
  };
  if (std::ranges::any_of(hiders, holdsAll)) return std::nullopt;
  for (const Coat* coat : hiders) {
    const bool onAnother = std::ranges::any_of(hiders, [coat](const Coat* other) {
      return other != coat && other->area.Inset(-kTolerance).Holds(coat->area);
    });
    if (!onAnother && HidesPartOf(coat->area, text)) return coat->widget->object().name();
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  const Survey survey;
  for (const Sighting& sighting : survey.sightings()) {
    if (sighting.covered) continue;
    if (sighting.text != nullptr) texts.push_back(OneLine(*sighting.text));
    if (const auto* input = dynamic_cast<TextInput*>(sighting.widget); input != nullptr && !input->text().empty())
      texts.push_back(input->text());
  }
  return texts;
}

bool ShowsText(std::string_view text) {
  const std::vector<std::string> texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(),
                     [text](const std::string& shown) { return ContainsText(shown, text); });
}

std::vector<TapTarget> TapTargets() {
  std::vector<TapTarget> targets;
  const Survey survey(Survey::kControls);
  for (const Sighting& sighting : survey.sightings()) {
    if (sighting.control == nullptr || sighting.covered) continue;
    const std::vector<std::string> texts = TextsOf(*sighting.control);
    targets.push_back({texts.empty() ? "" : texts.front(), sighting.control->object().name(),
                       sighting.control->interactable(),
                       sighting.scrolledOut != nullptr ? std::nullopt : std::optional(sighting.spot)});
  }
  return targets;
}

Reached Reach(std::string_view label) {
  const Survey before(Survey::kControls);
  const Sighting* match = BestMatch(before, label);
  if (match == nullptr) return {std::nullopt, Format("No control \"{0}\" is shown.", label)};
  if (!match->covered && !match->control->interactable()) return {std::nullopt, Format("\"{0}\" is disabled.", label)};
  if (!match->covered) ScrollView::BringIntoView(*match->widget);

  const Survey after(Survey::kControls);
  for (const Sighting& sighting : after.sightings()) {
    if (sighting.widget != match->widget || sighting.covered) continue;
    if (sighting.scrolledOut == nullptr && ScreenRect().Contains(sighting.spot)) return {sighting.spot, ""};
    return {std::nullopt, Format("\"{0}\" is off the screen.", label)};
  }
  return {std::nullopt, Format("\"{0}\" is covered.", label)};
}

std::vector<Seen> SeenBelow(int canvasOrder) {
  std::vector<Widget*> roots = WidgetTree::Roots();
  std::erase_if(roots, [canvasOrder](Widget* root) {
    const Ref<Canvas> canvas = root->object().GetComponent<Canvas>();
    return canvas != nullptr && canvas->order >= canvasOrder;
  });
  std::vector<Seen> seen;
  const Survey survey(Survey::kEverything, std::move(roots));
  for (const Sighting& sighting : survey.sightings()) {
    if (!sighting.covered && !sighting.inView.IsEmpty())
      seen.push_back({sighting.inView, sighting.text != nullptr, Describe(sighting)});
  }
  return seen;
}

std::vector<SeenText> TextsBelow(int canvasOrder) {
  std::vector<Widget*> roots = WidgetTree::Roots();
  std::erase_if(roots, [canvasOrder](Widget* root) {
    const Ref<Canvas> canvas = root->object().GetComponent<Canvas>();
    return canvas != nullptr && canvas->order >= canvasOrder;
  });
  std::vector<SeenText> texts;
  const Survey survey(Survey::kLayout, std::move(roots));
  for (const Sighting& sighting : survey.sightings()) {
    if (IsSmallButton(sighting) && !sighting.covered)
      texts.push_back({{sighting.inView.Intersection(ScreenRect())}, sighting.widget->object().name()});
    // A figure that rises and fades on the map is gone before the card could make way for it.
    if (sighting.text == nullptr || IsPassing(*sighting.root) || IsHidden(sighting, survey.coats())) continue;
    if (SeenText seen = LinesOf(sighting); !seen.lines.empty()) texts.push_back(std::move(seen));
  }
  for (const Coat& coat : survey.coats()) {
    if (IsPictureReadWhole(coat) && !IsHiddenPicture(coat, survey.coats()))
      texts.push_back({{coat.area.Intersection(ScreenRect())}, coat.widget->object().name()});
  }
  return texts;
}

bool HidesPartOf(const Rect& card, const SeenText& text) {
  int hidden = 0;
  for (const Rect& line : text.lines) {
    const Rect shared = card.Intersection(line);
    if (shared.width <= kTolerance || shared.height <= kTolerance) continue;
    // Letters beside the card show as well as those below or above it.
    if (shared.height < line.height - kTolerance || shared.width < line.width - kTolerance) return true;
    ++hidden;
  }
  return hidden > 0 && hidden < static_cast<int>(text.lines.size());
}

std::vector<std::string> TextsCutBy(Widget& card) {
  const Ref<Canvas> canvas = card.object().GetComponentInParent<Canvas>();
  if (!canvas || !card.IsRunning()) return {};
  std::vector<std::string> faults;
  const Rect area = card.screenRect();
  for (const SeenText& text : TextsBelow(canvas->order)) {
    if (HidesPartOf(area, text))
      faults.push_back(Format("Part of \"{0}\" is hidden by \"{1}\".", text.text.substr(0, 60), card.object().name()));
  }
  return faults;
}

std::vector<std::string> LayoutFaults() {
  const Survey survey(Survey::kLayout);
  std::vector<std::string> faults;
  for (const Sighting& sighting : survey.sightings()) {
    if (const std::optional<std::string> by = CutUnderAVeil(sighting, survey.coats()))
      faults.push_back(Format("Part of \"{0}\" is hidden by \"{1}\".", OneLine(*sighting.text).substr(0, 60), *by));
  }
  std::vector<Sighting> seen = survey.sightings();
  std::erase_if(seen, [](const Sighting& sighting) { return sighting.covered; });
  for (auto it = seen.begin(); it != seen.end(); ++it) {
    if ((it->text != nullptr && it->text->IsCutOff()) || IsOutOfScrollingReach(*it)) {
      faults.push_back(Describe(*it) + " is cut off.");
    } else if (const std::string cut = Cut(*it, survey.coats()); !cut.empty()) {
      faults.push_back(Describe(*it) + cut);
    } else if (!IsInWorld(*it) && !it->inView.IsEmpty() && SticksOut(it->inView, ScreenRect())) {
      faults.push_back(Describe(*it) + " is off the screen.");
    }
    if (const Coat* coat = CoatOver(*it, survey.coats())) {
      faults.push_back(Format("{0} is covered by \"{1}\".", Describe(*it), coat->widget->object().name()));
    }
    for (auto other = it + 1; other != seen.end(); ++other) {
      if (Overlap(*it, *other)) faults.push_back(Format("{0} overlaps \"{1}\".", Describe(*it), OneLine(*other->text)));
    }
  }
  for (FigureView* view : survey.figureViews()) {
    if (ShowsNoneOfItsFigure(*view))
      faults.push_back(Format("The figure in \"{0}\" is out of sight.", FigureViewName(*view)));
  }
  for (Widget* root : WidgetTree::Roots()) FindSqueezedPictures(*root, nullptr, faults);
  return faults;
}

std::vector<std::string> MapLabelFaults() {
  const Survey survey(Survey::kLayout);
  std::vector<Sighting> onMap = survey.sightings();
  std::erase_if(onMap, [&survey](const Sighting& sighting) {
    return sighting.text == nullptr || !IsInWorld(sighting) || IsUnderAScreen(sighting, survey.coats()) ||
           IsPassing(*sighting.root) || WidgetTree::ControlOf(sighting.widget) != nullptr;
  });
  std::ranges::for_each(onMap, AddTopsAndTails);
  std::vector<std::string> faults;
  for (auto it = onMap.begin(); it != onMap.end(); ++it) {
    if (IsCutBySide(*it)) faults.push_back(Describe(*it) + " on the map is cut by the window's side.");
    if (const Coat* coat = LabelOver(*it, survey.coats())) {
      faults.push_back(Format("{0} on the map is covered by \"{1}\".", Describe(*it), coat->root->object().name()));
    } else if (const Coat* box = ScreenOver(*it, survey.coats())) {
      faults.push_back(Format("{0} on the map is covered by \"{1}\".", Describe(*it), box->widget->object().name()));
    } else if (const Outline* outline = OutlineOver(*it, survey.outlines())) {
      faults.push_back(Format("{0} on the map is crossed by the outline of \"{1}\".", Describe(*it),
                              outline->root->object().name()));
    }
    for (auto other = it + 1; other != onMap.end(); ++other) {
      if (LabelsOverlap(*it, *other))
        faults.push_back(Format("{0} on the map overlaps \"{1}\".", Describe(*it), OneLine(*other->text)));
    }
  }
  std::ranges::move(PinFaults(survey, onMap), std::back_inserter(faults));
  for (const Renderer* renderer : Renderer::All()) {
    if (renderer->keptInSight && IsHiddenUnderLabels(*renderer, survey.coats()))
      faults.push_back(Format("The picture \"{0}\" on the map is hidden under its labels.", PictureName(*renderer)));
  }
  return faults;
}

}  // namespace Kolvane::Ui
