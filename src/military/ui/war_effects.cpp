/*
 * Makes the passing sights of war: damage numbers, banners, explosions and floating gains. Each is
 * a builder that assembles an object and gives it an Animator whose pose function maps a time from
 * 0 to 1 onto position, scale and opacity. The effects that clean up after themselves do so
 * through an event at time 1. The win banner differs in that it is built once, stays in the scene
 * and is replayed by a trigger.
 */
#include "military/ui/war_effects.h"
#include "map/api/hex_info.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/format.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/world_canvas.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Event times are fractions of the whole duration, like the argument of the pose. The animator is
// returned so that a caller can still adjust it, as FloatFrom does with unscaledTime.
Animator& PlayOnce(GameObject& object, float seconds, std::function<void(float)> pose,
                   std::vector<AnimationEvent> events) {
  return object.AddComponent<Animator>().AddState(
      {.name = "Play", .seconds = seconds, .pose = std::move(pose), .events = std::move(events)});
}

// The reference is captured without ownership, which holds because the event belongs to an
// animator on the object it destroys.
AnimationEvent RemoveAtEnd(GameObject& object) {
  return {1, [&object] { object.Destroy(); }};
}

// Adds no removal of its own, so each caller decides how the object ends. Over the 3 seconds the
// shock wave spreads and fades in the first 0.9, the cloud swells in the first 0.6 and fades from
// 1.8 on. At size 2 the ring ends at a scale of 0.05 + 1.6 * 2 = 3.25.
void AddBlast(GameObject& object, const std::string& cloudPicture, const std::string& debris, float size) {
  SpriteRenderer& ring = AddSprite(object, "Shock Wave", "effects/ring");
  SpriteRenderer& cloud = AddSprite(object, "Cloud", cloudPicture, 1);
  auto& sparks = object.AddComponent<ParticleEmitter>(ParticleStyle{.picture = debris,
                                                                    .burst = 40,
                                                                    .seconds = {0.8f, 2},
                                                                    .speed = {1.5f, 4},
                                                                    .width = {0.25f, 0.5f},
                                                                    .spin = {-180, 180}});
  ring.sortingLayer = cloud.sortingLayer = sparks.sortingLayer = SortingLayer::Effects;
  const auto pose = [&ring, &cloud, size](float t) {
    const float wave = EaseOut(Stretch(t, 0, 0.3f));
    ring.object().SetLocalScale(0.05f + 1.6f * size * wave);
    ring.tint = kWhite.WithAlpha(1 - wave);
    cloud.object().SetLocalScale(0.05f + size * EaseOutBack(Stretch(t, 0, 0.2f)));
    cloud.object().SetLocalPosition({0, 0.4f + 0.6f * t});
    cloud.tint = kWhite.WithAlpha(1 - Stretch(t, 0.6f, 1));
  };
  // Sets the opening pose at once, so that the sprites are not seen at full size before the
  // animator first runs.
  pose(0);
  PlayOnce(object, 3, pose, {});
}

}  // namespace

// A blow that does no harm floats its "-0" too, so that every blow of a fight is seen.
void Spawned_DamageText::setText() { text->SetText(Format("-{0}", damage)); }

void Spawned_DamageText::endBounce() { object().Destroy(); }

// The number flies away from the fight: for a struck attacker x runs from 0.3 to 1, for a struck
// defender from -0.3 to -1, while it arcs up and sinks slightly.
void ShowDamage(GameObject& parent, Vec3 brawlerPlace, BattleSide struck, int damage) {
  const float outwards = struck == BattleSide::Attacker ? 1 : -1;
  const auto build = [=](GameObject& object) {
    object.SetName("Damage");
    auto& number = object.AddComponent<Spawned_DamageText>();
    number.damage = damage;
    const Color color = struck == BattleSide::Attacker ? Palette::kGold : kWhite;
    // Built without digits; the event at time 0 writes them through setText, by which time damage
    // has been set.
    OutlinedLabel("", 44).Tint(color).Into(number.text).InWorld(1).Build(object);
    // It bounces off and fades within a second: the labels and the tutorial's card need not make way for it.
    object.GetComponentInChildren<WorldCanvas>()->passing = true;
    const auto bounce = [&number, outwards](float t) {
      number.text->object().SetLocalPosition({outwards * (0.3f + 0.7f * t), 0.45f * Arch(t) - 0.2f * t});
      number.text->opacity = 1 - Stretch(t, 0.7f, 1);
    };
    PlayOnce(object, 1.1f, bounce, {{0, [&number] { number.setText(); }}, {1, [&number] { number.endBounce(); }}});
  };
  Instantiate(build, parent, brawlerPlace);
}

void PlantWarBanner(Hex_Info& province) {
  const auto build = [](GameObject& object) {
    object.SetName("War Banner");
    SpriteRenderer& banner = AddSprite(object, "Banner", "effects/war_banner");
    const auto plant = [&banner](float t) {
      // The banner drops from a height of 1.9 to 0.4 within the first 0.08 of 4 seconds, about a
      // third of a second. It is fully visible from 0.2 to 3.4 seconds and then fades.
      banner.object().SetLocalPosition({0, 0.4f + 1.5f * (1 - EaseIn(Stretch(t, 0, 0.08f)))});
      banner.tint = kWhite.WithAlpha(Keys(t, {{0, 0}, {0.05f, 1}, {0.85f, 1}, {1, 0}}));
    };
    plant(0);
    PlayOnce(object, 4, plant, {RemoveAtEnd(object)});
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  Instantiate(build, province.object(), {0, 0, -0.5f});
}

// The returned reference is to an object that destroys itself after 3 seconds, so a caller that
// keeps it must expect it to go.
Ref<GameObject> SetOffLargeExplosion(Vec3 position) {
  const auto build = [](GameObject& object) {
    object.SetName("Large Explosion");
    AddBlast(object, "effects/explosion", "effects/ember", 1.8f);
    // AddBlast leaves the list of events empty, so assigning it here loses nothing.
    object.GetComponent<Animator>()->State("Play").events = {RemoveAtEnd(object)};
  };
  return Instantiate(build, Scenes::ActiveRoot(), position);
}

Template BlastTemplate(WeaponryTypes type) {
  // The type is captured by value, so the template can be stored and built from later.
  return [type](GameObject& object) {
    object.SetName("Blast");
    switch (type) {
      case WeaponryTypes::PotomicBomb:
        return AddBlast(object, "effects/mushroom_cloud", "effects/ember", 2);
      case WeaponryTypes::AntimatterMissile:
        return AddBlast(object, "effects/antimatter_blast", "effects/spark", 2);
      case WeaponryTypes::BlightBioweapon:
        return AddBlast(object, "effects/blight_cloud", "effects/spore", 1.7f);
    }
  };
}

void FloatFrom(GameObject& widget, const std::string& text, const std::string& icon) {
  const auto rise = [](Widget& label) {
    // Remembers where the layout placed the label, so that the rise of 110 is measured from there
    // and does not add up from frame to frame.
    const auto pose = [&label, start = label.offset](float t) {
      label.offset = start + Vec2{0, -110 * EaseOut(t)};
      label.opacity = 1 - Stretch(t, 0.5f, 1);
    };
    PlayOnce(label.object(), 0.8f, pose, {RemoveAtEnd(label.object())}).unscaledTime = true;
  };
  Row(OutlinedLabel(text), Icon(icon, 72)).Gap(8).At(Place::TopRight, -40, -50).Then(rise).Build(widget);
}

Ref<GameObject> BuildWinBanner(GameObject& parent) {
  Ref<Widget> card;
  const Ref<GameObject> banner =
      Stack(ListRow(Heading(), Icon("icons/trophy")).At(Place::Top, 0, 400).Into(card).Hidden())
          .Name("Win Notification")
          .Layer(UiLayer::Hud)
          .Build(parent);
  // Must come after Build, which fills card; its resting offset is read here. The card is captured
  // as a Ref by value because the local variable ends with this function.
  const auto slide = [card, rest = card->offset](float t) {
    card->offset = rest + Vec2{0, -80 * (1 - EaseOutBack(Stretch(t, 0, 0.1f)))};
    card->opacity = Keys(t, {{0, 0}, {0.06f, 1}, {0.9f, 1}, {1, 0}});
  };
  // The animator sits on the outer stack and not on the card that it hides and shows. Shown leads
  // back to Hidden after 3.5 seconds, which readies the banner for the next win, and unscaled time
  // lets it play under a pause.
  banner->AddComponent<Animator>()
      .AddState({.name = "Hidden", .onEnter = [card] { card->SetVisible(false); }})
      .AddState({.name = "Shown",
                 .seconds = 3.5f,
                 .pose = slide,
                 .next = "Hidden",
                 .onEnter = [card] { card->SetVisible(true); }})
      .OnTrigger("Notify", "Shown")
      .unscaledTime = true;
  return banner;
}

// Expects the object that BuildWinBanner returned, with its heading and its "Notify" trigger. The
// text is set first so that the card never slides in with the previous message.
void AnnounceWin(GameObject& banner, const std::string& text) {
  banner.GetComponentInChildren<Text>()->SetText(text);
  banner.GetComponent<Animator>()->SetTrigger("Notify");
}

}  // namespace Kolvane
