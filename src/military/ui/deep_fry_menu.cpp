/*
 * Builds the deep fry page and drives it: an animated kitchen scene over a level bar, the bonuses,
 * the price and the odds of a try. DeepFryPage lays out the widgets and stores references to them
 * in the DeepFry_Menu, and the manager writes into those references, so the page has to be built
 * before the manager is used. A tap on the button passes through DeepFry_Menu::DoFry to the
 * manager, which starts the show, hands the try to IDeepFry and then reads MilitaryData afresh.
 */
#include "military/ui/deep_fry_menu.h"
#include <algorithm>
#include "core/api/data_handler.h"
#include "military/api/military_data.h"
#include "military/deep_fry.h"
#include "platform/animation/curves.h"
#include "platform/audio/audio.h"
#include "platform/base/format.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "theme/backdrop.h"
#include "theme/potato_figure.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* FwooshSound = "world/fwoosh";

class DeepFryMenuManager final : public IMenuManageDeepFry {
 public:
  explicit DeepFryMenuManager(DeepFry_Menu& menu) : fryMenu_(menu) {}

  void MenuEnable() override {
    // The page is built hidden, and its texts are filled again at each opening, since the numbers
    // may have changed while it was closed.
    fryMenu_.section->SetActive(true);
    UpdateObject();
  }

  void MenuDisable() override { fryMenu_.section->SetActive(false); }

  void UpdateObject() override {
    const MilitaryData& military = GetData<MilitaryData>();
    fryMenu_.cost->SetText(Format("{0} Potatoes/Try", military.fryTatoCost));
    fryMenu_.chance->SetText(Format("{0}% Chance", military.fryProbability));
    // Each level adds one and a half points, so level 3 shows 3 * 1.5 = 4.5.
    fryMenu_.HPeffect->SetText(Format("+{0}% HP", military.fryLevel * 1.5));
    // The first attack level itself already gives 1%, hence the + 1, and lower levels are held at
    // 0 instead of going negative. If that first level were 10, level 12 would give 12 - 10 + 1 =
    // 3.
    fryMenu_.APeffect->SetText(
        Format("+{0}% AP", std::max(military.fryLevel - DeepFryFunctionality::kFirstAttackLevel + 1, 0)));
    fryMenu_.current->SetText(Format("{0} Potatoes", DataReference::PlayerPotatoCount()));
    fryMenu_.happiness->SetText(Format("{0} Current", DataReference::Happiness()));
    fryMenu_.happyCost->SetText(Format("-{0}", military.fryHappinessLoss));
    // The bar takes the level itself and not a fraction, because DeepFryPage sets its maximum to
    // MAX_FRY_LEVEL.
    fryMenu_.frySlide->SetValue(static_cast<float>(military.fryLevel));
    fryMenu_.frySlide->object().GetComponentInChildren<Text>()->SetText(
        Format("Level {0}/{1}", military.fryLevel, DeepFryFunctionality::MAX_FRY_LEVEL));
  }

  // The sound and the dip start before the outcome is known, so they are the same for success and
  // failure. The refresh must come after the try, or the page would go on showing the old level
  // and potato count.
  void DoFry() override {
    Audio::Play(FwooshSound, AudioGroup::Interface);
    fryMenu_.FryAnimator->SetTrigger("IsFrying");
    GetSystem<IDeepFry>().DoFry();
    UpdateObject();
  }

 private:
  DeepFry_Menu& fryMenu_;
};

// A volunteer in the basket, who is dipped at every try.
Animator& BuildFryer(GameObject& stage) {
  GameObject& basket = stage.AddChild("Basket");
  const PotatoFigure volunteer = AddPotato(basket, "troop_Infantry");
  volunteer.object.SetLocalScale(0.7f);
  volunteer.object.SetLocalPosition({-0.2f, -0.05f});
  // The volunteer, the oil and the stage's animator all run on real time, so that the scene keeps
  // moving when the game's clock is slowed or stopped.
  volunteer.animator.unscaledTime = true;
  AddSprite(basket, "Mesh", "props/fryer_basket", 1).object().SetLocalScale(0.7f);
  AddSprite(stage, "Fryer", "props/fryer", 2, {0, 1.2f});
  auto& oil = stage.AddChild("Oil", {0, 1.8f})
                  .AddComponent<ParticleEmitter>(ParticleStyle{.picture = "effects/oil",
                                                               .perSecond = 3,
                                                               .area = {1.4f, 0},
                                                               .seconds = {0.5f, 0.8f},
                                                               .speed = {1.5f, 3},
                                                               .direction = {60, 120},
                                                               .gravity = {0, -6},
                                                               .width = {0.12f, 0.26f},
                                                               .realTime = true});
  // Drawn over the basket at 1 and the fryer at 2, so the dipped volunteer sinks behind the
  // fryer's front and the drops fly before both.
  oil.sortingOrder = 3;
  // Depth is measured downwards from the resting height: 1.1 puts the basket at 2.75 - 1.1 = 1.65,
  // just under the oil at 1.8.
  const auto hang = [&basket](float depth) { basket.SetLocalPosition({0, 2.75f - depth}); };
  const auto splash = [&oil, &animator = volunteer.animator] {
    oil.Emit(24);
    animator.Play("Wince");
  };
  Animator& animator = stage.AddComponent<Animator>();
  animator.unscaledTime = true;
  // The basket bobs in the looping state until the trigger comes, dips once and returns by itself
  // through `next`. The trigger's name must match the one DoFry sets.
  return animator
      .AddState({.name = "Waiting", .seconds = 3, .pose = [hang](float t) { hang(0.04f * Wave(t)); }, .loops = true})
      .AddState({.name = "Frying",
                 .seconds = 0.6f,
                 .pose = [hang](float t) { hang(1.1f * Arch(t)); },
                 .next = "Waiting",
                 .events = {{0.3f, splash}}})
      .OnTrigger("IsFrying", "Frying");
}

}  // namespace

Shared<IMenuManageDeepFry> DeepFry_Menu::CreateManager() { return MakeShared<DeepFryMenuManager>(*this); }

Node DeepFryPage(DeepFry_Menu& menu) {
  const auto fryer = [&menu](FigureView& view) { menu.FryAnimator = BuildFryer(view.stage()); };
  const auto levels = [](Slider& bar) { bar.SetMaxValue(DeepFryFunctionality::MAX_FRY_LEVEL); };
  // The button is silent because DoFry plays its own sound.
  return Column(
             Diorama("backdrops/kitchen", Figure(0, 5).Set<FigureView>(fryer)).MinHeight(600).Grow(),
             Label("A crispy army is a sturdy army, and from level 10 a sharper one. On most days it goes a "
                   "level soggier."),
             ProgressBar(Palette::kGold).Height(64).Set<Slider>(levels).Into(menu.frySlide),
             EvenRow(StatPill("icons/heart").Into(menu.HPeffect), StatPill("icons/sword").Into(menu.APeffect)),
             EvenRow(Card(Caption("Each try"), Cost("icons/potato").Into(menu.cost), Label().Into(menu.current)).Gap(8),
                     Card(Caption("If it fails"), Cost("icons/happiness_1").Into(menu.happyCost),
                          Label().Into(menu.happiness))
                         .Gap(8)),
             Heading().Into(menu.chance), PrimaryButton("Fry!", "icons/fry").Silent().OnTap(menu, &DeepFry_Menu::DoFry))
      .Into(menu.section)
      .Hidden();
}

}  // namespace Kolvane
