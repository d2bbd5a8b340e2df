/*
 * Assembles a champion's map figure and, for the Yellow one, the defence in which he spears and
 * throws an opponent. ChampionTemplate gives back a builder that adds the potato, its animator
 * switches and a Champion_Script; the switches answer to the flags which that script sets while it
 * marches or attacks. AddFinn ties moments of the defence animation to Finn_Script, whose methods
 * share enemy and so depend on the order in which they are called.
 */
#include "military/champions/champion_spawner.h"
#include "factions/api/faction_modifier_effects.h"
#include "military/api/brawler.h"
#include "military/battles/figures.h"
#include "military/champions/champion_script.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Flies and falls.
class RigidBody2D final : public Component {
 public:
  explicit RigidBody2D(Vec2 velocity) : velocity_(velocity) {}

 private:
  void OnFixedStep() override {
    // Gravity changes the speed before the position is moved. The speed along x stays as it was
    // given.
    velocity_.y -= 9.81f * Time::kFixedStep;
    object().SetPosition(object().position() + Vec3(velocity_ * Time::kFixedStep));
  }

  Vec2 velocity_;
};

void ChampionBarTemplate(GameObject& object) {
  object.SetName("Champion Bar");
  // Champion_Script::barUpdate finds the two bars by these names, so the names must match.
  Column(ProgressBar(Palette::kDanger).Name("Vigor").Height(24), ProgressBar(Palette::kSea).Name("Morale").Height(24))
      .Gap(4)
      .Width(160)
      .InWorld()
      .Build(object);
}

// "Defend" has him spear and throw the EnemyRagDoll; "Retreat" sends him home.
void AddFinn(GameObject& object, const PotatoFigure& figure) {
  auto& finn = object.AddComponent<Finn_Script>();
  finn.spear = figure.rig.weapon->object();
  AnimatorState defence = MotionState(figure.rig, PotatoMotion::Thrust, "Defend");
  defence.loops = false;
  defence.next = "Idle";
  // ParentEnemyToSpear has to come first, since it fills in enemy, which the other two use.
  defence.events = {{kBlowLands, [&finn] { finn.ParentEnemyToSpear(); }},
                    {0.7f, [&finn] { finn.ThrowRagDoll(); }},
                    {1, [&finn] { finn.EndDefense(); }}};
  AnimatorState retreat = MotionState(figure.rig, PotatoMotion::Wince, "Retreat");
  retreat.events = {{1, [&finn] { finn.LoseDefense(); }}};
  figure.animator.AddState(defence).AddState(retreat).OnTrigger("Defend", "Defend").OnTrigger("Retreat", "Retreat");
}

}  // namespace

ChampionSpawner::ChampionSpawner() {
  using enum FactionModifierEffects;
  ChampionSpecificMods = {
      {Factions::Red, Modifier_Class("Imperial Champion", ModifierImages::RedIcon, {SaltinessGain}, {2})},
      {Factions::White, Modifier_Class("Untouchable Champion", ModifierImages::WhiteIcon, {AllHP}, {0.15})},
      {Factions::Yellow,
       Modifier_Class("Overthrowing Champion", ModifierImages::YellowIcon, {RebellionSizePercent}, {1.2})},
      {Factions::Purple, Modifier_Class("Overseeing Champion", ModifierImages::PurpleIcon, {AllAP}, {0.15})},
      {Factions::Green, Modifier_Class("Ruthless Champion", ModifierImages::GreenIcon, {DieBonus}, {1})},
      {Factions::Fingerling, Modifier_Class("Moralizing Champion", ModifierImages::FingerlingIcon, {InfantryAP}, {1})}};
}

Template ChampionSpawner::ChampionTemplate(const Champion_Class& attributes) {
  // The attributes are captured by value because the builder runs after this call has returned.
  return [attributes](GameObject& object) {
    object.SetName(EnumName(attributes.faction) + " Champion");
    const PotatoFigure figure = AddMapPotato(object, "general", 0.9f);
    figure.rig.SwitchBody(attributes.faction);
    figure.animator.WhenBool("Moving", true, "Walk", "Idle")
        .WhenBool("Moving", false, "Idle", "Walk")
        .WhenBool("Attack Rival", true, "Slash", "Idle")
        .WhenBool("Attack Rival", false, "Idle", "Slash");
    auto& champion = object.AddComponent<Champion_Script>();
    // Champion_Script::OnCreate reads both the attributes and the bar template, so they have to be
    // in place before it runs.
    champion.attributes = attributes;
    champion.champBarPrefab = ChampionBarTemplate;
    if (attributes.faction == Factions::Yellow) AddFinn(object, figure);
  };
}

void Finn_Script::ParentEnemyToSpear() {
  enemy = object().GetComponent<Champion_Script>()->EnemyRagDoll;
  enemy->object().SetParent(*spear);
}

void Finn_Script::ThrowRagDoll() {
  // Moved from the spear to the scene's root, or the ragdoll would stay attached to the spear
  // while it flies.
  enemy->object().SetParent(Scenes::ActiveRoot());
  enemy->object().AddComponent<RigidBody2D>(Vec2{25, 0});
}

void Finn_Script::EndDefense() {
  // Brings back the bar, which Champion_Script hides when an attack starts.
  object().GetComponent<Champion_Script>()->CurrentChampBar->SetActive(true);
  enemy->win = false;
  enemy->sendNotification();
  // Comes last, because the lines before it still use enemy.
  enemy->destroyIt();
}

void Finn_Script::LoseDefense() { object().GetComponent<Champion_Script>()->MoveToRandomSafe(); }

}  // namespace Kolvane
