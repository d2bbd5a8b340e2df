/*
 * Plays music and looping effects through a scene change to show which sounds share a slot, which
 * are reused and which end with the scene.
 */
#include "platform/audio/audio.h"

#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace Kolvane {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, OneMusicPlaysAtATimeAndOutlastsTheSceneUnlikeALoop) {
  Scenes::Register("Field", 9, [](GameObject&) {});
  Scenes::Load("Field");
  game.RunFrames(2);
  const Audio::SoundId first = Audio::Play("music/normal", AudioGroup::Music, {.loop = true});
  const Audio::SoundId second = Audio::Play("music/religion", AudioGroup::Music, {.loop = true});
  const Audio::SoundId rain = Audio::Play("world/rain", AudioGroup::Effects, {.loop = true});
  // Asking for a loop that is already sounding gives back its id and does not count as a second
  // play.
  EXPECT_EQ(Audio::Play("world/rain", AudioGroup::Effects, {.loop = true}), rain);
  EXPECT_EQ(Audio::TimesPlayed("world/rain"), 1);
  EXPECT_FALSE(Audio::IsPlaying(first));

  // Loading the scene again ends the effect loop but not the music.
  Scenes::Load("Field");
  game.RunFrames(2);
  EXPECT_TRUE(Audio::IsPlaying(second));
  EXPECT_FALSE(Audio::IsPlaying(rain));
  EXPECT_THROW(Audio::Prepare("world/silence", AudioGroup::Effects), ArgumentError);
}

}  // namespace
}  // namespace Kolvane
