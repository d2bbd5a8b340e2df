/*
 * Plays a looping sound in each audio group in turn and polls the end of SDL's recording until it
 * holds sound, then, with the group's volume at 0, until it holds only zero bytes.
 */
#include "platform/host/sdl/mixer.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"

namespace Kolvane {
namespace {

// SDL's disk driver writes what would be heard into a file.
TEST(MixerTest, EachGroupIsHeardAndFollowsItsVolume) {
  const TemporaryFolder folder;
  const std::string recording = folder.path() + "/sound.raw";
  // Both variables must be set before OpenMixer, as SDL reads them when it opens the audio device.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  const std::unique_ptr<AudioDevice> mixer = OpenMixer();
  ASSERT_TRUE(mixer);
  Audio::SetDevice(mixer.get());
  const auto comesToBe = [&](bool silent) {
    constexpr std::size_t kTail = 16384;
    for (int attempt = 0; attempt < 200; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const std::string samples = Files::ReadPath(recording);
      // A shorter file would make the subtraction below wrap around.
      if (samples.size() < kTail) continue;
      if ((samples.find_first_not_of('\0', samples.size() - kTail) == std::string::npos) == silent) return true;
    }
    return false;
  };

  // Each group stays at volume 0 after its turn, so its loop cannot pass for the next group's
  // sound.
  for (const AudioGroup group : {AudioGroup::Music, AudioGroup::Effects, AudioGroup::Interface}) {
    Audio::Play(group == AudioGroup::Music ? "music/normal" : "world/rain", group, {.loop = true});
    EXPECT_TRUE(comesToBe(false));
    Audio::SetVolume(group, 0);
    EXPECT_TRUE(comesToBe(true));
  }
  // The mixer is destroyed as the test returns, so Audio must let go of the pointer first.
  Audio::SetDevice(nullptr);
}

}  // namespace
}  // namespace Kolvane
