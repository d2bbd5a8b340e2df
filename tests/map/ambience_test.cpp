/*
 * Drives the weather, a crossing bird and a delayed removal through game time, with scripted
 * numbers in place of chance. The weather and bird tests reach their checks through the fixture,
 * which stops the day system's routines, so the day moves by SetDay alone. The last test builds
 * its own object and needs only the plain game fixture.
 */
#include "map/ambience.h"

#include "map/api/scene_components.h"
#include "map_test.h"
#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"

namespace Kolvane {
namespace {

// The weather needs nothing but time, so it runs here without the clock and its events.
class AmbienceTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game.RunFrames(2);
    GetSystem<IDayPassSystem>().host().StopAllRoutines();
  }

  MiscellaneousMapGraphicChecksContainer& checks() {
    return *Scenes::FindComponent<MiscellaneousMapGraphicChecksContainer>();
  }
};

TEST_F(AmbienceTest, WeatherFadesInLastsItsDaysAndClears) {
  RainCheck& weather = *checks().RainCheckInstance;
  // A draw of 5 leaves it dry, while 4 and 2 below start weather that still holds on day 2 and
  // ends with day 3.
  Random::Script({5});
  weather.DoCheck();
  EXPECT_FALSE(weather.IsRaining);

  Random::Script({4, 2});
  weather.DoCheck();
  game.Wait(18);
  DataReference::SetDay(2);
  game.Wait(1);
  EXPECT_EQ(ChannelToByte(weather.UIRainImage->color().a), 80);
  // Rain or snow is left open: the flag says which, and only rain has a sound.
  EXPECT_EQ(weather.Particles->activeSelf(), weather.usedRainParticles);
  EXPECT_EQ(weather.ParticlesSnow->activeSelf(), !weather.usedRainParticles);
  EXPECT_EQ(Audio::TimesPlayed("world/rain"), weather.usedRainParticles ? 1 : 0);

  DataReference::SetDay(3);
  game.Wait(33);
  EXPECT_FALSE(weather.IsRaining || weather.UIRainImage->visible());
  EXPECT_FALSE(weather.Particles->activeSelf() || weather.ParticlesSnow->activeSelf());
}

TEST_F(AmbienceTest, ABirdCrossesTheViewAndIsGone) {
  Random::Script({1});
  checks().BirdCheckInstance->DoCheck();
  const Ref<CarrotBird_Component> bird = Scenes::FindComponent<CarrotBird_Component>();
  game.Wait(2);
  EXPECT_NEAR(bird->object().position().x, bird->StartingPosition.x - 2, 0.1);
  // The bird covered 2 units in 2 seconds, so this many further seconds take it past its limit.
  // The reference turns false once the bird is destroyed.
  game.Wait(bird->DistanceBeforeDestruction);
  EXPECT_FALSE(bird);
}

TEST_F(GameTest, ADelayedRemovalRunsOnUnderAPauseWhileAnAnimationWaits) {
  GameObject& object = Instantiate(
      [](GameObject& built) {
        built.AddComponent<SpriteRenderer>();
        built.AddComponent<Sprite_Animator_Script>().AnimSpriteSet = {"map/bird_0", "map/bird_1"};
        auto& removal = built.AddComponent<Destroy_Component>();
        removal.secondsDelay = 2;
        removal.JustDisable = true;
      },
      Scenes::ActiveRoot());
  const SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
  game.Wait(0.3);
  EXPECT_EQ(sprite.picture(), "map/bird_1");
  game.Wait(0.2);
  PauseHold pause;
  pause.Take();
  // The delay of 2 seconds ends inside the pause, at 0.3 + 0.2 + 1.7 = 2.2, while the picture
  // stays as the pause found it. JustDisable keeps the object, so both can still be read.
  game.Wait(1.7);
  EXPECT_EQ(sprite.picture(), "map/bird_0");
  EXPECT_FALSE(object.activeSelf());
}

}  // namespace
}  // namespace Kolvane
