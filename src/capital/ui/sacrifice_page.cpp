// The sacrifice menu's widgets, and the altar with its volunteer and its mallets.
#include "capital/deities.h"
#include "capital/sacrifice_system.h"
#include "capital/ui/sacrifice_menu.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "theme/backdrop.h"
#include "theme/potato_figure.h"
#include "theme/skins.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The sky, the volunteer and the mallets share this length and kImpact, which keeps the blow, the
// flattening and the flash together: 0.3 of 1.2 seconds puts the impact at 0.36 seconds. Changing
// the length of one state alone would pull them apart.
constexpr float kSmashSeconds = 1.2f;
constexpr float kImpact = 0.3f;  // of the smash's progress
constexpr float kAltarTop = 1.52f;

// How the temple and its volunteer look at each tier.
struct TierLook {
  Color sky;
  float size;
  PotatoMood mood;
};
constexpr std::array<TierLook, kSacrificeTiers> kTierLooks = {{{Color::FromRgb(0x3c3660), 0.7f, PotatoMood::Serene},
                                                               {Color::FromRgb(0x62305a), 0.85f, PotatoMood::Sad},
                                                               {Color::FromRgb(0x86292c), 1, PotatoMood::Scared}}};

const TierLook& LookOf(const Animator& animator, std::string_view parameter) {
  // Tiers count from 1 and the table from 0, so tier 3 reads entry 2. The clamp keeps a parameter
  // of 0 on the first look instead of reading before the array.
  return kTierLooks[Clamp(animator.GetInteger(parameter), 1, kSacrificeTiers) - 1];
}

// Needs a Widget on the animator's own object, because the sky is painted by recolouring that
// widget. The closures keep references to both, so both must live as long as the states do.
void AnimateSky(Animator& animator) {
  const auto paint = [&animator, &sky = *animator.object().GetComponent<Widget>()](float flash) {
    sky.SetColor(Lerp(LookOf(animator, "Tier").sky, Palette::kPaper, flash));
  };
  animator.unscaledTime = true;
  animator.AddState({.name = "Calm", .onFrame = [paint] { paint(0); }})
      .AddState({.name = "Pulse",
                 .seconds = kSmashSeconds,
                 .pose = [paint](float t) { paint(t < kImpact ? 0 : 1 - EaseOut(Stretch(t, kImpact, 1))); },
                 .next = "Calm"})
      .OnTrigger("Pulse", "Pulse");
}

Animator& AddVolunteer(GameObject& altar) {
  const PotatoFigure potato = AddPotato(altar);
  // Reads the chosen tier anew for each pose, so a tap on another card changes the waiting
  // volunteer's size and mood without a change of state: tier 1 gives 0.7 and Serene, tier 3 gives
  // 1 and Scared.
  const auto await = [&rig = potato.rig, &animator = potato.animator](float t) {
    const TierLook& look = LookOf(animator, "Tier Choice");
    PotatoPose pose = PoseOf(PotatoMotion::Idle, t);
    pose.mood = look.mood;
    rig.object().SetLocalScale(look.size);
    rig.Pose(pose);
  };
  // Squashes the figure between progress 0.25 and 0.3, about 0.06 seconds, so that it is flat just
  // as the mallets land. Before that it sets no pose and the figure keeps the one it had.
  const auto flatten = [&rig = potato.rig](float t) {
    if (t >= kImpact - 0.05f) rig.Pose(PoseOf(PotatoMotion::Flatten, Stretch(t, kImpact - 0.05f, kImpact)));
  };
  potato.object.SetLocalPosition({0, kAltarTop});
  potato.animator.unscaledTime = true;
  potato.animator.AddState({.name = "Idle", .seconds = 3, .pose = await, .loops = true})
      .AddState({.name = "Smashed", .seconds = kSmashSeconds, .pose = flatten})
      .OnTrigger("Smash", "Smashed");
  return potato.animator;
}

// Two mallets, each turning about the end of its handle.
Animator& AddSmashers(GameObject& altar) {
  GameObject& smashers = altar.AddChild("Smashers");
  for (const float side : {-1.0f, 1.0f}) {
    SpriteRenderer& mallet = AddSprite(smashers, "Mallet", "props/mallet", 5, {1.85f * side, kAltarTop + 0.75f});
    mallet.SetPivot({0.5f, 0.95f});
    mallet.object().SetLocalScale(0.65f);
  }
  // Child 0 is the left mallet because the loop above adds side -1 first. The opposite signs make
  // the two mirror each other, so one angle serves both.
  const auto lean = [&smashers](float degrees) {
    smashers.Child(0).SetLocalRotation(-degrees);
    smashers.Child(1).SetLocalRotation(degrees);
  };
  // The mallets draw back to -20 degrees, strike at 88, stay down until progress 0.55 and lift
  // again. The first and last keys are 5 degrees, the lean about which Raised sways, so the states
  // join without a large jump.
  const auto smash = [lean](float t) { lean(Keys(t, {{0, 5}, {0.18f, -20}, {kImpact, 88}, {0.55f, 88}, {1, 5}})); };
  auto& animator = smashers.AddComponent<Animator>();
  animator.unscaledTime = true;
  animator.AddState({.name = "Raised", .seconds = 3, .pose = [lean](float t) { lean(5 + 3 * Wave(t)); }, .loops = true})
      .AddState({.name = "Smash", .seconds = kSmashSeconds, .pose = smash, .next = "Raised"})
      .OnTrigger("Reset", "Raised")
      .OnTrigger("Smash", "Smash");
  return animator;
}

void FurnishAltar(SacrificeMenu& menu, GameObject& stage) {
  menu.deityImage = AddSprite(stage, "Deity", "", -6, {0, 4.6f});
  menu.deityImage->object().SetLocalScale(0.7f);
  AddSprite(stage, "Altar", "props/altar", -5, {0, 1.1f});
  menu.sacrificedPotato = AddVolunteer(stage);
  menu.smashers = AddSmashers(stage);
}

Node Temple(SacrificeMenu& menu) {
  const Node altar = Figure(0, 6.8f).Height(Layout::kAuto).Set<FigureView>([&menu](FigureView& view) {
    view.origin.y = 0.97f;
    FurnishAltar(menu, view.stage());
  });
  return Stack(Backdrop("backdrops/temple").Margin(5, 5, 5, 5), altar, Box(kClear, 16).Border(Palette::kInk, 7).Fill(),
               OutlinedLabel("", 46).At(Place::TopLeft, 32, 8).Into(menu.deityName))
      .Name("Temple")
      .Then(Wear(Skins::Flat(kTierLooks[0].sky, 16)))
      .MinHeight(560)
      .MaxHeight(1300)
      .Grow()
      .With<Animator>([&menu](Animator& sky) {
        menu.background = sky;
        AnimateSky(sky);
      });
}

// Adds one entry to tierText and one to tierCards, so the cards have to join in ascending order of
// tier for the manager's lookups to match.
Node TierCard(SacrificeMenu& menu, int tier) {
  const Node rank = Well(Heading(Format("Tier {0}", tier)).Tint(Palette::kGold),
                         Cost("icons/potato", Format("x{0}", SacrificeMultiplier(tier))));
  return ListRow(Node(rank).Gap(0).Padding(20, 12).Width(180), Label().FontSize(34).Left().Grow().Into(menu.tierText),
                 Icon("icons/check", 72).Name("Mark"),
                 Box(kClear, 26).Border(Palette::kGold, 10).Fill().Tag("UI Effect").Hidden())
      .Name(Format("Tier {0} Card", tier))
      .OnTap(menu, &SacrificeMenu::PreviewUpgradeAmount, tier)
      .Into(menu.tierCards);
}

// Ticks the chosen card.
void AnimateTierMarks(SacrificeMenu& menu, Animator& holder) {
  // Follows the animator's parameter and not the menu's state: ShowChoice sets "Tier Choice", and
  // the next frame moves the tick to that card.
  const auto tick = [&menu, &holder] {
    for (int tier = 1; tier <= kSacrificeTiers; ++tier) {
      Node::Part(*menu.tierCards[tier], "Mark").opacity = tier == holder.GetInteger("Tier Choice") ? 1 : 0;
    }
  };
  menu.tierHolder = holder.AddState({.name = "Choosing", .onFrame = tick});
}

}  // namespace

void BuildSacrificePage(SacrificeMenu& menu) {
  // The null entry takes index 0, which lets the manager and the tick look cards up by tier number
  // without subtracting one.
  menu.tierCards = {nullptr};
  // The commit button fills both commitButton and commitTimeText, so the manager can lock it and
  // replace its caption with the remaining cooldown. The page is built hidden and waits for
  // MenuEnable to open it.
  Page("Sacrifice", Temple(menu),
       Row(Heading("Satisfaction").FontSize(36),
           ProgressBar(Palette::kGold).Into(menu.deityHappinessSlider).Into(menu.deityHappinessText)),
       Column(TierCard(menu, 1), TierCard(menu, 2), TierCard(menu, 3)).With<Animator>([&menu](Animator& holder) {
         AnimateTierMarks(menu, holder);
       }),
       Label("A higher tier multiplies the daily sacrifice. <color=red>Once you commit, you cannot change your mind "
             "until the cooldown ends.</color>")
           .FontSize(32)
           .Into(menu.commitTimerWarning),
       PrimaryButton("Commit to Tier", "icons/sacrifice")
           .Into(menu.commitButton)
           .Into(menu.commitTimeText)
           .OnTap(menu, &SacrificeMenu::CommitToLevel))
      .OnClose(menu, &SacrificeMenu::DisableMenu)
      .Into(menu.menu)
      .Hidden()
      .Build(menu);
}

}  // namespace Kolvane
