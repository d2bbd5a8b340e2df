/*
 * Builds the map's animated potatoes through template functions that fill in an object.
 * MakeBrawler joins a rig, an animator and the battle script, with fight states driven by
 * "Fighting" and "Fight Style" and endings driven by the "Win" and "Loss" triggers. The Blighted
 * King idles instead, with fidgets chosen by a number that BlightKingIdleAnimations draws.
 * Animation callbacks hold references to the figure's parts, so those must live as long as the
 * callbacks can run.
 */
#include "military/battles/figures.h"
#include <array>
#include "map/api/graphics.h"
#include "military/api/brawler.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using enum PotatoMotion;

// In the order of BattlePotatoWeaponType.
constexpr std::array kFightStyles = {Slash, Thrust, Bludgeon, SlowGunfire, RapidGunfire};
// Index 0 is the plain idle pose, so drawing it means no fidget. The others are numbered by their
// place here.
constexpr std::array kKingFidgets = {Idle, Rage, Shrug, Greet, Bow, Cheer, Sulk, Dance, Slash, Thrust};
constexpr int kFramesBetweenFidgets = 900;
constexpr float kKingScale = 0.7f;

// Plays a motion, lingers, fades and removes the brawler.
AnimatorState Farewell(Battle_Potato_Script& brawler, PotatoMotion motion, std::string name) {
  Potato_Rig_Controller& rig = *brawler.rig;
  const auto pose = [&rig, motion](float t) {
    // Time runs from 0 to 1 over 2 seconds: the motion is done at 0.6, or 1.2 seconds, the fade
    // begins at 0.85 and the removal follows at 1.
    rig.Pose(PoseOf(motion, Stretch(t, 0, 0.6f)));
    rig.SetTint(kWhite.WithAlpha(1 - Stretch(t, 0.85f, 1)));
  };
  return {.name = std::move(name), .seconds = 2, .pose = pose, .events = {{1, [&brawler] { brawler.destroyIt(); }}}};
}

void AddEndings(Animator& animator, Battle_Potato_Script& brawler) {
  AnimatorState win = Farewell(brawler, Cheer, "Win");
  win.onEnter = [&brawler] { brawler.changeMouth(ToInt(MouthList::OpenSmile)); };
  AnimatorState loss = Farewell(brawler, Die, "Loss");
  loss.onEnter = [&brawler] { brawler.changeEyes(ToInt(EyeList::X)); };
  // Reports the defeat at 0.7, before the brawler that holds the message fades and is removed.
  // Inserting it at the front keeps the events in order of time.
  loss.events.insert(loss.events.begin(), {0.7f, [&brawler] { brawler.sendNotification(); }});
  animator.AddState(win).AddState(loss).OnTrigger("Win", "Win").OnTrigger("Loss", "Loss");
}

void AddFightStyles(Animator& animator) {
  for (int style = 0; style < static_cast<int>(kFightStyles.size()); ++style) {
    const std::string state = EnumName(kFightStyles[style]);
    // The index doubles as the weapon type's number, which changeTaterType stores as the fight
    // style.
    const auto chosen = [&animator, style] {
      return animator.GetBool("Fighting") && animator.GetInteger("Fight Style") == style;
    };
    // Styles connect only through Idle, so a change of weapon first leaves the old state. Clearing
    // "Fighting" also leads back to Idle, which is how a general rests between siege waves.
    animator.When(chosen, state, "Idle").When([chosen] { return !chosen(); }, "Idle", state);
  }
}

Battle_Potato_Script& MakeBrawler(GameObject& object, const PotatoFigure& figure) {
  auto& brawler = object.AddComponent<Battle_Potato_Script>();
  brawler.rig = figure.rig;
  brawler.animator = figure.animator;
  brawler.weapon = figure.rig.weapon;
  // Wielded as long as no weapons have been sorted into generations.
  brawler.defaultWeaponOnNoSortedWeapons =
      MakeShared<Weapon>(Weapon{BattlePotatoWeaponType::Thrust, "figure/weapons/basic_spear", 0});
  figure.animator.keepStateWhenDisabled = true;
  // So that two brawlers never swing in step.
  figure.animator.speed = Random::Cosmetic().Range(0.9f, 1.1f);
  AddEndings(figure.animator, brawler);
  AddFightStyles(figure.animator);
  return brawler;
}

void KingBrawlerTemplate(GameObject& object) {
  object.SetName("Blighted King Brawler");
  const PotatoFigure figure = AddMapPotato(object, "leader_Blighted", kKingScale);
  MakeBrawler(object, figure);
  object.AddComponent<Blighted_King_Animation_Helper>().rigController = figure.rig;
}

void AddKingFidgets(const PotatoFigure& king) {
  Animator& animator = king.animator;
  // Shared by the two callbacks, so that both work on the same frame counter.
  const auto idling = MakeShared<BlightKingIdleAnimations>();
  animator.State("Idle").onEnter = [idling, &animator] { idling->OnStateEnter(animator); };
  animator.State("Idle").onFrame = [idling, &animator] { idling->OnStateUpdate(animator); };
  for (int variant = 1; variant < static_cast<int>(kKingFidgets.size()); ++variant) {
    AnimatorState fidget = MotionState(king.rig, kKingFidgets[variant], Format("Fidget {0}", variant));
    fidget.loops = false;
    // Going back to Idle runs OnStateEnter, which sets the number to 0; otherwise the same fidget
    // would be picked again at once.
    fidget.next = "Idle";
    const auto picked = [&animator, variant] {
      return animator.GetInteger(BlightKingIdleAnimations::RANDOM_INT_NAME) == variant;
    };
    animator.AddState(fidget).When(picked, fidget.name, "Idle");
  }
}

}  // namespace

PotatoFigure AddMapPotato(GameObject& object, std::string_view character, float scale) {
  const PotatoFigure figure = AddPotato(object, character);
  figure.object.SetLocalScale(scale);
  figure.object.SetLocalPosition({0, -0.5f});
  object.AddComponent<Automatic_Renderer_Reference_Component>();
  return figure;
}

void BrawlerTemplate(GameObject& object) {
  object.SetName("Brawler");
  MakeBrawler(object, AddMapPotato(object)).animator->SetBool("Fighting", true);
}

void GeneralTemplate(GameObject& object) {
  object.SetName("General");
  MakeBrawler(object, AddMapPotato(object, "general")).rig->SetFacingRight(false);
}

void BlightedKingTemplate(GameObject& object) {
  object.SetName("Blighted King");
  const PotatoFigure king = AddMapPotato(object, "leader_Blighted", 0.55f);
  auto& helper = object.AddComponent<Blighted_King_Animation_Helper>();
  helper.rigController = king.rig;
  helper.blightKingBattlePotatoPrefab = KingBrawlerTemplate;
  king.animator
      .AddState({.name = "Disappear",
                 .seconds = 0.8f,
                 .pose = [&rig = king.rig](float t) { rig.SetTint(kWhite.WithAlpha(1 - t)); },
                 .events = {{1, [&object] { object.Destroy(); }}}})
      .OnTrigger("disappearTrigger", "Disappear");
  AddKingFidgets(king);
}

void Blighted_King_Animation_Helper::Initialize() {
  // Without a topTransform the figure stays where it was put.
  if (topTransform) object().SetPosition(topTransform->position() + Vec3(-0.6f, 0.2f, -1));
}

void BlightKingIdleAnimations::OnStateEnter(Animator& animator) {
  stateReset_ = 0;
  animator.SetInteger(RANDOM_INT_NAME, 0);
}

void BlightKingIdleAnimations::OnStateUpdate(Animator& animator) {
  // Counts frames, not seconds: at 60 frames a second a new draw comes after 15 seconds of
  // unbroken idling.
  if (++stateReset_ < kFramesBetweenFidgets) return;
  stateReset_ = 0;
  // One draw in ten gives 0, and the king then idles through another full count.
  animator.SetInteger(RANDOM_INT_NAME, Random::Cosmetic().Range(0, static_cast<int>(kKingFidgets.size())));
}

}  // namespace Kolvane
