/*
 * Stages the opening of a loot box: a shovel digs at a mound, a burst goes off and the finds fly
 * up as tiles. OpenNewLootBox stores the dust and the best rarity, and SetUpUI fills the tiles and
 * triggers the animator. From there the animation is in charge, and at the burst it calls
 * OpenVisuals, which reveals the effects, the dust and the Collect button. EndLootBoxOpen hides
 * everything and empties the tiles, and must run before they are filled again.
 */
#include "menu/cosmetics/loot_box_display.h"

#include "core/api/audio_helper.h"
#include "menu/cosmetics/item_tile.h"
#include "menu/cosmetics/loot_boxes.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/render/particle_emitter.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

using Rarity = CustomizationItemRarity;

constexpr float kOpeningSeconds = 2.2f;
constexpr float kBurstAt = 0.6f;
// Larger y is lower on the screen, so the tiles rise from 300 to -330.
constexpr float kMoundY = 300;
constexpr float kHorizonY = kMoundY + 50;
constexpr float kTilesY = -330;
constexpr float kTileSpacing = 340;

constexpr Font commonFont{FontWeight::Bold, 32, false};
constexpr Font rareFont{FontWeight::Black, 32, false};
constexpr Font epicFont{FontWeight::Black, 34, true};
constexpr Font legendaryFont{FontWeight::Black, 38, true};

// By rarity.
constexpr std::array kTitleFonts = {commonFont, rareFont, epicFont, legendaryFont};
// The first entry keeps the index equal to the rarity; SetUpUI asks for no slot particles for a
// common item.
constexpr std::array kParticlePictures = {"effects/dust", "effects/bubble", "effects/spark", "effects/star"};

// Common's tile colour is partly transparent, so effects force the alpha to 1.
Color ColorOf(Rarity rarity) { return ItemSetupComponent::rarityColor.at(ToInt(rarity)).WithAlpha(1); }

// Puts every effect on real time, matching the unscaled time of the animators here.
Node Particles(float unitsHigh, ParticleStyle style) {
  style.realTime = true;
  return Figure(0, unitsHigh).Set<FigureView>([style](FigureView& view) {
    view.EditLayout().height = Layout::kAuto;
    view.origin = {0.5f, 0.5f};
    view.stage().AddChild("Particles").AddComponent<ParticleEmitter>(style);
  });
}

// The rate climbs with rarity: 6 a second for rare, 12 for epic, 18 for legendary.
Node SlotParticles(Rarity rarity) {
  return Particles(2, {.picture = kParticlePictures.at(ToInt(rarity)),
                       .perSecond = 6.0f * ToInt(rarity),
                       .area = {3, 2},
                       .seconds = {0.8f, 1.4f},
                       .speed = {0.2f, 0.6f},
                       .direction = {70, 110},
                       .width = {0.2f, 0.45f},
                       .spin = {-90, 90}})
      .Fill();
}

// Turning rays and a shower of confetti, both grander for a rarer find.
Node Burst(Rarity rarity) {
  // Runs from 1 for common to 4 for legendary, which takes the rays from 1750 to 2500 in size and
  // the confetti from 25 to 100 pieces.
  const float grandeur = static_cast<float>(ToInt(rarity) + 1);
  Node rays = Icon("effects/rays", 1500 + 250 * grandeur).Tint(ColorOf(rarity)).Opacity(0.55f).At(Place::Center);
  rays.With<Animator>([](Animator& animator) {
    AnimatorState turn{.name = "Turn", .seconds = 24, .loops = true};
    turn.pose = [&object = animator.object()](float t) { object.SetLocalRotation(360 * t); };
    animator.unscaledTime = true;
    animator.AddState(turn);
  });
  const Node confetti = Particles(10, {.picture = "effects/confetti",
                                       .burst = ToInt(25 * grandeur),
                                       .seconds = {1.2f, 2.2f},
                                       .speed = {3, 6 + grandeur},
                                       .direction = {30, 150},
                                       .gravity = {0, -7},
                                       .width = {0.25f, 0.5f},
                                       .spin = {-400, 400},
                                       .color = ColorOf(rarity)});
  return Stack(rays, Node(confetti).Fill()).Size(1000).At(Place::Center, 0, kMoundY - 60).Hidden();
}

// Three thrusts, and then it stands in the soil.
void PoseShovel(Widget& shovel, float t) {
  // One and a half waves, made positive, give three lifts that land at t = 0.2, 0.4 and 0.6, in
  // step with the events in AnimateOpening. At full lift the shovel is 70 to the right, 170 up and
  // turned from 12 to -10 degrees.
  const float digging = Stretch(t, 0, kBurstAt);
  const float lift = std::abs(Wave(digging, 1.5f));
  shovel.offset = {110 + 70 * lift, kMoundY - 130 - 170 * lift};
  shovel.object().SetLocalRotation(12 - 22 * lift);
}

void PoseTiles(LootBoxUIHandler& ui, float t) {
  const int count = ui.UIAnimator->GetInteger("itemCount");
  for (int i = 0; i < Count(ui.lootBoxItemDisplay); ++i) {
    Widget& tile = *ui.lootBoxItemDisplay[i]->object().GetComponent<Widget>();
    const float begins = kBurstAt + 0.08f * static_cast<float>(i);
    const float risen = i < count ? Stretch(t, begins, begins + 0.22f) : 0;
    const float x = kTileSpacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    tile.SetVisible(risen > 0);
    tile.offset = {x * EaseOut(risen), Lerp(kMoundY, kTilesY, EaseOut(risen))};
    tile.object().SetLocalScale(EaseOutBack(risen));
  }
}

// The poses and events hold references to ui and handler, so both must outlive the animator. The
// "Buried" state poses t = 0, which puts the shovel in the soil and hides the tiles until the
// "start" trigger.
void AnimateOpening(LootBoxUIHandler& ui, LootBoxSpriteRendererHandler& handler) {
  Animator& animator = ui.object().AddComponent<Animator>();
  ui.UIAnimator = animator;
  const auto pose = [&ui](float t) {
    PoseShovel(*ui.shovelObject, t);
    PoseTiles(ui, t);
  };
  AnimatorState opening{.name = "Opening", .seconds = kOpeningSeconds, .pose = pose};
  // Thuds fall at 0.2 and 0.4. The third landing is the burst itself, which has its own sound.
  for (float thrust : {1.0f, 2.0f})
    opening.events.push_back({kBurstAt * thrust / 3, [] { Sounds().PlayGiveThudGroup(); }});
  opening.events.push_back({kBurstAt, [&handler] { handler.OpenVisuals(); }});
  animator.unscaledTime = true;
  animator.AddState({.name = "Buried", .onEnter = [pose] { pose(0); }}).AddState(opening).OnTrigger("start", "Opening");
}

// From the foot of the mound down, on a screen of any shape.
Node Ground() { return Picture("backdrops/subsoil").Size(1440, 1000).At(Place::Center, 0, kHorizonY + 500); }

Node Sky() { return Picture("backdrops/night_field").Size(1440, 1700).At(Place::Center, 0, kHorizonY - 850); }

// Later entries cover earlier ones: the mound hides the shovel's foot, the ground covers the foot
// of the mound, and the tiles pass in front. Placing slot three times gives lootBoxItemDisplay its
// three tiles.
void BuildStage(LootBoxUIHandler& ui, LootBoxSystemContainer& boxes) {
  const Node slot = ItemTile().Width(kTileSpacing - 20).At(Place::Center).Hidden().Into(ui.lootBoxItemDisplay);
  const Node gemDust = Row(OutlinedLabel("Duplicates crumble into", 40), Icon("icons/gem_dust", 72),
                           OutlinedLabel("", 52).Into(ui.gemDust));
  Stack(Icon("", 400).At(Place::Center).Into(ui.shovelObject),
        Icon("props/dirt_mound", 620).At(Place::Center, 0, kMoundY), Ground(), slot, slot, slot,
        Node(gemDust).Gap(12).At(Place::Center, 0, kTilesY - 220).Into(ui.gemDustRow),
        PrimaryButton("Collect")
            .Width(560)
            .At(Place::Center, 0, 700)
            .OnTap(boxes, &LootBoxSystemContainer::EndLootBox)
            .Into(ui.leaveLootBoxButtons))
      .Fill()
      .BuildOn(ui.object());
}

}  // namespace

void LootBoxUIHandler::SetUpUI(const CustomizationList& objectList, int shovelLevel) {
  leaveLootBoxButtons->SetActive(false);
  gemDustRow->SetActive(false);
  // Finds beyond the number of slots are not shown.
  const int count = std::min(Count(lootBoxItemDisplay), Count(objectList));
  for (int i = 0; i < count; ++i) {
    if (!objectList[i]) continue;
    ItemSetupComponent& slot = *lootBoxItemDisplay[i];
    const Rarity rarity = objectList[i]->itemRarity;
    // Built before SetUpComponent adds the picture to the same mask, so the particles lie behind
    // it.
    if (rarity != Rarity::Common) instantiatedParticles.push_back(SlotParticles(rarity).Build(slot.imageMask));
    slot.title->EditStyle().font = kTitleFonts.at(ToInt(rarity));
    slot.SetUpComponent(objectList[i]);
  }
  shovelObject->SetPicture(shovelImages.at(shovelLevel));
  object().SetActive(true);
  UIAnimator->SetTrigger("start");
  UIAnimator->SetInteger("itemCount", count);
}

// The list is emptied as it is read, so a second call finds no particles to destroy. The pictures
// go too, because filling a tile again would add a new one over the old.
void LootBoxUIHandler::DestroyInstantiatedParticles() {
  for (const Ref<GameObject>& particles : std::exchange(instantiatedParticles, {})) Destroy(particles);
  for (const Ref<ItemSetupComponent>& slot : lootBoxItemDisplay) {
    Destroy(slot->instantiatedObject);
    slot->object().SetActive(false);
  }
}

void LootBoxSpriteRendererHandler::OpenNewLootBox(int lootBoxType, Rarity highestRarity,
                                                  const CustomizationList& foundObjects, int gemDust) {
  object().SetActive(true);
  // Kept because OpenVisuals needs them only later, when the burst comes.
  localGemDustCount = gemDust;
  rarity = highestRarity;
  UIHandler->SetUpUI(foundObjects, lootBoxType);
}

// Returns the member itself, so that InstallLootBoxDisplay can fill it as well as others read it.
Ref<GameObject>& LootBoxSpriteRendererHandler::BurstOf(Rarity best) {
  return *std::array{&commonParticles, &rareParticles, &epicParticles, &legendaryParticles}.at(ToInt(best));
}

// Collect appears only now, so the opening can't be left by that button before the burst. The dust
// row stays hidden when there is no dust.
void LootBoxSpriteRendererHandler::OpenVisuals() {
  BurstOf(rarity)->SetActive(true);
  Sounds().PlayUISound("research_unlock");
  UIHandler->leaveLootBoxButtons->SetActive(true);
  UIHandler->gemDustRow->SetActive(localGemDustCount != 0);
  UIHandler->gemDust->SetText(ToText(localGemDustCount));
}

void LootBoxSpriteRendererHandler::EndLootBoxOpen() {
  for (Rarity each : EnumValues<Rarity>()) BurstOf(each)->SetActive(false);
  UIHandler->DestroyInstantiatedParticles();
  UIHandler->object().SetActive(false);
  object().SetActive(false);
}

// The sky and bursts are built before the UI handler's object, so the stage lies over them.
// BuildStage must precede AnimateOpening, whose poses dereference the shovel and the tiles.
LootBoxSpriteRendererHandler& InstallLootBoxDisplay(GameObject& scene, LootBoxSystemContainer& boxes) {
  auto& handler = AddObjectWith<LootBoxSpriteRendererHandler>(scene);
  Node screen = Stack(Sky()).Background(Palette::kWell).BlocksTaps().Layer(UiLayer::Rewards).Hidden();
  for (Rarity rarity : EnumValues<Rarity>()) screen.Add(Burst(rarity).Into(handler.BurstOf(rarity)));
  screen.BuildOn(handler.object());
  handler.UIHandler = AddObjectWith<LootBoxUIHandler>(handler.object());
  BuildStage(*handler.UIHandler, boxes);
  AnimateOpening(*handler.UIHandler, handler);
  return handler;
}

}  // namespace Kolvane
