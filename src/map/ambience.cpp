/*
 * Adds passing weather and birds to the map. The container builds a hidden tint and two hidden
 * emitters on the camera, then starts a check for birds and one for rain. A successful rain check
 * starts Weather, a routine that fades the tint in, lets rain or snow fall for some days and
 * clears up again. Birds need no such state: each one flies off and destroys itself.
 */
#include "map/ambience.h"

#include "core/api/data_handler.h"
#include "core/api/offhand_routine_script.h"
#include "map/api/scene_components.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr int kFullTint = 80;  // of 255
constexpr Color kOvercast = Color::FromRgb(0x27364d);
constexpr float kBirdDepth = -23;

// Direction and rotation belong together: 260 is ten degrees off straight down at 270, and the
// picture is turned by the same ten to lie along its path.
ParticleStyle Raindrops() {
  return {.picture = "effects/raindrop",
          .perSecond = 260,
          .area = {15, 22},
          .seconds = {0.4f, 0.6f},
          .speed = {11, 14},
          .direction = {260},
          .width = {0.55f, 0.8f},
          .rotation = {-10}};
}

ParticleStyle Snowflakes() {
  return {.picture = "effects/snowflake",
          .perSecond = 30,
          .area = {15, 20},
          .seconds = {2.5f, 4},
          .speed = {0.8f, 1.6f},
          .direction = {240, 290},
          .width = {0.2f, 0.45f},
          .spin = {-60, 60}};
}

// It hangs on the camera, so it fills the view wherever that goes.
GameObject& AddFallingParticles(std::string name, ParticleStyle style) {
  GameObject& object = Camera::Main()->object().AddChild(std::move(name), {0, 2});
  // Nothing falls until SetFalling switches the object on.
  object.SetActive(false);
  object.AddComponent<ParticleEmitter>(std::move(style)).sortingLayer = SortingLayer::Effects;
  object.AddComponent<KeepScreenSize>();
  return object;
}

void BirdTemplate(GameObject& bird) {
  bird.SetName("Bird");
  bird.AddComponent<SpriteRenderer>("", 0, SortingLayer::Effects).flipX = true;
  bird.AddComponent<Sprite_Animator_Script>().AnimSpriteSet = {"map/bird_0", "map/bird_1"};
  bird.AddComponent<CarrotBird_Component>();
}

}  // namespace

// Takes the tint and the emitters from the scenery here, so they must be built before the check is
// made.
RainCheck::RainCheck(const MiscellaneousMapGraphicChecksContainer& scenery)
    : UIRainImage(scenery.RainSimulator),
      Particles(scenery.RainParticles),
      ParticlesSnow(scenery.SnowParticles),
      rainLoop(scenery.RainBackgroundSound) {}

void RainCheck::DoCheck() {
  Log::Info("yep rain chance check");
  // A draw of 0 to 4 starts a spell. IsRaining is tested first, so two spells cannot overlap.
  if (IsRaining || Random::Range(0, 100) > 4) return;
  // Set before the routine starts and cleared on its last line, so the fades count as part of the
  // spell.
  IsRaining = true;
  DaysOfRain = Random::Range(2, 5);
  StartingRainDay = DataReference::Day();
  OffhandRoutineScript::Instance->StartRoutine(Weather());
}

// True while the spell lasts. With 3 days of rain from day 10 it holds up to day 13, as 13 - 10 is
// 3, and fails on day 14.
bool RainCheck::WaitTime() const { return DaysOfRain >= DataReference::Day() - StartingRainDay; }

// The tint takes 80 steps of 0.2 seconds to come, 16 seconds, and 80 of 0.375 to go, 30 seconds.
// Rain or snow starts at full tint and goes on until the fade out is done. The routine uses this
// object across its waits, so the RainCheck must live as long as it runs.
Routine RainCheck::Weather() {
  UIRainImage->SetVisible(true);
  for (int alpha = 1; alpha <= kFullTint; ++alpha) {
    SetTint(alpha);
    co_await Seconds(0.2f);
  }
  // Chosen once for each spell and kept, because SetFalling(false) must switch off the same
  // emitter that was switched on.
  usedRainParticles = Random::Range(0, 2) == 1;
  SetFalling(true);
  auto over = Until([this] { return !WaitTime(); });
  co_await over;
  for (int alpha = kFullTint - 1; alpha >= 0; --alpha) {
    SetTint(alpha);
    co_await Seconds(0.375f);
  }
  UIRainImage->SetVisible(false);
  SetFalling(false);
  IsRaining = false;
}

// Alpha counts in steps of 255, so the full tint of 80 covers the map by about 31 percent.
void RainCheck::SetTint(int alpha) { UIRainImage->SetColor(kOvercast.WithAlpha(static_cast<float>(alpha) / 255)); }

void RainCheck::SetFalling(bool falling) {
  (usedRainParticles ? Particles : ParticlesSnow)->SetActive(falling);
  // Snow is silent, so the sound is left alone.
  if (!usedRainParticles) return;
  // A sound that fails is only logged. If the error left this method, Weather would end early with
  // IsRaining still true, and no spell could follow.
  try {
    const Audio::SoundId loop = Audio::Prepare(rainLoop, AudioGroup::Effects, {.loop = true});
    falling ? Audio::Play(loop) : Audio::Stop(loop);
  } catch (const ArgumentError&) {
    Log::Warning(falling ? "The rainLoop sound could not be played." : "The rainLoop sound could not be stopped.");
  }
}

void BirdCheck::DoCheck() {
  // Only a draw of 0 or 1 brings a bird.
  if (Random::Range(0, 100) > 1) return;
  const Camera& camera = *Camera::Main();
  // Starts the bird to the right of the camera. With a size of 10 it begins 15 units to the right
  // and is removed once it is more than 40 units from its start, about 25 to the left of where the
  // camera stood.
  const Vec2 offset{camera.orthographicSize + 5, static_cast<float>(Random::Range(-4, 4))};
  const Vec3 start(camera.object().position().xy() + offset, kBirdDepth);
  auto& bird = *Instantiate(BirdTemplate, Scenes::ActiveRoot(), start).GetComponent<CarrotBird_Component>();
  bird.Speed = 1;
  bird.DistanceBeforeDestruction = 4 * camera.orthographicSize;
}

void CarrotBird_Component::OnFrame() {
  // Scaled by the frame time, so the speed does not depend on the frame rate. The bird moves left.
  object().SetPosition(object().position() - Vec3(Speed * Time::Delta(), 0));
  if (Distance(object().position().xy(), StartingPosition.xy()) > DistanceBeforeDestruction) object().Destroy();
}

// The order counts: RainCheck copies what it needs from this container when it is made, so the
// tint and both emitters come first.
void MiscellaneousMapGraphicChecksContainer::OnStart() {
  Box(kClear).Name("Rain Tint").Layer(UiLayer::Map).Hidden().Into(RainSimulator).Build(*this);
  RainParticles = AddFallingParticles("Rain", Raindrops());
  SnowParticles = AddFallingParticles("Snow", Snowflakes());
  BirdCheckInstance = StartCheck<BirdCheck>();
  RainCheckInstance = StartCheck<RainCheck>(*this);
}

}  // namespace Kolvane
